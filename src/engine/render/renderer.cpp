/*
 * Names the fields that all renderers share and makes tweens that read and write a renderer's
 * colour.
 */
#include "engine/render/renderer.h"

#include "engine/scene/schema.h"

namespace stone {

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("color", &Renderer::color);
    schema.Field("order", &Renderer::order);
}

namespace tween {

Tween Fade(Renderer& renderer, float alpha, float duration) {
    return To(
        renderer, [&renderer] { return renderer.color.a; }, [&renderer](float value) { renderer.SetAlpha(value); },
        alpha, duration);
}

// Writes alpha along with the other channels, so a `Fade` running on the same renderer would
// compete with it.
Tween Tint(Renderer& renderer, Color color, float duration) {
    return To(
        renderer, [&renderer] { return renderer.color; }, [&renderer](Color value) { renderer.color = value; }, color,
        duration);
}

}  // namespace tween
}  // namespace stone
