#pragma once

#include <string>
#include <vector>

#include "bosses/attacks/boss_attack.h"

namespace stone {

/// Hands that erupt from the ground and sink back. They are clones of `m_hand`, placed beside the boss in the tree.
/// A hand that has begun to sink goes its way whatever befalls the boss.
class GroundHands : public BossAttack {
public:
    static void Describe(Schema<GroundHands>& schema);

    void Erupt(Vec2 position) { Start(IHand(position)); }
    /// Takes away the hands that are out.
    void Halt() override;
    /// Leaves the hands that are out where they are, harmless.
    void Freeze() override;

private:
    Routine IHand(Vec2 position);

    Ref<Object> m_hand;
    std::string m_animErupt = "attack";
    std::string m_animRetreat = "close";
    float m_timeLinger = 0;             ///< From the end of the retreat to the hand's removal
    std::vector<Ref<Object>> m_bullet;  ///< The hands that are out and have not begun to sink
};

}  // namespace stone
