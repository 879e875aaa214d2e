#include "objects/doors/object_door_health.h"

#include "core/sound_manager.h"
#include "enemies/object_base.h"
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

void ObjectDoorHealth::Broken(int damage) {
    if (m_damageTaken == _health) return;
    m_damageTaken = std::min(_health, m_damageTaken + damage);
    const bool broken = m_damageTaken == _health;
    SoundManager::PlaySound3D(broken ? "door_wooden_break" : "weapon_impact_success", 5, false, Position());
    if (broken) {
        Dead();
    } else {
        _spine->Play("hit");
        _spine->Queue("dong_idle", kLoop);
    }
    Restart(_hpTimer, IHideHp());
    UpdateHealthProgress();
}

void ObjectDoorHealth::Dead() {
    _collider->SetEnabled(false);
    _spine->Play("pha").OnComplete(this, [this] { SetActive(false); });
}

void ObjectDoorHealth::UpdateHealthProgress() {
    const float oldWidth = _healthProgress->Size().x;
    const float width =
        ObjectBase::MAX_WIDTH_PROGRESS * static_cast<float>(_health - m_damageTaken) / static_cast<float>(_health);
    _healthProgress->SetWidth(width);
    _hpTweener.Kill();
    _hpTweener =
        tween::Value(*this, oldWidth, width, 0.2f, [this](float value) { _healthBlack->SetWidth(value); }).Delay(0.3f);
}

Routine ObjectDoorHealth::IHideHp() {
    Object& bar = *_healthProgress->Owner().Parent();
    bar.SetActive(true);
    co_await Seconds(m_damageTaken == _health ? 0.5f : 1.5f);
    bar.SetActive(false);
}

}  // namespace stone
