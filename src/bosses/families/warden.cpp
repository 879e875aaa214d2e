/*
 * Runs a boss that walks up to the hero, slams the ground to send out waves, then aims a visible
 * line and shoots. StartBoss awaits these moves in a loop, while IBeamTarget runs beside the shot
 * animation and keeps targetPos up to date. The two meet in OnShotEvent, which ends the aiming and
 * fires at the last target. OnHalt ends the aiming as well, since the beam routine's loop depends
 * on m_isTargeting.
 */
#include "bosses/families/warden.h"

#include <cmath>

#include "bosses/attacks/ground_waves.h"
#include "core/sound_manager.h"
#include "enemies/projectiles/object_monster_bullet.h"
#include "engine/base/time.h"
#include "engine/render/line_renderer.h"

namespace stone {
namespace {

constexpr float kPauseBeforeOpeningSlam = 0.5f;
constexpr float kPauseAfterRestart = 1.2f;
constexpr float kPauseAroundShot = 1;
constexpr float kTurnMargin = 1;
constexpr float kSlamDistance = 2.2f;
constexpr float kAimShort = 0.4f;
constexpr float kAimHeight = 0.9f;  // Over the hero's feet, or the floor would stop the shot
constexpr float kHighestAim = 10;   // Degrees over the level, to either side

}  // namespace

void Warden::Describe(Schema<Warden>& schema) {
    schema.Extends<Boss>();
    schema.Field("m_runSpeed", &Warden::m_runSpeed).Positive();
    schema.Field("m_bulletDamage", &Warden::m_bulletDamage);
    schema.Field("m_bulletSpeed", &Warden::m_bulletSpeed).Positive();
    schema.Field("m_maxRunDistance", &Warden::m_maxRunDistance);
    schema.Field("m_bullet", &Warden::m_bullet).Required();
    schema.Field("m_waves", &Warden::m_waves).Required();
    schema.Field("m_rootShootPoint", &Warden::m_rootShootPoint).Required();
    schema.Field("m_shootPoint", &Warden::m_shootPoint).Required();
    schema.Field("m_shootAimLine", &Warden::m_shootAimLine).Required();
}

void Warden::OnCreate() {
    Boss::OnCreate();
    SoundManager::PlaySound("boss_warden_roar");
    m_ignoreHit = false;
    m_animHurt = "hit";
    m_death = {.animation = "die", .effectAtOnce = true, .showsCoins = true};
}

// The slam and the shot are left out, so the warden does not turn with the hero during them, apart
// from the turn in OnShotEvent.
void Warden::OnUpdate() {
    if (!isDead() && (m_state == State::Idle || m_state == State::Run)) FaceHero(kTurnMargin);
}

void Warden::OnHalt() {
    m_state = State::Idle;
    EndTargeting();
}

Routine Warden::StartBoss() {
    // A restart before the opening slam has ended opens with it again.
    co_await IIdle(m_bossAwake ? kPauseBeforeOpeningSlam : kPauseAfterRestart);
    if (m_bossAwake) {
        co_await IAttack();
        // Cleared only once the slam has been awaited to its end; later restarts then go straight
        // to the walk.
        m_bossAwake = false;
    }
    for (;;) {
        co_await IRun();
        co_await IAttack();
        co_await IFire();
    }
}

Routine Warden::IIdle(float seconds) {
    m_state = State::Idle;
    Rest(animIdle);
    co_await Seconds(seconds);
}

Routine Warden::IAttack() {
    m_state = State::Attack;
    co_await spine->Play("attack_1").OnEvent("attack", this, [this] {
        if (!isStop()) m_waves->ShowTrail();
    });
}

Routine Warden::IRun() {
    m_state = State::Run;
    Rest("walk");
    // The walk ends within slam range or at the distance limit, and the slam follows in both
    // cases. The limit is tested before the step, so it can be passed by one step: with a limit of
    // 6 and steps of 0.5, the walk covers 6.5.
    for (float walked = 0; walked <= m_maxRunDistance;) {
        const float gap = HeroPosition().x - Position().x;
        if (std::abs(gap) <= kSlamDistance) break;
        const float step = m_runSpeed * Time::Delta();
        Owner().Translate({Sign(gap) * step, 0});
        walked += step;
        co_await NextFrame();
    }
}

Routine Warden::IFire() {
    co_await IIdle(kPauseAroundShot);
    m_state = State::Fire;
    Start(IBeamTarget());
    co_await spine->Play("attack_2").OnEvent("attack", this, &Warden::OnShotEvent);
    co_await Seconds(kPauseAroundShot);
}

Routine Warden::IBeamTarget() {
    m_isTargeting = true;
    // Without this, a shot with no valid aim would go to the target of the previous round.
    targetPos.reset();
    while (m_isTargeting) {
        const Vec2 muzzle = m_shootPoint->Position();
        const float angle = (HeroPosition() - muzzle).Angle();
        // Angles such as 8 or 172 degrees pass; at 45 the hero is too high, and both the target
        // and the line stay where they last were.
        if (angle <= kHighestAim || angle >= 180 - kHighestAim) {
            // The point lies short of the hero: where SideOfHero gives 1 and the hero is at (10,
            // 0), it is (9.6, 0.9).
            targetPos = HeroPosition() + Vec2{-kAimShort * static_cast<float>(SideOfHero(kTurnMargin)), kAimHeight};
            m_shootAimLine->points = {muzzle, *targetPos};
        }
        co_await NextFrame();
    }
}

void Warden::EndTargeting() {
    m_isTargeting = false;
    m_shootAimLine->points.clear();
}

void Warden::OnShotEvent() {
    // A stopped warden goes on with its shot, but fires no more.
    if (isStop()) return;
    // The first attack event ends the aiming; a further one in the same animation would reuse the
    // same targetPos.
    if (m_isTargeting) {
        EndTargeting();
        if (targetPos) FaceHero(kTurnMargin);
    }
    const Vec2 muzzle = m_shootPoint->Position();
    // If no aim was ever valid, the muzzle stands in for the target, and the shot goes straight
    // along the line from m_rootShootPoint to the muzzle.
    const Vec2 direction = (targetPos.value_or(muzzle) - m_rootShootPoint->Position()).Normalized();
    ObjectMonsterBullet::Fire(*m_bullet, *this, muzzle, m_bulletDamage, direction, static_cast<float>(m_bulletSpeed));
}

}  // namespace stone
