/*
 * Runs the dragon's endless cycle of bombing pass, crash, two fire attacks and closing stun. Each
 * flight starts with ISpreadWings, which makes the body kinematic so that tweens can move it, and
 * ends in a drop that makes it dynamic again. The twins share these routines and differ through
 * GetPace and the stun sound hooks. The m_state set here also steers the facing in
 * FlyingBoss::OnUpdate.
 */
#include "bosses/families/dragon.h"

#include "bosses/attacks/bomb_bursts.h"
#include "core/sound_manager.h"
#include "engine/physics/collision.h"
#include "engine/scene/world.h"

namespace stone {
namespace {

constexpr std::string_view ANIM_IDLE_FLY = "idle_fly";
constexpr std::string_view ANIM_FLY = "fly";
constexpr std::string_view ANIM_FLY_STUN = "fly_stun";
constexpr std::string_view ANIM_STUN = "stun";
constexpr std::string_view ANIM_STUN_IDLE = "stun_idle";
constexpr std::string_view ANIM_FIRE = "fly_attack_L_R";

constexpr Vec2 kLift{0, 5};

}  // namespace

void Dragon::Describe(Schema<Dragon>& schema) {
    schema.Extends<FlyingBoss>();
    schema.Field("m_moveSpeedRatio", &Dragon::m_moveSpeedRatio).Positive();
    schema.Field("m_invisibleY", &Dragon::m_invisibleY);
    schema.Field("m_effectFire", &Dragon::m_effectFire).Required();
}

void Dragon::OnHalt() {
    FlyingBoss::OnHalt();
    // A breath that death cuts short burns on with the dying dragon.
    if (!isDead()) m_effectFire->SetActive(false);
    EndStunSound();
}

Routine Dragon::StartBoss() {
    co_await IOpening();
    for (;;) {
        co_await IInvisible();
        co_await IStunPhase2();
        for (const int side : {kLeft, kRight}) {
            co_await IFlyTo(side);
            // It breathes away from the wall it has landed by: at the left wall (-1) it faces 1.
            co_await IFire(-side);
        }
        co_await IStun();
    }
}

Routine Dragon::IInvisible() {
    co_await ISpreadWings();
    // Both points must be taken before the climb, because PointByWall adds the height to the
    // current position. After a climb of 10 they would lie 20 over the take-off.
    std::vector pass{PointByWall(kLeft, m_invisibleY), PointByWall(kRight, m_invisibleY)};
    // Height over speed gives the time: with the default values ObjectBossDragon climbs 10 at 10 *
    // 2 in 0.5 s, its challenge twin at 10 in 1 s.
    co_await tween::MoveY(this, Position().y + m_invisibleY, m_invisibleY / FlightSpeed()).Linear();
    m_bombs->Begin(m_bulletDamage);
    co_await FlyAlong(std::move(pass));
    m_bombs->Halt();
}

Routine Dragon::IStunPhase2() {
    m_state = State::Stun;
    // The pass ends by the right wall, so this turns the dragon back to the arena. OnUpdate leaves
    // the facing alone once the state is Stun.
    Face(kLeft);
    co_await IDrop();
    GameController::ShakeCamera();
    BeginStunSound();
    co_await PlayAt(ANIM_FLY_STUN, GetPace().crash);
    co_await ILieAndRecover(m_moveSpeedRatio);
}

Routine Dragon::IFlyTo(int side) {
    co_await ISpreadWings();
    // Straight up first, then level to the wall; both points are measured from the ground
    // position.
    std::vector path{Position() + Vec2{0, m_flyY}, PointByWall(side, m_flyY)};
    co_await FlyAlong(std::move(path));
}

Routine Dragon::IFire(int facing) {
    co_await ILandForFire(facing);
    co_await spine->Play(ANIM_FIRE).OnEvent("attack", this, &Dragon::OnAnimationEvent);
    m_effectFire->SetActive(false);
}

void Dragon::OnAnimationEvent() {
    // A stopped dragon goes on with its breath, but breathes no fire.
    if (isStop()) return;
    SoundManager::PlaySound("boss_dragon_roar");
    m_effectFire->SetActive(true);
}

Routine Dragon::IStun() {
    m_state = State::Stun;
    BeginStunSound();
    effectStun->SetActive(true);
    co_await spine->Play(ANIM_FLY_STUN);
    co_await ILieAndRecover(GetPace().recovery);
}

Routine Dragon::ISpreadWings() {
    m_state = State::Fly;
    co_await PlayAt(ANIM_IDLE_FLY, m_moveSpeedRatio);
    Rest(ANIM_FLY);
    TakeOff();
}

Routine Dragon::ILieAndRecover(float speed) {
    // After the crash this is where the effect first comes on; IStun has already shown it during
    // its fall animation.
    effectStun->SetActive(true);
    Rest(ANIM_STUN);
    co_await Seconds(m_timeStun);
    EndStunSound();
    effectStun->SetActive(false);
    co_await PlayAt(ANIM_STUN_IDLE, speed);
    co_await PlayAt(ANIM_IDLE_FLY, speed);
}

Wait Dragon::PlayAt(std::string_view animation, float speed) const {
    spine->timeScale = speed;
    // The wait is shortened by the same factor that hastens the figure: 3 s of animation at speed
    // 2 takes 1.5 s.
    return Seconds(spine->Play(animation).Length() / speed);
}

Tween Dragon::FlyAlong(std::vector<Vec2> points) {
    float length = 0;
    Vec2 from = Position();
    // The exchange hands each leg its starting point, the first being the dragon's own position.
    // From (0, 0) through (0, 5) to (-12, 5) the length is 5 + 12 = 17, which takes 1.7 s at speed
    // 10.
    for (const Vec2 point : points) length += Distance(std::exchange(from, point), point);
    return tween::Path(this, std::move(points), length / FlightSpeed()).Linear();
}

void ObjectBossDragon::BeginStunSound() {
    SoundManager::PlaySound("boss_stunned");
}

void ObjectBossDragonChallenge::Hurt(int damage, bool isCritical, float knockback) {
    if (stateBoss) Boss::Hurt(damage, isCritical, knockback);
}

void ObjectBossDragonChallenge::OnCollisionEnter(const Collision& collision) {
    if (collision.other.HasTag("Player")) collision.other.Owner().Translate(kLift);
}

void ObjectBossDragonChallenge::BeginStunSound() {
    m_stunSound = SoundManager::PlaySound("boss_stunned", true);
}

void ObjectBossDragonChallenge::EndStunSound() {
    // OnHalt, ILieAndRecover and OnDestroy all lead here, so this can run when no stun sound is
    // playing.
    Destroy(m_stunSound);
}

}  // namespace stone
