#pragma once

#include "bosses/attacks/boss_hit_box.h"
#include "bosses/families/hand_boss.h"
#include "bosses/object_boss.h"
#include "bosses/object_boss_challenge.h"

namespace stone {

/// Works up, in three moves, to one hand that erupts right under the hero. Its stun keeps it in its attack, so only
/// the opening idle flinches at a hit.
class SpikeHandBoss : public HandBoss {
protected:
    Routine StartBoss() override;
    /// Makes hands erupt `lift` above the place where the hero next stands.
    Routine WaitingPlayerGround(float lift);

private:
    void OnUpdate() override;
    void OnHit() override;

    Routine Attack1();
    Routine Attack2();
    Routine EffectAttack2();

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
