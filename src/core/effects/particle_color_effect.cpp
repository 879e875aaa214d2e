/*
 * Tints the particle systems of an object and those below it. One component applies a flat colour,
 * a gradient or a random mix at each enabling, while the other applies its mix once, on creation.
 */
#include "core/effects/particle_color_effect.h"

#include "core/game_records.h"
#include "engine/render/particle_system.h"
#include "engine/scene/schema.h"

namespace stone {

EnumTable<ParticleColorEffect::ColorType> NamesOf(ParticleColorEffect::ColorType) {
    using Type = ParticleColorEffect::ColorType;
    return {{"color", Type::Color}, {"gradient", Type::Gradient}, {"random-color", Type::RandomColor}};
}

void ParticleColorEffect::Describe(Schema<ParticleColorEffect>& schema) {
    schema.Field("m_colorType", &ParticleColorEffect::m_colorType);
    schema.Field("m_startGradient", &ParticleColorEffect::m_startGradient);
    schema.Field("m_startColor", &ParticleColorEffect::m_startColor);
    schema.Field("m_endColor", &ParticleColorEffect::m_endColor);
}

// The mode and the gradient stay as they are, so a new mix changes nothing in gradient mode, and
// in flat mode only its start colour counts.
void ParticleColorEffect::ChangeParticleColor(const ColorMix& mix) {
    m_startColor = mix.startColor;
    m_endColor = mix.endColor;
}

void ParticleColorEffect::UpdateParticleColor() {
    for (ParticleSystem* particles : Owner().GetAllInChildren<ParticleSystem>()) {
        switch (m_colorType) {
            case ColorType::Color: particles->SetStartColor(m_startColor); break;
            case ColorType::Gradient: particles->SetStartGradient(m_startGradient); break;
            case ColorType::RandomColor: particles->SetStartColorBetween(m_endColor, m_startColor); break;
        }
    }
}

void EffectColorParticle::Describe(Schema<EffectColorParticle>& schema) {
    schema.Field("m_color", &EffectColorParticle::m_color);
}

// Particle systems that join the object after this has run keep their own colours.
void EffectColorParticle::OnCreate() {
    for (ParticleSystem* particles : Owner().GetAllInChildren<ParticleSystem>()) {
        particles->SetStartColorBetween(kWhite, m_color);
    }
}

}  // namespace stone
