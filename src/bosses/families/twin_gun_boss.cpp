/*
 * Drives a boss that repeats firing, a stun and a jump. To fire, it tweens two aim points along
 * the floor; the aim bones follow them, and animation events shoot from both muzzles. The jump
 * throws the body up, takes it out of the simulation to follow the hero from above, then lets it
 * drop and sends out ground waves. OnHalt undoes what an interrupted move would leave running, so
 * a new lasting effect in a move needs its counterpart there.
 */
#include "bosses/families/twin_gun_boss.h"

#include <algorithm>

#include "bosses/attacks/ground_waves.h"
#include "core/sound_manager.h"
#include "enemies/projectiles/object_monster_bullet.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace stone {
namespace {

constexpr float kOpeningTime = 2;
constexpr float kTurnMargin = 1;
constexpr float kGroundReach = 0.1f;

constexpr float kSweepStart = 3;
constexpr float kOpenSweepLength = 20;  // With no wall ahead
constexpr float kSweepSpeed = 10;
constexpr float kMuzzleGap = 0.5f;
constexpr float kScatter = 0.5f;
constexpr float kShotHearingDistance = 50;

constexpr float kPauseBeforeJump = 1;
constexpr float kHoverTime = 1.5f;
constexpr float kPauseBeforeDrop = 1;
constexpr float kWarningHeight = 4;

}  // namespace

void TwinGunBoss::Describe(Schema<TwinGunBoss>& schema) {
    schema.Extends<Boss>();
    schema.Field("m_timeStun", &TwinGunBoss::m_timeStun);
    schema.Field("m_bulletDamage", &TwinGunBoss::m_bulletDamage);
    schema.Field("m_bulletSpeed", &TwinGunBoss::m_bulletSpeed).Positive();
    schema.Field("m_forceJump", &TwinGunBoss::m_forceJump).Positive();
    schema.Field("m_bullet", &TwinGunBoss::m_bullet).Required();
    schema.Field("m_gunLeftTarget", &TwinGunBoss::m_gunLeftTarget).Required();
    schema.Field("m_gunRightTarget", &TwinGunBoss::m_gunRightTarget).Required();
    schema.Field("m_warning", &TwinGunBoss::m_warning).Required();
    schema.Field("m_waves", &TwinGunBoss::m_waves).Required();
    schema.Field("m_audioFire", &TwinGunBoss::m_audioFire).Required();
}

void TwinGunBoss::OnCreate() {
    Boss::OnCreate();
    m_ignoreHit = false;
}

void TwinGunBoss::Init() {
    m_aimBoneLeft = spine->FindBone("aim_1");
    m_aimBoneRight = spine->FindBone("aim_2");
    m_rootAimBoneLeft = spine->FindBone("672");
    m_rootAimBoneRight = spine->FindBone("666");
}

void TwinGunBoss::OnUpdate() {
    if (!isDead() && m_state != State::Stun) FaceHero(kTurnMargin);
}

void TwinGunBoss::OnDestroy() {
    Destroy(m_soundWarning);
}

void TwinGunBoss::OnAnimStartEvent(const TrackEntry& /*entry*/, const std::string& name) {
    if (name != "begin") return;
    Thud();
    m_waves->ShowTrail();
}

// A halt can come in the middle of a sweep or a hover. The tweens would go on moving the aim
// points, and a body left out of the simulation would hang in the air, so both are put right here;
// a dead boss's body is left as it is.
void TwinGunBoss::OnHalt() {
    m_state = State::Idle;
    tween::Kill(*m_gunLeftTarget);
    tween::Kill(*m_gunRightTarget);
    m_warning->SetActive(false);
    Destroy(m_soundWarning);
    if (!isDead()) m_rigidbody->SetSimulated(true);
}

Routine TwinGunBoss::StartBoss() {
    Rest(animIdle);
    co_await Seconds(kOpeningTime);
    for (;;) {
        co_await IFire();
        co_await IStun();
        co_await IJump();
    }
}

Routine TwinGunBoss::IFire() {
    m_state = State::Fire;
    co_await spine->Play("ready_attack").OnEvent("attack", this, &TwinGunBoss::OnFireEvent);
    // The sweep's duration sets how long the looping shot animation runs, so the firing ends as
    // the aim points arrive.
    const float time = BeginSweep();
    spine->Play("aim_shot_loop", kLoop).OnEvent("attack", this, &TwinGunBoss::OnFireEvent);
    co_await Seconds(time);
    co_await spine->Play("aim_shot_end");
}

// Both points keep the muzzles' distance from each other all the way. For a boss at x = 0 facing
// right, a wall at 23 and muzzles 2 apart, start is 3 and end is 23, so the sweep takes 20 / 10 =
// 2 seconds; the right point goes from 3 to 21 and the left from 5 to 23.
float TwinGunBoss::BeginSweep() {
    const Vec2 ahead{Facing(), 0};
    const Vec2 start = Position() + ahead * kSweepStart;
    const auto wall = FindWall(Position() + Vec2{0, kGroundReach}, ahead);
    // The ray is cast slightly higher than the boss's position, but the end takes its y from
    // start, so the points travel level.
    const Vec2 end = wall ? Vec2{wall->x, start.y} : start + ahead * kOpenSweepLength;
    const Vec2 spacing{m_rootAimBoneLeft.Position().x - m_rootAimBoneRight.Position().x, 0};

    const float time = Distance(start, end) / kSweepSpeed;
    AimTarget(*m_gunRightTarget, m_aimBoneRight, start, end - spacing, time);
    AimTarget(*m_gunLeftTarget, m_aimBoneLeft, start + spacing, end, time);
    return time;
}

void TwinGunBoss::AimTarget(Object& target, const Bone& bone, Vec2 from, Vec2 to, float time) {
    target.SetPosition(from);
    // The bone is captured by value because the reference ends with this call. The target is
    // captured by reference and must outlive the tween.
    tween::Move(target, to, time).Linear().OnUpdate(this, [&target, bone] { bone.SetPosition(target.Position()); });
}

void TwinGunBoss::OnFireEvent() {
    SoundManager::PlaySound3D(m_audioFire, kShotHearingDistance, false, Position());
    Shoot(m_rootAimBoneLeft.Position(), m_gunLeftTarget->Position());
    Shoot(m_rootAimBoneRight.Position(), m_gunRightTarget->Position());
}

void TwinGunBoss::Shoot(Vec2 muzzle, Vec2 target) const {
    // The direction is taken before the scatter is added, so bullets start up to 0.5 off the line
    // but fly parallel to it.
    const Vec2 direction = (target - muzzle).Normalized();
    const Vec2 from =
        muzzle + direction * kMuzzleGap + Random::InUnitCircle() * (kScatter * static_cast<float>(Facing()));
    ObjectMonsterBullet::Fire(*m_bullet, *this, from, m_bulletDamage, direction, static_cast<float>(m_bulletSpeed));
}

Routine TwinGunBoss::IStun() {
    m_state = State::Stun;
    co_await IStunned(m_timeStun);
}

Routine TwinGunBoss::IJump() {
    m_state = State::Jump;
    Rest(animIdle);
    co_await Seconds(kPauseBeforeJump);

    GameController::ShakeCamera();
    PlayHere("boss_jump");
    co_await spine->Play("at1_jump1");
    co_await spine->Play("at1_jump2");
    co_await spine->Play("at1_jump3");
    spine->Play("at1_jump4");
    m_rigidbody->SetVelocity({0, m_forceJump});
    while (m_rigidbody->Velocity().y >= 0) co_await NextFrame();

    // The looping alert is held in a member so that OnHalt and OnDestroy can end it if this
    // routine never reaches its own Destroy.
    m_soundWarning = SoundManager::PlaySound("boss_alert", true);
    co_await IHover();
    while (!IsGrounded(kGroundReach)) co_await NextFrame();
    Destroy(m_soundWarning);

    Thud();
    // The landing animation returns to idle by callback, because the routine is already waiting
    // for the waves.
    spine->Play("at1_jump6").OnComplete(this, [this] { Rest(animIdle); });
    co_await m_waves->IShowTrail();
}

Routine TwinGunBoss::IHover() {
    m_rigidbody->SetSimulated(false);
    m_warning->SetActive(true);
    spine->Play("at1_jump5");
    for (float left = kHoverTime; left > 0; left -= Time::Delta()) {
        FollowHero();
        co_await NextFrame();
    }
    // The boss stops following for this last second, which gives the hero time to step out from
    // under it: 1.5 seconds of tracking, then 1 second still.
    co_await Seconds(kPauseBeforeDrop);
    m_warning->SetActive(false);
    m_rigidbody->SetSimulated(true);
}

void TwinGunBoss::FollowHero() const {
    // The hero is narrower, and can stand where the boss would come down inside a wall.
    const Rect bounds = m_collider->Bounds();
    const float halfWidth = bounds.Size().x / 2;
    float x = HeroPosition().x;
    // With a wall at x = -10 and a boss 4 wide, a hero at -9.5 gives x = -8, so the boss's side
    // just touches the wall. The right wall is applied second and wins where the gap is narrower
    // than the boss.
    if (const auto wall = FindWall(bounds.Center(), {-1, 0})) x = std::max(x, wall->x + halfWidth);
    if (const auto wall = FindWall(bounds.Center(), {1, 0})) x = std::min(x, wall->x - halfWidth);

    Owner().SetPosition({x, Position().y});
    // With no floor found below, the warning stays where it was.
    if (const auto floor = FindWall(Position(), {0, -1})) m_warning->SetPosition(*floor + Vec2{0, kWarningHeight});
}

void TwinGunBoss::Thud() const {
    PlayHere("boss_landing");
    GameController::ShakeCamera();
}

}  // namespace stone
