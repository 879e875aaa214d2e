/*
 * Chains a move and a fade by delaying the fade for the length of the move. FloatUpTo converts a
 * height into a rise: from 3 to 5 is 2.
 */
#include "level/floating_text.h"

#include "engine/render/text_renderer.h"
#include "engine/scene/world.h"

namespace stone {
namespace {

constexpr float kRiseTime = 0.5f;
constexpr float kFadeTime = 0.5f;

}  // namespace

void FloatAway(TextRenderer& text, Vec2 rise) {
    tween::Move(text, text.Position() + rise, kRiseTime);
    tween::Fade(text, 0, kFadeTime).Delay(kRiseTime).OnComplete(&text, [&text] { Destroy(text); });
}

void FloatUpTo(TextRenderer& text, float height) {
    FloatAway(text, {0, height - text.Position().y});
}

}  // namespace stone
