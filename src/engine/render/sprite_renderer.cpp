/*
 * Draws one sprite at its object's placement, in one of three modes. An optional size in local
 * units becomes a scale per art pixel, and that scale gives both the simple drawing and the area
 * that is sliced, tiled or culled. Flipping is part of the placement, so drawing and bounds agree
 * on it.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/schema.h"

namespace stone {

EnumTable<SpriteRenderer::Mode> NamesOf(SpriteRenderer::Mode) {
    using enum SpriteRenderer::Mode;
    return {{"simple", Simple}, {"sliced", Sliced}, {"tiled", Tiled}};
}

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Extends<Renderer>();
    schema.Field("sprite", &SpriteRenderer::sprite);
    schema.Field("mode", &SpriteRenderer::mode);
    schema.Field("size", &SpriteRenderer::m_size);
    schema.Field("flipX", &SpriteRenderer::flipX);
    schema.Field("flipY", &SpriteRenderer::flipY);
    schema.Field("additive", &SpriteRenderer::additive);
    schema.Field("fill", &SpriteRenderer::fill);
    schema.Field("fillColor", &SpriteRenderer::fillColor);
}

// A size that was set counts even without a sprite; with neither, the size is zero.
Vec2 SpriteRenderer::Size() const {
    if (m_size) return *m_size;
    return sprite ? sprite->Size() / kPixelsPerUnit : Vec2{};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    const Paint paint{.color = color, .fill = fill, .fillColor = fillColor, .additive = additive};
    const Affine placement = FlippedPlacement();
    switch (mode) {
        case Mode::Simple: {
            // `Draw` takes the sprite in art pixels, so the scale to local units goes in before
            // the object's own placement.
            const Vec2 stretch = Stretch();
            return list.Draw(*sprite, placement * Affine{{stretch.x, 0}, {0, stretch.y}, {}}, paint);
        }
        case Mode::Sliced: return list.DrawStretched(*sprite, Area(), 1 / kPixelsPerUnit, placement, paint);
        case Mode::Tiled: return list.DrawTiled(*sprite, Area(), 1 / kPixelsPerUnit, placement, paint);
    }
}

Rect SpriteRenderer::Bounds() const {
    return FlippedPlacement().Bounds(Area());
}

// Needs a sprite once a size is set, so its callers check for one first. A size 4 wide on a sprite
// 200 pixels wide gives 0.02 units a pixel.
Vec2 SpriteRenderer::Stretch() const {
    if (!m_size) return {1 / kPixelsPerUnit, 1 / kPixelsPerUnit};
    return {m_size->x / sprite->Size().x, m_size->y / sprite->Size().y};
}

Rect SpriteRenderer::Area() const {
    if (!sprite) return {};
    const Vec2 stretch = Stretch();
    // Scaling both corners keeps the pivot at the origin: at 0.02, a box from -50 to 150 becomes
    // -1 to 3.
    return {sprite->box.min * stretch, sprite->box.max * stretch};
}

// Negating an axis while keeping the origin mirrors the picture about its pivot, not about its
// middle.
Affine SpriteRenderer::FlippedPlacement() const {
    const Affine& placement = Owner().Placement();
    return {flipX ? -placement.xAxis : placement.xAxis, flipY ? -placement.yAxis : placement.yAxis, placement.origin};
}

}  // namespace stone
