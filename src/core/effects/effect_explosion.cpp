/*
 * Deals a blast's damage on contact, and switches the collider off a short while after the first
 * one.
 */
#include "core/effects/effect_explosion.h"

#include "core/game_constant.h"
#include "enemies/object_base.h"
#include "engine/physics/shapes.h"
#include "engine/scene/schema.h"
#include "level/game_controller.h"

namespace stone {
namespace {

constexpr float kBlastTime = 0.15f;

}  // namespace

void EffectExplosion::Describe(Schema<EffectExplosion>& schema) {
    schema.Field("m_colider", &EffectExplosion::m_colider).Required();
    schema.Field("m_damage", &EffectExplosion::m_damage);
}

void EffectExplosion::Init(int damage, float size) {
    m_explo = {};
    m_damage = damage;
    m_colider->SetRadius(size);
}

void EffectExplosion::OnTriggerEnter(Collider& other) {
    if (other.HasTag(GameConstant::TAG_PLAYER)) {
        GameController::UpdateHealth(-m_damage);
    } else if (auto* monster = other.Get<ObjectBase>(); monster && other.HasTag(GameConstant::TAG_MONSTER)) {
        // A dead monster returns before the timer below, so it neither takes damage nor starts the
        // countdown.
        if (monster->isDead()) return;
        monster->Hurt(m_damage, false, 0);
    }
    // A contact that is neither hero nor monster starts the countdown too. Later contacts find it
    // running and cannot extend the 0.15 seconds.
    if (!m_explo.IsRunning()) m_explo = Start(IDelayExplo(kBlastTime));
}

Routine EffectExplosion::IDelayExplo(float delay) {
    co_await Seconds(delay);
    m_colider->SetEnabled(false);
}

}  // namespace stone
