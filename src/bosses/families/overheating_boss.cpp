/*
 * Runs a cycle of flight with bombs, landing, laser volleys and stun. Until the boss overheats,
 * IFire is no more than a landing, and the bombs are its attack; after that it flies a shorter
 * path and shoots. Three members carry over between cycles: m_turnRight picks the next wall,
 * m_transform records that the change of skin has been shown, and m_animExtend picks the
 * overheated animations. Several animation callbacks and IFireRay run beside the main routine, so
 * they have their own checks or limits.
 */
#include "bosses/families/overheating_boss.h"

#include "bosses/attacks/bomb_bursts.h"
#include "bosses/attacks/ground_waves.h"
#include "core/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/time.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace stone {
namespace {

constexpr float kOpeningTime = 2;
constexpr float kTurnMargin = 1;
constexpr float kGroundReach = 0.1f;

constexpr float kWallRayHeight = 5;
constexpr float kWallGap = 3;
// Slightly more than kWallGap, so that a boss that has reached its flight end, 3 from the wall,
// still finds the wall with its ray.
constexpr float kWallAhead = 3.1f;

constexpr float kLandingLead = 0.3f;  // Of the landing animation, left to play on the ground
constexpr float kOverheatTime = 1;
constexpr float kPauseBeforeAim = 0.5f;
constexpr float kPauseBetweenVolleys = 1;
constexpr float kOpenLaserLength = 1000;  // With no wall ahead
constexpr float kLaserTime = 0.1f;
constexpr float kLaserHearingDistance = 50;
constexpr float kBombHearingDistance = 50;

}  // namespace

void OverheatingBoss::Describe(Schema<OverheatingBoss>& schema) {
    schema.Extends<Boss>();
    schema.Field("m_timeMoveNormal", &OverheatingBoss::m_timeMoveNormal).Positive();
    schema.Field("m_timeMoveAngry", &OverheatingBoss::m_timeMoveAngry).Positive();
    schema.Field("m_timeStun", &OverheatingBoss::m_timeStun);
    schema.Field("m_flyY", &OverheatingBoss::m_flyY);
    schema.Field("m_angryHpRatio", &OverheatingBoss::m_angryHpRatio);
    schema.Field("m_gunLeftTarget", &OverheatingBoss::m_gunLeftTarget).Required();
    schema.Field("m_gunRightTarget", &OverheatingBoss::m_gunRightTarget).Required();
    schema.Field("m_laser", &OverheatingBoss::m_laser).Required();
    schema.Field("m_bombs", &OverheatingBoss::m_bombs).Required();
    schema.Field("m_waves", &OverheatingBoss::m_waves).Required();
    schema.Field("m_playerLayer", &OverheatingBoss::m_playerLayer);
    schema.Field("m_audioLaser", &OverheatingBoss::m_audioLaser).Required();
    schema.Field("m_audioExplode", &OverheatingBoss::m_audioExplode).Required();
    schema.Handler("OnBoomCollisionEnter", &OverheatingBoss::OnBoomCollisionEnter);
}

void OverheatingBoss::Init() {
    m_aimBoneLeft = spine->FindBone("aim_1");
    m_aimBoneRight = spine->FindBone("aim_2");
    m_rootAimBoneLeft = spine->FindBone("bone7");
}

void OverheatingBoss::OnUpdate() {
    // While stunned, neither the facing nor m_lastPos is updated.
    if (isDead() || m_state == State::Stun) return;
    if (m_state != State::Fly) {
        FaceHero(kTurnMargin);
    } else if (!Approximately(Position().x, m_lastPos.x)) {
        Face(Position().x > m_lastPos.x ? 1 : -1);
    }
    m_lastPos = Position();
}

void OverheatingBoss::OnBoomCollisionEnter(const Collision& collision) {
    Object& bomb = collision.own.Owner();
    // A bomb is switched off as it bursts, so a further contact of the same bomb ends here and
    // does not hurt the hero twice.
    if (!bomb.IsActive()) return;
    SoundManager::PlaySound3D(m_audioExplode, kBombHearingDistance, false, Position());
    Clone(effectDead, Owner().Parent(), bomb.Position());
    if (collision.other.HasTag("Player")) GameController::UpdateHealth(-bossDamage);
    bomb.SetActive(false);
    Destroy(bomb);
}

void OverheatingBoss::OnAnimStartEvent(const TrackEntry& /*entry*/, const std::string& name) {
    if (name == "begin") Thud();
}

void OverheatingBoss::OnHit() {
    // The suffix is joined to animation names in IVolley and IStun: "shoot_L" becomes
    // "shoot_L_overheated". It is set by the first hit that finds the boss overheated, not by the
    // change of skin.
    if (IsOverheated()) m_animExtend = "_overheated";
}

void OverheatingBoss::OnHalt() {
    m_state = State::Idle;
    m_laser->SetActive(false);
    if (!isDead()) SetFlying(false);
}

void OverheatingBoss::Thud() const {
    PlayHere("boss_landing");
    GameController::ShakeCamera();
}

Routine OverheatingBoss::StartBoss() {
    Idle();
    co_await Seconds(kOpeningTime);
    for (;;) {
        co_await IFly();
        co_await IFire();
        co_await IStun();
    }
}

Routine OverheatingBoss::IFly() {
    m_state = State::Fly;
    // The stun has left an old position here, which could turn the boss the wrong way on its first
    // update in flight.
    m_lastPos = Position();
    co_await spine->Play("tranf_1");
    co_await spine->Play("fly_tranf");
    spine->Play("fly2", kLoop);
    m_bombs->Begin();

    const int side = m_turnRight ? 1 : -1;
    // Flipped at once, so that successive flights set out for opposite walls.
    m_turnRight = !m_turnRight;
    const Vec2 above = Position() + Vec2{0, m_flyY};
    const Vec2 first{FlightEnd(side), above.y};
    const Vec2 second{FlightEnd(-side), above.y};
    const bool normal = !IsOverheated();

    SetFlying(true);
    // A normal flight goes to the first wall, across to the other and back; an overheated one ends
    // at the first wall. The choice is made once, at take-off.
    Tween flight = normal ? tween::Path(this, {above, first, second, first}, m_timeMoveNormal)
                          : tween::Path(this, {above, first}, m_timeMoveAngry);
    flight.Linear();
    while (flight.IsAlive()) {
        co_await NextFrame();
        // A boss that overheats during a normal flight breaks it off, but not before it is near a
        // wall, so that it lands there and not in mid-arena.
        if (normal && IsOverheated() && IsWallAhead()) {
            // The next flight must lead away from this wall: facing right (1) gives false, and so
            // a start to the left.
            m_turnRight = Facing() < 0;
            flight.Kill();
        }
    }
    m_bombs->Halt();
    SetFlying(false);
}

float OverheatingBoss::FlightEnd(int side) const {
    const auto wall = FindWall(Position() + Vec2{0, kWallRayHeight}, {side, 0});
    // Keeps 3 from the wall on the inner side: a wall at 12 on the right gives 9, one at -12 on
    // the left gives -9. With no wall the flight heads for x = 0.
    return wall ? wall->x - kWallGap * static_cast<float>(side) : 0;
}

bool OverheatingBoss::IsWallAhead() const {
    return Physics::Raycast(Position(), {Facing(), 0}, kWallAhead, m_groundLayer).has_value();
}

void OverheatingBoss::SetFlying(bool flying) const {
    m_rigidbody->SetBodyType(flying ? BodyType::Kinematic : BodyType::Dynamic);
    if (flying) m_rigidbody->SetVelocity({});
    const float height = m_collider->Bounds().Size().y;
    // In flight the box sits half its height further up: for a height of 4 the offset is 4 instead
    // of 2. It is worked out from the size and not from the old offset, so repeated calls do not
    // add up.
    m_collider->SetOffset({m_collider->Offset().x, flying ? height : height / 2});
}

Routine OverheatingBoss::IFire() {
    m_state = State::Fire;
    spine->Play("tranf_2").OnComplete(this, [this] {
        // Before the change of skin has been shown, the figure does not go idle here, as other
        // animations follow the landing.
        if (m_transform) Idle();
    });
    // Goes on 0.3 s before the landing animation ends, then waits for the ground if the fall takes
    // longer.
    co_await Seconds(spine->Length("tranf_2") - kLandingLead);
    while (!IsGrounded(kGroundReach)) co_await NextFrame();
    if (!IsOverheated()) co_return;

    // The exchange gives the old value, so the change plays in the first overheated landing and is
    // skipped in later ones.
    if (!std::exchange(m_transform, true)) {
        spine->SetSkin("overheated");
        spine->Play("idle_tranf_overheated").OnComplete(this, [this] { Idle(); });
        co_await Seconds(kOverheatTime);
    }
    Thud();
    co_await m_waves->IShowTrail();
    co_await Seconds(kPauseBeforeAim);

    // Aimed once for all three volleys; the boss does not follow the hero with its guns in
    // between.
    AimTarget();
    for (const char* volley : {"shoot_L", "shoot_R"}) {
        co_await IVolley(volley);
        Idle();
        co_await Seconds(kPauseBetweenVolleys);
    }
    // No pause follows the last volley, as the stun comes next.
    co_await IVolley("shoot_L_R");
}

void OverheatingBoss::AimTarget() {
    const Vec2 from = m_rootAimBoneLeft.Position();
    const Vec2 ahead{Facing(), 0};
    const Vec2 target = FindWall(from, ahead).value_or(from + ahead * kOpenLaserLength);
    m_gunLeftTarget->SetPosition(target);
    m_gunRightTarget->SetPosition(target);
    m_aimBoneLeft.SetPosition(target);
    m_aimBoneRight.SetPosition(target);
}

// The name is taken by value because the routine is suspended while it still needs it.
Routine OverheatingBoss::IVolley(std::string animation) {
    m_laser->Owner().SetPosition(m_rootAimBoneLeft.Position());
    m_laser->scaleX = LaserLength();
    m_laser->SetActive(true);
    m_laser->Play("aim", kLoop);
    co_await spine->Play(animation + m_animExtend).OnEvent("attack", this, &OverheatingBoss::OnFireEvent);
    m_laser->SetActive(false);
}

void OverheatingBoss::OnFireEvent() {
    // A stopped boss goes on with its volley, but shoots no more.
    if (isStop()) return;
    SoundManager::PlaySound3D(m_audioLaser, kLaserHearingDistance, false, Position());
    m_laser->Play("fire");
    // Runs beside the volley, so the shoot animation is not held up by the ray.
    Start(IFireRay());
}

Routine OverheatingBoss::IFireRay() {
    // The ray is cast anew each frame, so a hero who steps into the beam late is still hit, but at
    // most once per shot. With frames of 0.04 s the time left is 0.1, 0.06 and 0.02, which makes
    // three casts.
    for (float left = kLaserTime; left > 0; left -= Time::Delta()) {
        if (Physics::Raycast(m_rootAimBoneLeft.Position(), {Facing(), 0}, LaserLength(), m_playerLayer)) {
            GameController::UpdateHealth(-bossDamage);
            co_return;
        }
        co_await NextFrame();
    }
}

float OverheatingBoss::LaserLength() const {
    // The drawn laser and the damaging ray both take their length from here, so they reach equally
    // far. Measuring to the left target is enough, since AimTarget puts both at one point.
    return Distance(m_rootAimBoneLeft.Position(), m_gunLeftTarget->Position());
}

Routine OverheatingBoss::IStun() {
    m_state = State::Stun;
    co_await IStunned(m_timeStun, "stun" + m_animExtend);
}

}  // namespace stone
