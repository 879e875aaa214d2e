#pragma once

#include "bosses/attacks/boss_hit_box.h"
#include "bosses/object_boss.h"
#include "bosses/object_boss_challenge.h"

namespace stone {

class GroundHands;

/// Stays in place and works up, in three moves, to one hand that erupts right under the hero. Then it is stunned.
class SpikeHandBoss : public Boss {
public:
    static void Describe(Schema<SpikeHandBoss>& schema);

protected:
    void OnCreate() override;
    Routine StartBoss() override;
    /// Makes hands erupt `lift` above the place where the hero next stands.
    Routine WaitingPlayerGround(float lift);

private:
    enum class State { Idle, Attack };

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override { OnBodyTriggerEnter(other); }
    void OnHit() override;
    void OnHalt() override { m_state = State::Idle; }

    Routine Attack1();
    Routine Attack2();
    Routine EffectAttack2();

    Ref<GroundHands> m_hands;
    State m_state = State::Idle;
    float m_groundY = 0;
};

/// Measures the floor once, as the level starts.
class ObjectBoss2 final : public ObjectBoss<SpikeHandBoss> {
    void OnStart() override;
};

/// Measures the floor whenever its cycle starts, since the hero comes from elsewhere in the level.
class ObjectBossChallenge2 final : public ObjectBossChallenge<SpikeHandBoss> {
    Routine StartBoss() override;
};

class ObjectBoss2Child final : public BossHitBox {};
class ObjectBossChallenge2Child final : public BossHitBox {};

}  // namespace stone
