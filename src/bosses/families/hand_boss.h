#pragma once

#include <string_view>

#include "bosses/boss.h"

namespace stone {

class GroundHands;

/// Stays in place, goes through three attack animations that end in hands from the ground, and is then stunned. Its
/// own trigger hurts the hero, as its hands do.
class HandBoss : public Boss {
public:
    static void Describe(Schema<HandBoss>& schema);

protected:
    static constexpr std::string_view ANIM_ATTACK_1 = "attack_1";
    static constexpr std::string_view ANIM_ATTACK_2 = "attack_2";
    static constexpr std::string_view ANIM_ATTACK_3 = "attack_3";

    enum class State { Idle, Attack, Stun };

    void OnCreate() override;
    /// Idles for the 2 s that open every cycle.
    Routine IOpening();

    Ref<GroundHands> m_hands;
    State m_state = State::Idle;

private:
    void OnTriggerEnter(Collider& other) override { OnBodyTriggerEnter(other); }
    void OnHalt() override { m_state = State::Idle; }
};

}  // namespace stone
