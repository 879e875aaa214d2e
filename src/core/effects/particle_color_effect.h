#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace stone {

struct ColorMix;

/// Colours the particle systems of its object and below it, whenever it is enabled.
class ParticleColorEffect : public Component {
public:
    enum class ColorType { Color, Gradient, RandomColor };

    static void Describe(Schema<ParticleColorEffect>& schema);

    /// Shows from the next enabling on.
    void ChangeParticleColor(const ColorMix& mix);
    void UpdateParticleColor();

private:
    void OnEnable() override { UpdateParticleColor(); }

    ColorType m_colorType = ColorType::Color;
    std::vector<Color> m_startGradient;
    Color m_startColor;
    Color m_endColor;
};

/// Gives the particles of its object and below it random colours between white and its own.
class EffectColorParticle : public Component {
public:
    static void Describe(Schema<EffectColorParticle>& schema);

private:
    void OnCreate() override;

    Color m_color;
};

}  // namespace stone
