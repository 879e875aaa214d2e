/*
 * Draws a picture or plain colour over an object's rectangle and tells the renderer which part of
 * the view it hides. `Area` is the base of it all: drawing, bounds, cover and hit tests start from
 * it, so they agree on where the image is. `Draw` then picks one path by shape, fill and sprite: a
 * hole, a partial turn, tiles, slices or a plain fan. `Cover` has to follow the same choices as
 * `Draw`, since whatever it reports may be left undrawn underneath.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/render/draw_list.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect_transform.h"

namespace stone {

// The parameter's value is unused; its type alone picks the overload.
static EnumTable<Image::Shape> NamesOf(Image::Shape /*shape*/) {
    using enum Image::Shape;
    return {{"stretched", Stretched}, {"fitted", Fitted}, {"tiled", Tiled}, {"hole", Hole}};
}

static EnumTable<Image::Fill> NamesOf(Image::Fill /*fill*/) {
    using enum Image::Fill;
    return {{"right", Right}, {"left", Left},           {"up", Up},
            {"down", Down},   {"clockwise", Clockwise}, {"counter-clockwise", CounterClockwise}};
}

namespace {

constexpr int kHoleSides = 96;
constexpr float kHoleFeather = 2;
constexpr Rect kWhole{{0, 0}, {1, 1}};

Vec2 PointIn(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

Rect PartOf(const Rect& rect, const Rect& fractions) {
    return {PointIn(rect, fractions.min), PointIn(rect, fractions.max)};
}

// Fractions are measured from the lower left corner, so Left and Down move the minimum instead of
// the maximum. Turns get the whole, which is right for them once they are full.
Rect FilledFractions(Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::Right: return {{0, 0}, {amount, 1}};
        case Image::Fill::Left: return {{1 - amount, 0}, {1, 1}};
        case Image::Fill::Up: return {{0, 0}, {1, amount}};
        case Image::Fill::Down: return {{0, 1 - amount}, {1, 1}};
        default: return kWhole;
    }
}

bool IsSliced(const Sprite& sprite) {
    return sprite.slice.left + sprite.slice.right + sprite.slice.top + sprite.slice.bottom > 0;
}

/// Corners shrink in proportion when the area is too low for them; a ribbon's ends follow its height.
float BorderScale(const Sprite& sprite, float height, float detail) {
    const float borders = sprite.slice.top + sprite.slice.bottom;
    // With borders of 40 in all and a height of 20, the scale is at most 0.5, so top and bottom
    // just meet. Without them, a sprite 50 high drawn 100 high has its ends scaled by 2.
    return borders > 0 ? std::min(detail, height / borders) : height / sprite.Size().y;
}

/// Draws a fan around the first of `fractions`, which are points of both the area and the sprite.
void DrawFan(DrawList& list, const Image& image, const Rect& area, std::span<const Vec2> fractions,
             const Paint& paint) {
    // A fan of n points takes n - 2 triangles, so these five serve the largest one, a turn's seven
    // points: centre, start, four corners and end. Four points use the first six indices.
    static constexpr std::array kIndices{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
    std::array<Vertex, 7> vertices;
    const Rect uv = image.sprite ? image.sprite->uv : kWhole;
    for (std::size_t i = 0; i < fractions.size(); ++i) {
        vertices[i] = {PointIn(area, fractions[i]), PointIn(uv, fractions[i]), kWhite};
    }
    list.DrawMesh(image.sprite ? image.sprite->texture : nullptr, std::span(vertices).first(fractions.size()),
                  std::span(kIndices).first(3 * (fractions.size() - 2)), image.Owner().Placement(), paint);
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Extends<Renderer>();
    schema.Field("sprite", &Image::sprite);
    schema.Field("shape", &Image::shape);
    schema.Field("fill", &Image::fill);
    schema.Field("fillAmount", &Image::fillAmount);
    schema.Field("detail", &Image::detail).Positive();
    schema.Field("grey", &Image::grey);
    schema.Field("additive", &Image::additive);
    schema.Field("blocks", &Image::blocks);
}

void Image::OnAuthor() {
    const auto* rect = Get<RectTransform>();
    // A rectangle that stretches or already has a size offset keeps it.
    if (rect && !rect->Stretches() && rect->SizeOffset() == Vec2{}) SetNativeSize();
}

void Image::SetNativeSize() {
    if (auto* rect = Get<RectTransform>(); rect && sprite) rect->SetSize(sprite->Size());
}

void Image::SetSpriteAtNativeSize(const Sprite* picture) {
    sprite = picture;
    SetNativeSize();
}

Rect Image::Area() const {
    const auto* rect = Get<RectTransform>();
    if (!rect) return sprite ? sprite->box : Rect{};
    const Rect area = rect->Area();
    if (shape != Shape::Fitted || !sprite) return area;
    const Vec2 native = sprite->Size();
    // The smaller ratio decides: a 50 x 50 sprite in an area of 200 x 100 gets min(4, 2) = 2 and
    // is drawn 100 x 100, centred.
    return Rect::Around(area.Center(), native * std::min(area.Size().x / native.x, area.Size().y / native.y));
}

bool Image::Covers(Vec2 localPoint) const {
    const Rect area = Area();
    if (shape != Shape::Hole) return area.Contains(localPoint);
    const Vec2 radius = area.Size() / 2;
    const Vec2 offset = localPoint - area.Center();
    // Dividing by the radii turns the ellipse into a unit circle, outside which the colour lies. A
    // hole without width or height leaves colour everywhere, and testing that first avoids
    // dividing by zero.
    return radius.x <= 0 || radius.y <= 0 || Vec2{offset.x / radius.x, offset.y / radius.y}.Length() >= 1;
}

Rect Image::Bounds() const {
    if (shape == Shape::Hole) return {{-kUnlimited, -kUnlimited}, {kUnlimited, kUnlimited}};
    return Owner().Placement().Bounds(Area());
}

void Image::Draw(DrawList& list) {
    if (color.a <= 0) return;
    const Paint paint{.color = color, .grey = grey, .additive = additive};
    const Rect area = Area();
    if (shape == Shape::Hole) return DrawHole(list, area, paint);
    if (fillAmount <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
    // A partial turn is a plain fan, without slices or tiles. At 1 it goes on below, where the
    // fill leaves the area whole.
    if (fillAmount < 1 && (fill == Fill::Clockwise || fill == Fill::CounterClockwise)) {
        return DrawTurn(list, area, paint);
    }

    if (sprite && shape == Shape::Tiled) {
        list.DrawTiled(*sprite, FilledArea(area), detail, Owner().Placement(), paint);
    } else if (sprite && IsSliced(*sprite)) {
        // The scale comes from the height of the whole area, not the filled part, so the borders
        // do not change size as the bar grows.
        list.DrawStretched(*sprite, FilledArea(area), BorderScale(*sprite, area.Size().y, detail), Owner().Placement(),
                           paint);
    } else {
        // The same fractions cut the area and the sprite, so the picture is uncovered, not
        // squeezed: at 0.25 to the right, its left quarter is drawn over the area's left quarter.
        const Rect filled = FilledFractions(fill, Clamp01(fillAmount));
        const std::array corners{filled.min, Vec2{filled.max.x, filled.min.y}, filled.max,
                                 Vec2{filled.min.x, filled.max.y}};
        DrawFan(list, *this, area, corners, paint);
    }
}

Rect Image::Cover(const Rect& view) const {
    // An empty rectangle stands for covering nothing.
    const Rect none{view.min, view.min};
    const Affine placement = Owner().Placement();
    // The answer is an upright box, so a turned image, whose own box is larger than what it
    // paints, must not claim it.
    const bool upright = placement.xAxis.y == 0 && placement.yAxis.x == 0;
    if (!upright || color.a < 1 || additive || fillAmount < 1) return none;
    if (shape == Shape::Hole) return HoleCover(view);
    const Rect area = Area();
    Rect covered = FilledArea(area);
    // A sliced sprite may be opaque in part, and only that part counts. Any other sprite must be
    // opaque as a whole, while plain colour needs no such test.
    if (sprite && IsSliced(*sprite) && shape != Shape::Tiled) {
        const std::optional<Rect> opaque =
            DrawList::StretchedOpaque(*sprite, covered, BorderScale(*sprite, area.Size().y, detail));
        if (!opaque) return none;
        covered = *opaque;
    } else if (sprite && !sprite->opaque) {
        return none;
    }
    // From the very corners that are drawn, so that what is left out under it meets it exactly.
    const Vec2 from = placement.Point(covered.min);
    // Growing the box from one corner to the other keeps its minimum below its maximum when the
    // placement mirrors the image.
    return Rect{from, from}.Including(placement.Point(covered.max));
}

Rect Image::HoleCover(const Rect& view) const {
    // All round the hole's soft edge, and so within the box round it, the colour is opaque. Of the four sides of the
    // box, the one with the most room is told.
    const Rect area = Area();
    if (area.Size().x <= 0 || area.Size().y <= 0) return view;
    const Vec2 feather{kHoleFeather, kHoleFeather};
    const Rect hole = Owner().Placement().Bounds({area.min - feather, area.max + feather});
    const std::array sides{
        Rect{view.min, {std::min(hole.min.x, view.max.x), view.max.y}},
        Rect{{std::max(hole.max.x, view.min.x), view.min.y}, view.max},
        Rect{view.min, {view.max.x, std::min(hole.min.y, view.max.y)}},
        Rect{{view.min.x, std::max(hole.max.y, view.min.y)}, view.max},
    };
    // In a view of 100 x 100 with the hole's box from (60, 40) to (80, 60), left has 6000, right
    // 2000, and below and above 4000 each, so left is told. A hole beyond the view leaves one side
    // equal to the whole view.
    return std::ranges::max(sides, {}, &Rect::Area);
}

Rect Image::FilledArea(const Rect& area) const {
    return PartOf(area, FilledFractions(fill, Clamp01(fillAmount)));
}

void Image::DrawTurn(DrawList& list, const Rect& area, const Paint& paint) const {
    const float way = fill == Fill::Clockwise ? -1 : 1;
    const auto onEdge = [way](float degrees) {
        const Vec2 ray = Vec2::FromAngle(90 + way * degrees);
        // Dividing by the longer component puts the point on the edge of the unit square: 45
        // degrees clockwise from the top gives (1, 1), the upper right corner.
        return Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    const float sweep = 360 * fillAmount;
    std::vector<Vec2> fan{{0.5f, 0.5f}, onEdge(0)};
    for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // The outline bends at each corner passed, so each needs its own point. At 0.4 the sweep
        // is 144 degrees, which takes in 45 and 135. A corner right at the sweep is left to the
        // end point.
        if (corner < sweep) fan.push_back(onEdge(corner));
    }
    fan.push_back(onEdge(sweep));
    DrawFan(list, *this, area, fan, paint);
}

void Image::DrawHole(DrawList& list, const Rect& area, const Paint& paint) const {
    const Vec2 radius = area.Size() / 2;
    const Rect view = Owner().Placement().Inverse().Bounds(list.View());
    // Measured in the object's own units, like the vertices. The centre distance plus half the
    // view's diagonal would reach its farthest corner; the other half leaves room for the flat
    // sides of the outer ring.
    const float beyondView = Distance(area.Center(), view.Center()) + view.Size().Length();
    // An empty hole gets an opaque inner ring, or a soft dot would remain at its centre.
    const Color inner = radius.x > 0 && radius.y > 0 ? kWhite.WithAlpha(0) : kWhite;

    // Three rings: the hole's soft edge, its hard edge, and one outside the view.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int side = 0; side < kHoleSides; ++side) {
        const Vec2 ray = Vec2::FromAngle(360.0f * static_cast<float>(side) / kHoleSides);
        const Vec2 edge = area.Center() + ray * radius;
        vertices.push_back({edge, {}, inner});
        vertices.push_back({edge + ray * kHoleFeather, {}, kWhite});
        vertices.push_back({edge + ray * beyondView, {}, kWhite});
        for (const int ring : {0, 1}) {
            const int here = 3 * side + ring;
            // The last side joins up with the first: for side 95 and ring 0, `here` is 285 and
            // `next` is 0.
            const int next = 3 * ((side + 1) % kHoleSides) + ring;
            indices.insert(indices.end(), {here, here + 1, next + 1, here, next + 1, next});
        }
    }
    list.DrawMesh(nullptr, vertices, indices, Owner().Placement(), paint);
}

Tween tween::Fill(Image& image, float amount, float duration) {
    return To(
        image, [&image] { return image.fillAmount; }, [&image](float value) { image.fillAmount = value; }, amount,
        duration);
}

}  // namespace stone
