#pragma once

#include <string>
#include <vector>

#include "bosses/attacks/boss_attack.h"

namespace stone {

/// Hands that erupt from the ground and sink back. They are clones of `m_hand`, placed beside the boss in the tree.
class GroundHands : public BossAttack {
public:
    static void Describe(Schema<GroundHands>& schema);

    void Erupt(Vec2 position) { Start(IHand(position)); }
    void Halt() override;

private:
    Routine IHand(Vec2 position);

    Ref<Object> m_hand;
    std::string m_animErupt = "attack";
    std::string m_animRetreat = "close";
    float m_timeLinger = 0;             ///< From the end of the retreat to the hand's removal
    std::vector<Ref<Object>> m_bullet;  ///< The hands that are out
};

}  // namespace stone
