/*
 * Gives a creature its touch damage, its facing and its death. Two ways lead to `Dead`:
 * `ObjectBase` calls it when a redraw finds the health bar empty, and `Perish` calls it for a fall
 * below the level. In both cases the hit points are already 0, so checks of `isDead` hold
 * throughout the death.
 */
#include "enemies/monster.h"

#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/coin_effect.h"

namespace stone {

void Monster::Describe(Schema<Monster>& schema) {
    schema.Extends<ObjectBase>();
    schema.Field("m_healthReduce", &Monster::m_healthReduce);
    schema.Field("m_body", &Monster::m_body);
    schema.Field("m_effectDead", &Monster::m_effectDead);
    schema.Handler("OnBodyTriggerEnter", &Monster::OnBodyTriggerEnter);
}

void Monster::OnCreate() {
    ObjectBase::OnCreate();
    if (m_baseScale == Vec2{}) m_baseScale = Owner().LocalScale();
}

void Monster::OnLateUpdate() {
    ObjectBase::OnLateUpdate();
    if (IsBelowLevel(Position())) Perish();
}

void Monster::OnBodyTriggerEnter(Collider& other) {
    if (Notices(other)) HurtHero(m_healthReduce);
}

void Monster::Face(int direction) const {
    // The sign of the resting scale is dropped first: a base of (-0.5, 0.5) facing right gives
    // (0.5, 0.5).
    const Vec2 scale{std::abs(m_baseScale.x) * static_cast<float>(direction), m_baseScale.y};
    if (scale != Owner().LocalScale()) Owner().SetLocalScale(scale);
}

void Monster::PlaySound(std::string_view clipName) const {
    SoundManager::PlaySound3D(clipName, kFightHearing, false, Position());
}

void Monster::Dead() {
    ObjectBase::Dead();
    PlayDeathCry(Position());
    PayCoins();
    Disarm();
    Burst();
    Vanish();
}

void Monster::Perish() {
    // A fallen monster is still below the level in the next frame, and must not pay its coins
    // twice.
    if (isDead()) return;
    m_currentHp = 0;
    Dead();
}

void Monster::Disarm() {
    if (m_body) m_body->SetActive(false);
}

void Monster::PayCoins() const {
    if (coinEffect) coinEffect->Init(coin, Owner().Parent());
}

void Monster::Burst() const {
    PlayBurstSound(Position());
    ShowEffect(m_effectDead, *this, CenterPosition());
}

void Monster::DestroyAfter(std::string_view animation) {
    Destroy(this, spine->Play(animation).Length());
}

}  // namespace stone
