#pragma once

#include <deque>

#include "bosses/attacks/boss_hit_box.h"
#include "bosses/object_boss.h"
#include "bosses/object_boss_challenge.h"

namespace stone {

class GroundHands;

/// Stays in place and strikes three times, each time raising a hand where the hero stood a second earlier. Then it is
/// stunned.
class DelayedHandBoss : public Boss {
public:
    static void Describe(Schema<DelayedHandBoss>& schema);

protected:
    void OnCreate() override;

private:
    enum class State { Idle, Attack, Stun };

    struct PlayerPos {
        Vec2 pos;
        float time = 0;
    };

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override { OnBodyTriggerEnter(other); }
    void OnHit() override;
    void OnHalt() override;

    void CheckExpirePlayerPos();
    Routine StartBoss() override;
    Routine Attack();
    Routine EffectAttack();
    Routine IWarn();
    Routine StartStun();

    Ref<GroundHands> m_hands;
    Ref<Object> m_warning;  ///< Marks the place of the next hand.
    State m_state = State::Idle;
    std::deque<PlayerPos> m_playerPos;  ///< Where the hero stood in the last second, oldest first
};

class ObjectBoss3 final : public ObjectBoss<DelayedHandBoss> {};
class ObjectBoss3Bullet final : public BossHitBox {};
class ObjectBoss3Child final : public BossHitBox {};

class ObjectBossChallenge3 final : public ObjectBossChallenge<DelayedHandBoss> {};
class ObjectBossChallenge3Bullet final : public BossHitBox {};
class ObjectBossChallenge3Child final : public BossHitBox {};

}  // namespace stone
