#pragma once

#include "engine/scene/component.h"

namespace stone {

/// Scales a group that stretches across the screen up on screens taller than 16:9, so that a scene laid out for 16:9
/// still fills them rather than leaving bare bands above and below. Its content keeps its middle `m_width` canvas units
/// on screen, which bounds the scale on narrow screens.
class TallScreenFill : public Component {
public:
    static void Describe(Schema<TallScreenFill>& schema);

private:
    void OnStart() override { Fit(); }
    void OnUpdate() override { Fit(); }
    void Fit();

    float m_width = 1920;
};

}  // namespace stone
