/*
 * Takes damage for everything that can be shot and turns it into a splash, a hit reaction and a
 * shorter health bar. `Hurt` lowers the hit points, restarts the reaction routine and then redraws
 * the bar, and the bar's callback is what calls `Dead`. The reaction slows the object through
 * hooks, plays "hit" and returns to the earlier animation. Subclasses steer it with `m_lockHurt`,
 * `m_ignoreHit` and `m_hurting`.
 */
#include "enemies/object_base.h"

#include "challenge/challenge_controller.h"
#include "core/effects/hurt_flash_effect.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/coin_effect.h"

namespace stone {
namespace {

constexpr float kImpactInterval = 0.1f;  // A volley of pellets makes one sound and one splash.
constexpr float kBloodTime = 1;

}  // namespace

void ObjectBase::Describe(Schema<ObjectBase>& schema) {
    schema.Field("health", &ObjectBase::health);
    schema.Field("coin", &ObjectBase::coin);
    schema.Field("isBigObject", &ObjectBase::isBigObject);
    schema.Field("antiKnockback", &ObjectBase::antiKnockback);
    schema.Field("knockbackForce", &ObjectBase::knockbackForce);
    schema.Field("weaponSlow", &ObjectBase::weaponSlow);
    schema.Field("center", &ObjectBase::center);
    schema.Field("healthProgress", &ObjectBase::healthProgress);
    schema.Field("spine", &ObjectBase::spine);
    schema.Field("coinEffect", &ObjectBase::coinEffect);
    schema.Field("m_effectBlood", &ObjectBase::m_effectBlood);
    schema.Field("m_lockHurt", &ObjectBase::m_lockHurt);
    schema.Field("m_ignoreHit", &ObjectBase::m_ignoreHit);
    schema.Handler("InitSpineScale", &ObjectBase::InitSpineScale);
}

void ObjectBase::OnCreate() {
    if (!m_baseSpineScale) InitSpineScale();
    // Set before the first redraw, since hit points of 0 there would call `Dead`.
    m_currentHp = health;
    if (!healthProgress) return;
    m_bar.Attach(*healthProgress, healthProgress->Owner().Parent()->Child<SpriteRenderer>("hp-progress-white"));
    UpdateHealthProgress(true);
}

void ObjectBase::OnLateUpdate() {
    if (!m_bar.IsAttached() || !m_bar.Bar().IsActiveSelf()) return;
    const Vec2 scale = Owner().LocalScale();
    // Cancels the owner's scale: at (-0.5, 0.5) the bar gets (-2, 2). A scale of 0 has no inverse,
    // so it is skipped.
    if (scale.x != 0 && scale.y != 0) m_bar.Bar().SetLocalScale({1 / scale.x, 1 / scale.y});
}

void ObjectBase::InitSpineScale() {
    if (spine) m_baseSpineScale = spine->Owner().LocalScale();
}

void ObjectBase::Hurt(int damage, bool /*isCritical*/, float knockback) {
    if (isDead()) return;
    // A resistance of 75 percent leaves 2 of a knock-back of 8.
    m_knockback = knockback * (1 - antiKnockback / 100);
    ShowImpact();
    m_currentHp = std::max(0, m_currentHp - damage);

    if (!m_ignoreHit && spine) {
        // Taken once, because a later hit could find "hit" playing and return to that.
        if (!m_hurtTimer) {
            m_lastAnim = spine->Playing().Name();
            m_hurtTimer.emplace();
        }
        Restart(*m_hurtTimer, IHurt());
    }
    // Last, because the redraw may call `Dead`, which can stop the routines started before it.
    if (healthProgress) {
        m_bar.ShowAfterHit(*this);
        UpdateHealthProgress(false);
    }
}

void ObjectBase::Dead() {
    if (MainModel::modePlaying != ModeType::Challenge) return;
    ChallengeController::BoostHealOnKill();
    ChallengeController::UpdateMonstersWave();
}

Routine ObjectBase::IHurt() {
    if (m_lockHurt) co_return;
    // A flag still set means that an earlier reaction was cut off before it resumed, so the object
    // is already slowed.
    if (!m_hurting) DOSlowSpeed();
    Knockback();
    m_hurting = true;
    co_await spine->Play("hit");

    // The looped animation must not replace the one that its death plays.
    if (isDead()) co_return;
    if (m_hurting) DoResumeSpeed();
    m_hurting = false;
    if (!m_lockHurt && !m_lastAnim.empty()) spine->Play(m_lastAnim, kLoop);
}

void ObjectBase::ShowImpact() {
    if (Time::Now() - m_lastTimeSound <= kImpactInterval) return;
    m_lastTimeSound = Time::Now();
    SoundManager::PlaySound3D("weapon_impact_success", 5, false, Position());
    if (m_effectBlood) Destroy(Clone(m_effectBlood, Owner().Parent(), CenterPosition()), kBloodTime);
}

void ObjectBase::UpdateHealthProgress(bool init) {
    m_bar.Redraw(*this, remainHp(), [this] { Dead(); });

    if (init || !spine) return;
    if (auto* flash = spine->Get<HurtFlashEffect>()) flash->Flash();
}

}  // namespace stone
