#pragma once

#include "bosses/object_boss.h"
#include "bosses/object_boss_challenge.h"

namespace stone {

class GroundWaves;
struct AudioClip;

/// Rakes the floor ahead with two guns, is stunned, then jumps, hovers over the hero and drops.
class TwinGunBoss : public Boss {
public:
    static void Describe(Schema<TwinGunBoss>& schema);

protected:
    void OnCreate() override;

private:
    enum class State { Idle, Stun, Jump, Fire };

    void Init() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override { ShoveHero(collision); }
    void OnCollisionStay(const Collision& collision) override { SlideOffHero(collision); }
    void OnAnimStartEvent(const TrackEntry& entry, const std::string& name) override;
    void OnHalt() override;
    bool MustLand() const override { return m_state == State::Jump; }

    Routine StartBoss() override;
    Routine IFire();
    /// Sets both aim points off along the floor, and gives the seconds that they will take.
    float BeginSweep();
    void AimTarget(Object& target, const Bone& bone, Vec2 from, Vec2 to, float time);
    void OnFireEvent();
    void Shoot(Vec2 muzzle, Vec2 target) const;
    Routine IStun();
    Routine IJump();
    Routine IHover();
    void FollowHero() const;
    void Thud() const;

    float m_timeStun = 2;
    int m_bulletDamage = 1;
    int m_bulletSpeed = 50;
    float m_forceJump = 50;  ///< The speed at take-off
    Ref<Object> m_bullet;
    Ref<Object> m_gunLeftTarget;
    Ref<Object> m_gunRightTarget;
    Ref<Object> m_warning;
    Ref<GroundWaves> m_waves;
    const AudioClip* m_audioFire = nullptr;

    State m_state = State::Idle;
    Ref<Object> m_soundWarning;
    Bone m_aimBoneLeft;
    Bone m_aimBoneRight;
    Bone m_rootAimBoneLeft;  ///< The muzzle
    Bone m_rootAimBoneRight;
};

class ObjectBoss5 final : public ObjectBoss<TwinGunBoss> {};
class ObjectBossChallenge5 final : public ObjectBossChallenge<TwinGunBoss> {};

}  // namespace stone
