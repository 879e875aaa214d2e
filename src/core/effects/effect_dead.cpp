/*
 * A figure's completed animation reaches one virtual handler, which destroys the effect; the death
 * variant raises its callback first, while the effect still exists.
 */
#include "core/effects/effect_dead.h"

#include "engine/animation/figure.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {

void EffectJump::Describe(Schema<EffectJump>& schema) {
    schema.Field("m_spine", &EffectJump::m_spine).Required();
}

void EffectJump::OnCreate() {
    Listen(m_spine->completeEvent, &EffectJump::OnComplete);
}

void EffectJump::OnComplete() {
    Destroy(this);
}

void EffectDead::OnComplete() {
    onComplete();
    EffectJump::OnComplete();
}

}  // namespace stone
