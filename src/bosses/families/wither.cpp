/*
 * Runs an endless attack cycle: fly over the hero with bombs, swoop to a wall, shoot once health
 * is low enough, then drop stunned. The StartBoss coroutine sets the order, while OnStep steers
 * the body whenever m_timeFlyBoom is above zero. Each stage feeds the next: IFlyAttack finds the
 * landing points that EndFlyPath aims at, and EndFlyPath records the side that decides which way
 * the boss faces and fires.
 */
#include "bosses/families/wither.h"

#include <algorithm>

#include "bosses/attacks/bomb_bursts.h"
#include "bosses/attacks/ground_waves.h"
#include "core/sound_manager.h"
#include "enemies/projectiles/object_monster_bullet.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace stone {
namespace {

constexpr std::string_view ANIM_IDLE_FLY = "idle_fly";
constexpr std::string_view ANIM_FLY = "fly_1";
constexpr std::string_view ANIM_ATTACK = "attack";
constexpr std::string_view ANIM_STUN_IDLE = "stun_idle";

constexpr float kCeilingGap = 5;
constexpr float kFollowRatio = 0.5f;
constexpr float kSwoopTime = 3;

}  // namespace

void Wither::Describe(Schema<Wither>& schema) {
    schema.Extends<FlyingBoss>();
    schema.Field("m_healthPhase2", &Wither::m_healthPhase2);
    schema.Field("m_bulletSpeed", &Wither::m_bulletSpeed).Positive();
    schema.Field("m_amountOfAttack", &Wither::m_amountOfAttack);
    schema.Field("m_timeFlyBoomBase", &Wither::m_timeFlyBoomBase);
    schema.Field("m_distanceFlyOverFollow", &Wither::m_distanceFlyOverFollow);
    schema.Field("m_bullet", &Wither::m_bullet).Required();
    schema.Field("m_bulletFireHeads", &Wither::m_bulletFireHeads).Required();
    schema.Field("m_effectWave", &Wither::m_effectWave).Required();
    schema.Field("m_effectFireJetPack", &Wither::m_effectFireJetPack).Required();
    schema.Field("m_audioFlyTakeOff", &Wither::m_audioFlyTakeOff).Required();
    schema.Field("m_audioFly", &Wither::m_audioFly).Required();
}

void Wither::OnStep() {
    // The timer doubles as the switch for steering, so outside the following phase the routines
    // alone move the body.
    if (m_timeFlyBoom <= 0) return;
    m_timeFlyBoom -= Time::kStep;
    const float x = Position().x;
    // The turning point lies beyond the hero on the side being flown to. With the hero at 0 and a
    // distance of 5, a flight to the right turns back once x passes 5, and the flight left lasts
    // until x is -5 or less.
    const float turn = HeroPosition().x + m_distanceFlyOverFollow * static_cast<float>(m_direction);
    m_direction = x > WithinWalls(turn) ? kLeft : kRight;
    m_rigidbody->SetVelocityX(m_moveSpeed * kFollowRatio * static_cast<float>(m_direction));
}

void Wither::OnDestroy() {
    Destroy(m_audioObj);
}

void Wither::OnHalt() {
    // The swoop's pull back can reach into a wall, where a body that fell would stick.
    if (m_state == State::Fly && !isDead()) Owner().SetPosition({WithinWalls(Position().x), Position().y});
    FlyingBoss::OnHalt();
    // Left above zero, the timer would let OnStep go on setting a velocity.
    m_timeFlyBoom = 0;
    m_effectWave->SetActive(false);
    m_effectFireJetPack->SetActive(false);
    Destroy(m_audioObj);
}

float Wither::WithinWalls(float x) const {
    // Until a flight has found the landing points there is no range to hold x in, and std::clamp
    // needs its lower bound not to exceed the upper.
    if (m_landPosLeft.x >= m_landPosRight.x) return x;
    // With a gap of 3 and a body 4 wide, room is 1, so the centre may go 1 beyond either landing
    // point.
    const float room = kWallGap - m_collider->Bounds().Size().x / 2;
    return std::clamp(x, m_landPosLeft.x - room, m_landPosRight.x + room);
}

Routine Wither::StartBoss() {
    co_await IOpening();
    for (;;) {
        co_await IFlyAttack();
        co_await EndFlyPath();
        // Checked anew in each cycle: at a ratio of 0.5 and a full health of 100, it shoots from
        // 50 down.
        if (m_isHalfHealth()) co_await IFire();
        co_await IStunPhase2();
    }
}

Routine Wither::IFlyAttack() {
    SoundManager::PlaySound(m_audioFlyTakeOff);
    Face(TowardsArena());
    m_effectFireJetPack->SetActive(true);
    m_state = State::Fly;
    co_await spine->Play(ANIM_IDLE_FLY);

    m_audioObj = SoundManager::PlaySound(m_audioFly, true);
    Rest(ANIM_FLY);
    m_landPosLeft = PointByWall(kLeft, m_flyY);
    m_landPosRight = PointByWall(kRight, m_flyY);
    const auto ceiling = FindWall(Position() + Vec2{0, m_flyY}, {0, 1});
    TakeOff();
    // The climb takes the same time whatever its height; with no ceiling found, the boss keeps its
    // height for that time.
    co_await tween::MoveY(this, ceiling ? ceiling->y - kCeilingGap : Position().y, m_flyY / m_moveSpeed).Linear();

    // In this cycle the matching Halt comes in IStunPhase2, after the swoop and the shooting.
    m_bombs->Begin(m_bulletDamage);
    m_timeFlyBoom = m_timeFlyBoomBase;
    while (m_timeFlyBoom > 0) co_await NextFrame();
    // OnStep leaves its last velocity on the body, which would go on drifting during the swoop.
    m_rigidbody->SetVelocityX(0);
}

Routine Wither::EndFlyPath() {
    const bool left = Random::Range(0, 2) == 0;
    Destroy(m_audioObj);
    co_await tween::Move(this, left ? m_landPosLeft : m_landPosRight, kSwoopTime).Ease(Ease::InBack);
    m_effectFireJetPack->SetActive(false);
    m_isOnLeft = left;
    Face(TowardsArena());
}

Routine Wither::IFire() {
    co_await ILandForFire(TowardsArena());
    m_effectWave->SetActive(true);
    const TrackEntry attack = spine->Play(ANIM_ATTACK, kLoop).OnEvent("attack", this, &Wither::OnAnimationEvent);
    // The looped animation fires the shots through its event, so the wait sets their number: a 1.5
    // second loop played twice lasts 3 seconds.
    co_await Seconds(attack.Length() * static_cast<float>(m_amountOfAttack));
    m_effectWave->SetActive(false);
}

void Wither::OnAnimationEvent() {
    SoundManager::PlaySound("boss_dragon_roar");
    const Object& head = *Random::Pick(m_bulletFireHeads);
    ObjectMonsterBullet::Fire(*m_bullet, *this, head.Position(), m_bulletDamage, {TowardsArena(), 0}, m_bulletSpeed);
}

// Ends every full cycle, also above half health.
Routine Wither::IStunPhase2() {
    m_state = State::Stun;
    m_bombs->Halt();
    co_await IDrop();
    m_waves->ShowTrail();
    GameController::ShakeCamera();
    co_await IStunned(m_timeStun);
    co_await spine->Play(ANIM_STUN_IDLE);
}

}  // namespace stone
