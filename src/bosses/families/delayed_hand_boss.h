#pragma once

#include <deque>

#include "bosses/attacks/boss_hit_box.h"
#include "bosses/families/hand_boss.h"
#include "bosses/object_boss.h"
#include "bosses/object_boss_challenge.h"

namespace stone {

/// Strikes three times, each time raising a hand where the hero stood a second earlier, so that only a hero who keeps
/// moving is missed. Then it is stunned.
class DelayedHandBoss : public HandBoss {
private:
    struct PlayerPos {
        Vec2 pos;
        float time = 0;
    };

    void OnUpdate() override;
    void OnHit() override;

    void CheckExpirePlayerPos();
    Routine StartBoss() override;
    Routine Attack();
    Routine EffectAttack();
    Routine StartStun();

    std::deque<PlayerPos> m_playerPos;  ///< Where the hero stood in the last second, oldest first
};

class ObjectBoss3 final : public ObjectBoss<DelayedHandBoss> {};
class ObjectBoss3Bullet final : public BossHitBox {};
class ObjectBoss3Child final : public BossHitBox {};

class ObjectBossChallenge3 final : public ObjectBossChallenge<DelayedHandBoss> {};
class ObjectBossChallenge3Bullet final : public BossHitBox {};
class ObjectBossChallenge3Child final : public BossHitBox {};

}  // namespace stone
