/*
 * Gives two blocks their own answer to damage: one glitters while it lasts and pays coins when it
 * breaks, the other explodes. Both let ObjectBase handle the hit or the death first.
 */
#include "objects/containers/blocks.h"

#include "core/effects/effect_explosion.h"
#include "core/game_constant.h"
#include "engine/physics/shapes.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {

void ObjectBonus::Describe(Schema<ObjectBonus>& schema) {
    schema.Extends<CoinContainer>();
    schema.Field("m_collider", &ObjectBonus::m_collider).Required();
    schema.Field("m_effectBonusCoin", &ObjectBonus::m_effectBonusCoin).Required();
}

void ObjectBonus::Hurt(int damage, bool /*isCritical*/, float knockback) {
    ObjectBase::Hurt(damage, false, knockback);
    // Asked after the base class has taken the damage, so the breaking hit shows no glitter and
    // leaves the scene to the coins.
    if (!isDead()) Clone(m_effectBonusCoin, Owner().Parent(), CenterPosition());
}

void ObjectBonus::Dead() {
    ObjectBase::Dead();
    // The block stops being solid at once, while the coins are still coming out.
    m_collider->SetEnabled(false);
    Start(ICoins(GameConstant::AUDIO_COLLECT_COIN, false));
}

void ObjectExplo::Describe(Schema<ObjectExplo>& schema) {
    schema.Extends<Container>();
    schema.Field("m_damage", &ObjectExplo::m_damage);
    schema.Field("m_exploRange", &ObjectExplo::m_exploRange).Positive();
    schema.Field("m_range", &ObjectExplo::m_range);
}

void ObjectExplo::OnAuthor() {
    if (!m_effectExplo || !m_effectExplo->Get<EffectExplosion>()) Refuse("m_effectExplo needs an EffectExplosion");
    // Overwrites m_range with m_exploRange, so the latter is the one to edit.
    UpdateRange();
}

void ObjectExplo::Dead() {
    ObjectBase::Dead();
    OnExplo();
}

void ObjectExplo::OnTriggerEnter(Collider& other) {
    // Skips Dead, which is what keeps a touch from counting as a kill.
    if (other.HasTag(GameConstant::TAG_PLAYER)) OnExplo();
}

void ObjectExplo::OnExplo() {
    // The first caller gets false and goes on; a second gets true and leaves, so there is one
    // blast.
    if (std::exchange(m_opened, true)) return;  // A touch and the last shot can come in one step.
    Burst().Require<EffectExplosion>().Init(m_damage, m_range);
    Destroy(this);
}

}  // namespace stone
