/*
 * Sets a text within its object's rectangle, draws it and measures it. Drawing, bounds and fitting
 * all go through `Typeset`, which hands the current fields and box to the one layout kept in the
 * label, so none of them depends on another having run first.
 */
#include "engine/ui/label.h"

#include "engine/scene/schema.h"
#include "engine/ui/rect_transform.h"

namespace stone {

void Label::Describe(Schema<Label>& schema) {
    schema.Extends<Renderer>();
    schema.Field("text", &Label::text);
    schema.Field("size", &Label::size).Positive();
    schema.Field("align", &Label::align);
    schema.Field("anchor", &Label::anchor);
    schema.Field("wrap", &Label::wrap);
    schema.Field("shrink", &Label::shrink);
    schema.Field("fit", &Label::fit);
    schema.Field("outlined", &Label::outlined);
    schema.Field("visibleCharacters", &Label::visibleCharacters);
}

const TextLayout& Label::Typeset() const {
    const auto* rect = Get<RectTransform>();
    const Rect box = rect ? rect->Area() : Rect{};
    const bool bounded = box.Size().x > 0;
    // Wrapping and shrinking need a width to work against. A fitted label does not shrink, because
    // its rectangle follows the text instead.
    m_layout.Set(text, {size, align, anchor, wrap && bounded, shrink && bounded && !fit}, box);
    return m_layout;
}

void Label::FitRectangle() const {
    auto* rect = Get<RectTransform>();
    if (!rect) return;
    const Vec2 extent = Typeset().Size();
    // A text of 130 x 50 in a rectangle of 200 x 60 makes it 130 x 60, or 200 x 50 when it wraps.
    const Vec2 fitted = wrap ? Vec2{rect->Size().x, extent.y} : Vec2{extent.x, rect->Size().y};
    // Rounding must not have the text set again in every frame.
    if (Distance(fitted, rect->Size()) > 0.01f) rect->SetSize(fitted);
}

void Label::Draw(DrawList& list) {
    if (color.a <= 0) return;
    Typeset().Draw(
        list, Owner().Placement(),
        {.fill = color, .outline = kOutlinePlum, .outlined = outlined, .visibleCharacters = visibleCharacters});
}

Rect Label::Bounds() const {
    const Rect& extent = Typeset().Extent();
    // Leaves a margin of half the text size on each side, 24 units at size 48.
    return Owner().Placement().Bounds(Rect::Around(extent.Center(), extent.Size() + Vec2{size, size}));
}

}  // namespace stone
