#pragma once

#include "bosses/object_boss.h"
#include "bosses/object_boss_challenge.h"

namespace stone {

/// Leaps at the hero three times, and is then stunned. It has no body: every leap lands at the height it started from.
class JumpingBoss : public Boss {
protected:
    void OnCreate() override;

private:
    enum class State { Idle, Jump, Stun };

    void OnUpdate() override;
    void OnHit() override;
    void OnHalt() override { m_state = State::Idle; }
    /// A stopped jumper holds the pose that it had, stunned or landed.
    void OnStopped() override {}
    bool MustLand() const override { return isStop() && m_state == State::Jump; }

    Routine StartBoss() override;
    Routine WaitingJump();
    void OnJumpComplete();
    Routine StartStun();

    State m_state = State::Idle;
    float m_baseY = 0;
};

class ObjectBoss1 final : public ObjectBoss<JumpingBoss> {};

class ObjectBossChallenge1 final : public ObjectBossChallenge<JumpingBoss> {
    void OnTriggerEnter(Collider& other) override { OnBodyTriggerEnter(other); }
};

}  // namespace stone
