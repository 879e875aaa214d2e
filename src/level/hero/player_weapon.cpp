/*
 * Turns held fire into volleys and keeps the gun's aim bone on its point. Input sets the
 * animator's fire flag; the fire animation's start sets its speed, and its "begin" event clones
 * the bullets and arms a timer that lets the cycle finish after a release. CreateWeapon must run
 * first, since it finds the bones and the layer that the other steps use. Both the aim bone and
 * the volley take their point from AimPoint.
 */
#include "core/config/config_loader.h"
#include "core/game_constant.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "enemies/object_base.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"
#include "level/hero/input_controller.h"
#include "level/hero/player.h"
#include "level/hero/player_bullet.h"

// The fire animation keeps the rhythm: it is played at the weapon's pace, and an event in it fires each volley.

namespace stone {
namespace {

constexpr float kIdleAimDistance = 5;

/// Degrees off the aim. A volley fans out evenly, from its left edge to its right.
float RayAngle(const WeaponInfo& weapon, int ray) {
    // One ray goes straight, which also keeps a zero divisor out of the division below. Three rays
    // over an angle of 30 get 15, 0 and -15.
    if (weapon.rays < 2) return 0;
    return weapon.angle * (0.5f - static_cast<float>(ray) / static_cast<float>(weapon.rays - 1));
}

}  // namespace

void Player::CreateWeapon() {
    m_layerEffect = World::Get().FindWithTag("effect");
    m_aimAnim->SetActive(false);
    m_aimAnim->Owner().SetParent(m_layerEffect);
    m_aimBone = m_spine->FindBone("crosshair");
    m_rootAimBone = m_spine->FindBone("gun");

    Listen(InputController::fireAction, &Player::OnFire);
    Listen(m_spine->startEvent, &Player::OnAnimationStart);
    Listen(m_spine->animationEvent, &Player::OnAnimationEvent);
}

int Player::WeaponId() {
    const bool challenge = MainModel::modePlaying == ModeType::Challenge;
    return challenge ? MainModel::currentWeaponChallenge() : MainModel::currentWeapon();
}

const WeaponInfo* Player::Weapon() {
    return ConfigLoader::instance->weapons->GetWeapon(WeaponId());
}

void Player::UpdateTarget(ObjectBase* target) {
    m_aimTargetObject = target;
    if (target) m_aimAnim->Play(target->isBigObject ? "big_target" : "small_target");
}

Vec2 Player::AimPoint() const {
    if (m_aimTargetObject) return m_aimTargetObject->CenterPosition();
    // With no target, the sign of scaleX picks the side: a scale of -1 puts the point 5 units to
    // the left of the gun.
    return gunRootPos() + Vec2{kIdleAimDistance * m_spine->scaleX, 0};
}

void Player::Aim() {
    if (isDead()) return;
    const Vec2 point = AimPoint();
    m_aimBone.SetPosition(point);
    if (m_aimTargetObject) m_aimAnim->Owner().SetPosition(point);
    m_aimAnim->SetActive(m_aimTargetObject != nullptr);
}

// A press sets the animator's flag at once. The release that follows only clears m_activeFight, so
// that IEndFire can end the animation when the cycle is over. Being busy, or lacking a target
// under auto fire, stops a held fire immediately.
void Player::OnFire(bool active) {
    const bool busy = m_lock || m_animator->GetBool(StateParam::IS_DEAD) ||
                      m_animator->GetBool(StateParam::IS_FINISH) || m_animator->GetBool(StateParam::IS_PUSH);
    if (busy || (MainModel::isAutoFire && !m_aimTargetObject)) {
        if (m_activeFight) StopFire();
        return;
    }
    // A release leaves the cycle under way to the fire timer.
    if (!m_activeFight) m_animator->SetBool(StateParam::IS_FIRE, active);
    m_activeFight = active;
}

void Player::StopFire() {
    m_activeFight = false;
    m_animator->SetBool(StateParam::IS_FIRE, false);
}

void Player::OnAnimationStart(const TrackEntry& entry) {
    if (entry.Name() != GameConstant::PLAYER_ANIMATION_FIGHT) return;
    // Multiplying by the length makes a lap last 1 / fireSpeed whatever that length is: half a
    // second at a rate of 4 plays at speed 2 and takes a quarter of a second.
    if (const WeaponInfo* weapon = Weapon()) entry.Speed(entry.Length() * weapon->fireSpeed);
}

void Player::OnAnimationEvent(const TrackEntry& entry, const std::string& name) {
    const WeaponInfo* weapon = Weapon();
    if (!weapon || name != "begin" || entry.Name() != GameConstant::PLAYER_ANIMATION_FIGHT) return;
    if (!m_animator->GetBool(StateParam::IS_FIRE)) return;
    // The weapon may have changed while fire was held.
    entry.Speed(entry.Length() * weapon->fireSpeed);
    // The state machine answers a frame after the timer, and must do so before the loop begins another lap.
    Restart(m_fireTimer, IEndFire((entry.Length() - entry.Time()) / entry.Speed() - 2 * Time::Delta()));
    FireVolley(*weapon);
}

Routine Player::IEndFire(float delay) {
    co_await Seconds(delay);
    // Read after the wait, so a press made meanwhile keeps the fire going.
    if (!m_activeFight) StopFire();
}

void Player::FireVolley(const WeaponInfo& weapon) {
    Object* look = ConfigLoader::instance->weapons->GetWeaponPrefab(weapon.id);
    const auto named = std::ranges::find(m_bulletEffects, "effect-bullet-" + std::to_string(weapon.id),
                                         [](const auto& effect) { return effect->Owner().Name(); });
    // Without a template of that name the impact stays null, and the bullets burst without one.
    PlayerBulletExplosion* impact = named == m_bulletEffects.end() ? nullptr : named->Get();

    const Vec2 muzzle = gunRootPos();
    const float aim = (AimPoint() - muzzle).Angle();
    for (int ray = 0; ray < weapon.rays; ++ray) {
        const float angle = aim + RayAngle(weapon, ray);
        PlayerBullet& bullet = Clone(m_bulletSample, m_layerEffect, muzzle);
        bullet.Owner().SetRotation(angle);
        bullet.SetActive(true);
        bullet.Init(Vec2::FromAngle(angle), look, impact, weapon);
    }
    // One sound serves the whole volley, however many rays it has.
    if (const auto* sound = m_bulletSample->GetSound(); sound && weapon.rays > 0) {
        SoundManager::PlaySound3D(sound->fire, 10, false, Position());
    }
}

}  // namespace stone
