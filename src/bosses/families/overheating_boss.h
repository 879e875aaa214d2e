#pragma once

#include "bosses/object_boss_challenge.h"

namespace stone {

class BombBursts;
class GroundWaves;
struct AudioClip;

/// Flies between the arena's walls dropping bombs, lands, and is stunned. At low health it overheats: its flights are
/// short, and each landing is followed by ground waves and three laser volleys.
class OverheatingBoss : public Boss {
public:
    static void Describe(Schema<OverheatingBoss>& schema);

private:
    enum class State { Idle, Stun, Fly, Fire };

    void Init() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override { ShoveHero(collision); }
    void OnCollisionStay(const Collision& collision) override { SlideOffHero(collision); }
    void OnAnimStartEvent(const TrackEntry& entry, const std::string& name) override;
    void OnHit() override;
    void OnHalt() override;
    /// A stopped gunner falls, and goes on with the animation that it had.
    void OnStopped() override {}
    /// A bomb's own collision: it bursts on whatever it meets first.
    void OnBoomCollisionEnter(const Collision& collision);

    bool IsOverheated() const { return remainHp() <= m_angryHpRatio; }
    void Idle() { Rest(animIdle + m_animExtend); }
    void Thud() const;

    Routine StartBoss() override;
    Routine IFly();
    /// The x at which a flight towards that side turns.
    float FlightEnd(int side) const;
    bool IsWallAhead() const;
    /// Takes the body from gravity or gives it back, and moves the collider to where that pose has the figure.
    void SetFlying(bool flying) const;

    Routine IFire();
    Routine IVolley(std::string animation);
    void AimTarget();
    void OnFireEvent();
    Routine IFireRay();
    float LaserLength() const;
    Routine IStun();

    float m_timeMoveNormal = 10;  ///< Seconds for the whole of a flight
    float m_timeMoveAngry = 5;
    float m_timeStun = 2;
    float m_flyY = 5;  ///< Above the take-off point
    float m_angryHpRatio = 0.3f;
    Ref<Object> m_gunLeftTarget;
    Ref<Object> m_gunRightTarget;
    Ref<Figure> m_laser;  ///< One unit long; shows "aim" and "fire".
    Ref<BombBursts> m_bombs;
    Ref<GroundWaves> m_waves;
    LayerMask m_playerLayer;
    const AudioClip* m_audioLaser = nullptr;
    const AudioClip* m_audioExplode = nullptr;  ///< A bomb's burst

    State m_state = State::Idle;
    bool m_turnRight = false;  ///< The next flight goes to the right end first.
    bool m_transform = false;  ///< The overheating has been shown.
    Vec2 m_lastPos;
    std::string m_animExtend;
    Bone m_aimBoneLeft;
    Bone m_aimBoneRight;
    Bone m_rootAimBoneLeft;
};

class ObjectBossChallenge6 final : public ObjectBossChallenge<OverheatingBoss> {};

}  // namespace stone
