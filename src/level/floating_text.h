#pragma once

#include "engine/base/math.h"

namespace stone {

class TextRenderer;

/// Moves a text by `rise` in half a second, fades it out in another, and then destroys its object.
void FloatAway(TextRenderer& text, Vec2 rise);
/// The same, rising to `height` in the level.
void FloatUpTo(TextRenderer& text, float height);

}  // namespace stone
