#pragma once

#include "bosses/attacks/boss_hit_box.h"
#include "bosses/object_boss.h"
#include "bosses/object_boss_challenge.h"

namespace stone {

class BoxFollower;

/// Leaps onto the place where the hero stood, runs at the hero, punches, and is stunned. It has no body, and needs a
/// flat floor at the height it starts from. It is unseen until its intro.
class LeapingPuncher : public Boss {
public:
    static void Describe(Schema<LeapingPuncher>& schema);

protected:
    void OnCreate() override;

    /// From the first crouch to the end of the landing.
    virtual Routine Jump() = 0;
    virtual void ArmHand(bool armed) = 0;

    /// Puts a marker, still hidden, that far over the hero's place on the floor, and gives that place.
    Vec2 Warning(float height);
    Routine OnJumpComplete(std::string_view landing);

    float m_speed = 3;  ///< Of the run
    Ref<Object> m_warning;

private:
    enum class State { Idle, Jump, Run, Attack, Stun };

    void Init() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override { OnBodyTriggerEnter(other); }
    void OnDestroy() override;
    void OnHit() override;
    void OnHalt() override;
    bool MustLand() const override { return isStop() && m_closingIn; }

    Routine StartBoss() override;
    Routine WaitingJump();
    Routine RunToPlayer();
    Routine Punch();
    Routine StartStun();

    Ref<Object> m_trailLeft;
    Ref<Object> m_trailRight;
    Ref<Object> m_objectWarning;
    State m_state = State::Idle;
    /// From the take-off to the punch, a stretch that a stop does not cut short: only the punch is held back.
    bool m_closingIn = false;
    float m_baseY = 0;
    RoutineHandle m_flinch;
};

/// Leaps out of sight, and marks its landing place while it is away.
class ObjectBoss4 final : public ObjectBoss<LeapingPuncher> {
public:
    static void Describe(Schema<ObjectBoss4>& schema);

private:
    Routine Jump() override;
    Routine OnAir();
    void ArmHand(bool armed) override;

    Ref<Collider> m_handCollider;
};

/// Marks its landing place while it crouches, and leaps low and fast.
class ObjectBossChallenge4 final : public ObjectBossChallenge<LeapingPuncher> {
public:
    static void Describe(Schema<ObjectBossChallenge4>& schema);

private:
    Routine Jump() override;
    void ArmHand(bool armed) override;

    Ref<BoxFollower> m_boundingBoxHand;
};

class ObjectBoss4Hand final : public BossHitBox {};
class ObjectBossChallenge4Hand final : public BossHitBox {};

}  // namespace stone
