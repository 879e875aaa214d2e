/*
 * Lays out a text and draws it at its object's placement. Drawing and bounds both go through
 * `Layout`, which hands over the current fields each time, so changes to them need no notice.
 */
#include "engine/render/text_renderer.h"

#include "engine/scene/schema.h"

namespace stone {

void TextRenderer::Describe(Schema<TextRenderer>& schema) {
    schema.Extends<Renderer>();
    schema.Field("text", &TextRenderer::text);
    schema.Field("size", &TextRenderer::size).Positive();
    schema.Field("width", &TextRenderer::width);
    schema.Field("align", &TextRenderer::align);
    schema.Field("anchor", &TextRenderer::anchor);
    schema.Field("outlineColor", &TextRenderer::outlineColor);
    schema.Field("outlined", &TextRenderer::outlined);
}

void TextRenderer::Draw(DrawList& list) {
    Layout().Draw(
        list, Owner().Placement(),
        {.fill = color, .outline = outlineColor, .outlined = outlined, .visibleCharacters = visibleCharacters});
}

Rect TextRenderer::Bounds() const {
    const Rect& extent = Layout().Extent();
    // Grows the extent by half of `size` on each side: 0.3 units at a size of 0.6.
    return Owner().Placement().Bounds(Rect::Around(extent.Center(), extent.Size() + Vec2{size, size}));
}

const TextLayout& TextRenderer::Layout() const {
    // The area is centred on the object and has no height; its width matters for wrapping, which
    // is off at 0 or less.
    m_layout.Set(text, {.size = size, .align = align, .anchor = anchor, .wrap = width > 0},
                 Rect::Around({}, {width, 0}));
    return m_layout;
}

}  // namespace stone
