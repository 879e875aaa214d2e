#pragma once

#include "engine/animation/tween.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace stone {

class DrawList;

/// The base of everything that is drawn, while it is enabled on an active object. Lower `order` draws first, and equal
/// orders in tree order.
class Renderer : public Component {
public:
    static void Describe(Schema<Renderer>& schema);

    void SetAlpha(float alpha) { color.a = alpha; }

    virtual void Draw(DrawList& list) = 0;
    /// Scene coordinates, for culling; may be generous.
    virtual Rect Bounds() const = 0;
    /// Part of `view` that `Draw` covers with opaque pixels, for leaving out what is drawn under it; empty when none.
    virtual Rect Cover(const Rect& view) const { return {view.min, view.min}; }
    /// True for a renderer whose `Draw` draws the renderers below it itself, as a canvas does.
    virtual bool DrawsDescendants() const { return false; }

    Color color;
    int order = 0;
};

namespace tween {

// These have the renderer as their target.
Tween Fade(Renderer& renderer, float alpha, float duration);
Tween Tint(Renderer& renderer, Color color, float duration);

}  // namespace tween
}  // namespace stone
