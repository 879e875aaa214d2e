/*
 * Takes damage for a barricade, shows what is left on a floating bar and opens the way once the
 * health is used up. Broken adds the damage, and UpdateHealthProgress passes the bar both the
 * remaining share and the callback that leads to Dead.
 */
#include "objects/doors/object_door_health.h"

#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace stone {

void ObjectDoorHealth::Describe(Schema<ObjectDoorHealth>& schema) {
    schema.Field("_health", &ObjectDoorHealth::_health).Positive();
    schema.Field("_healthProgress", &ObjectDoorHealth::_healthProgress).Required();
    schema.Field("_healthBlack", &ObjectDoorHealth::_healthBlack).Required();
    schema.Field("_spine", &ObjectDoorHealth::_spine).Required();
    schema.Field("_collider", &ObjectDoorHealth::_collider).Required();
}

void ObjectDoorHealth::OnStart() {
    m_bar.Attach(*_healthProgress, *_healthBlack);
    UpdateHealthProgress();
}

void ObjectDoorHealth::Broken(int damage) {
    // Hits after the last one are ignored, so the break does not sound again.
    if (m_damageTaken == _health) return;
    // Capped at full health, so that the equality tests hold: with 90 of 100 taken, a hit of 25
    // gives 100.
    m_damageTaken = std::min(_health, m_damageTaken + damage);
    const bool broken = m_damageTaken == _health;
    SoundManager::PlaySound3D(broken ? "door_wooden_break" : "weapon_impact_success", 5, false, Position());
    if (!broken) {
        _spine->Play("hit");
        _spine->Queue("dong_idle", kLoop);
    }
    m_bar.ShowAfterHit(*this);
    UpdateHealthProgress();
}

void ObjectDoorHealth::Dead() {
    // The way is free as soon as the breaking starts, not when its animation ends.
    _collider->SetEnabled(false);
    _spine->Play("pha").OnComplete(this, [this] { SetActive(false); });
}

void ObjectDoorHealth::UpdateHealthProgress() {
    m_bar.Redraw(*this, static_cast<float>(_health - m_damageTaken) / static_cast<float>(_health), [this] { Dead(); });
}

}  // namespace stone
