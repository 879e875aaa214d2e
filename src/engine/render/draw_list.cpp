#include "engine/render/draw_list.h"

#include <array>

#include "engine/render/texture.h"

namespace stone {
namespace {

using Corner = DrawFrame::Corner;
using Channels = std::array<std::uint8_t, 4>;

/// An opaque sprite that covers this share of the view is worth a draw call without blending.
constexpr float kUnblendedShare = 0.2f;
constexpr Rect kWhole{{0, 0}, {1, 1}};

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::min(std::max(channel, 0.0f), 1.0f) * 255 + 0.5f);
}

Vec2 PointIn(const Rect& box, Vec2 fraction) {
    return box.min + box.Size() * fraction;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

Rect BoundsOf(std::span<const Corner> corners) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Corner& corner : corners.subspan(1)) bounds = bounds.Including(corner.position);
    return bounds;
}

Channels Mix(const Channels& from, const Channels& to, float t) {
    Channels mixed{};
    for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] = ToByte(Lerp<float>(from[i], to[i], t) / 255);
    return mixed;
}

/// A convex polygon with room for a quad that all four sides of a box have cut.
struct Polygon {
    void Add(const Corner& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    /// The part where `Dot(position, normal) >= least`.
    Polygon Cut(Vec2 normal, float least) const {
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Corner& from = corners[i];
            const Corner& to = corners[(i + 1) % count];
            const float fromDepth = Dot(from.position, normal) - least;
            const float toDepth = Dot(to.position, normal) - least;
            if (fromDepth >= 0) kept.Add(from);
            if (fromDepth * toDepth >= 0) continue;
            const float t = fromDepth / (fromDepth - toDepth);
            kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Mix(from.tint, to.tint, t),
                      Mix(from.fill, to.fill, t)});
        }
        return kept;
    }

    std::array<Corner, 8> corners;
    std::size_t count = 0;
};

void AddFan(DrawFrame& frame, std::span<const Corner> corners) {
    const auto first = static_cast<std::uint32_t>(frame.corners.size());
    frame.corners.insert(frame.corners.end(), corners.begin(), corners.end());
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        for (const std::uint32_t index : {first, first + i - 1, first + i}) frame.indices.push_back(index);
        frame.batches.back().indexCount += 3;
    }
}

/// Where the three slices begin and end along one axis: in the sprite as fractions, and in the area.
struct Slices {
    Slices(float spriteLength, float lowBorder, float highBorder, float from, float to, float scale)
        : part{0, lowBorder / spriteLength, 1 - highBorder / spriteLength, 1} {
        // Borders that have no room shrink together.
        const float borders = lowBorder + highBorder;
        const float fitted = borders > 0 ? std::min(scale, std::abs(to - from) / borders) * Sign(to - from) : 0;
        area = {from, from + lowBorder * fitted, to - highBorder * fitted, to};
    }

    std::array<float, 4> part;
    std::array<float, 4> area{};
};

}  // namespace

void DrawList::Begin(const Rect& view, float screenHeight, Color background) {
    state = {};
    m_pixelDensity = screenHeight / view.Size().y;
    m_frame.view = view;
    m_frame.background = background;
    m_frame.corners.clear();
    m_frame.indices.clear();
    m_frame.batches.clear();
}

void DrawList::Draw(const Sprite& sprite, const Affine& placement, const Paint& paint) {
    DrawPart(sprite, kWhole, sprite.box, placement, paint);
}

void DrawList::DrawStretched(const Sprite& sprite, const Rect& area, float borderScale, const Affine& placement,
                             const Paint& paint) {
    const Slices x(sprite.Size().x, sprite.slice.left, sprite.slice.right, area.min.x, area.max.x, borderScale);
    const Slices y(sprite.Size().y, sprite.slice.bottom, sprite.slice.top, area.min.y, area.max.y, borderScale);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (x.area[column] == x.area[column + 1] || y.area[row] == y.area[row + 1]) continue;
            DrawPart(sprite, {{x.part[column], y.part[row]}, {x.part[column + 1], y.part[row + 1]}},
                     {{x.area[column], y.area[row]}, {x.area[column + 1], y.area[row + 1]}}, placement, paint);
        }
    }
}

void DrawList::DrawTiled(const Sprite& sprite, const Rect& area, float tileScale, const Affine& placement,
                         const Paint& paint) {
    const Vec2 tile = sprite.Size() * tileScale;
    if (tile.x <= 0 || tile.y <= 0 || placement.Determinant() == 0) return;
    const Rect seen = area.Intersection(placement.Inverse().Bounds(Window()));
    const auto cornerOf = [&](int column, auto row) { return area.min + tile * Vec2{column, row}; };
    const int firstColumn = static_cast<int>((seen.min.x - area.min.x) / tile.x);
    const int firstRow = static_cast<int>((seen.min.y - area.min.y) / tile.y);
    const auto drawBand = [&](int row, float bottom, float top, const Paint& bandPaint) {
        for (int column = firstColumn; cornerOf(column, 0).x < seen.max.x; ++column) {
            const Rect cell = area.Intersection({cornerOf(column, row + bottom), cornerOf(column + 1, row + top)});
            const Vec2 reach = cell.max - cornerOf(column, row);
            if (cell.Size().y > 0)
                DrawPart(sprite, {{0, bottom}, {reach.x / tile.x, reach.y / tile.y}}, cell, placement, bandPaint);
        }
    };
    for (int row = firstRow; cornerOf(0, row).y < seen.max.y; ++row) {
        // The ground under a skyline goes unblended, which also spares the driver all that lies behind it.
        const Rect ground =
            seen.Intersection({{seen.min.x, cornerOf(0, row).y}, {seen.max.x, cornerOf(0, row + sprite.solidShare).y}});
        const float split = ground.Size().y > 0 && IsLarge(placement.Bounds(ground).Size()) ? sprite.solidShare : 0;
        Paint solid = paint;
        solid.opaque = true;
        drawBand(row, split, 1, paint);
        drawBand(row, 0, split, solid);
    }
}

void DrawList::DrawPart(const Sprite& sprite, const Rect& part, const Rect& area, const Affine& placement,
                        const Paint& paint) {
    const float alpha = paint.color.a * state.opacity;
    if (alpha <= 0) return;

    const Corner colored = Colored(kWhite, paint);
    const Vec2 low = PointIn(sprite.uv, part.min);
    const Vec2 high = PointIn(sprite.uv, part.max);
    const auto corner = [&](Vec2 position, Vec2 uv) {
        return Corner{placement.Point(position), uv, colored.tint, colored.fill};
    };
    const std::array quad{corner(area.min, low), corner({area.max.x, area.min.y}, {high.x, low.y}),
                          corner(area.max, high), corner({area.min.x, area.max.y}, {low.x, high.y})};
    const Rect bounds = BoundsOf(quad);
    const Rect window = Window();
    const Vec2 seen = bounds.Intersection(window).Size();
    if (seen.x <= 0 || seen.y <= 0) return;

    const bool joinsOpaque = !m_frame.batches.empty() && m_frame.batches.back().opaque;
    const bool unblended = paint.opaque || (sprite.opaque && (joinsOpaque || IsLarge(seen)));
    BatchFor(sprite.texture, unblended && alpha >= 1 && !paint.additive, paint);
    AddPolygon(quad, state.clip && !Encloses(window, bounds));
}

void DrawList::DrawMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                        const Affine& placement, const Paint& paint) {
    const float alpha = paint.color.a * state.opacity;
    if (indices.empty() || alpha <= 0) return;

    // Plain colour borrows the white spot of the atlas that is being drawn.
    std::optional<Vec2> whiteUv;
    if (const Texture* last = m_frame.batches.empty() ? nullptr : m_frame.batches.back().texture; !texture && last) {
        whiteUv = last->WhiteUv();
        if (whiteUv) texture = last;
    }

    const std::size_t first = m_frame.corners.size();
    const Corner plain = Colored(kWhite, paint);
    for (const Vertex& vertex : vertices) {
        Corner corner = vertex.color == kWhite ? plain : Colored(vertex.color, paint);
        corner.position = placement.Point(vertex.position);
        corner.uv = whiteUv.value_or(vertex.uv);
        m_frame.corners.push_back(corner);
    }
    const Rect bounds = BoundsOf(std::span(m_frame.corners).subspan(first));
    if (!bounds.Overlaps(Window())) return m_frame.corners.resize(first);

    DrawFrame::Batch& batch = BatchFor(texture, paint.opaque && alpha >= 1 && !paint.additive, paint);
    if (!state.clip || Encloses(Window(), bounds)) {
        for (const int index : indices) m_frame.indices.push_back(static_cast<std::uint32_t>(first + index));
        batch.indexCount += static_cast<int>(indices.size());
        return;
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto cornerAt = [&](std::size_t offset) { return m_frame.corners[first + indices[i + offset]]; };
        AddPolygon(std::array{cornerAt(0), cornerAt(1), cornerAt(2)}, true);
    }
}

bool DrawList::IsLarge(Vec2 size) const {
    return size.x * size.y >= kUnblendedShare * View().Size().x * View().Size().y;
}

Corner DrawList::Colored(Color vertexColor, const Paint& paint) const {
    Color color = vertexColor * paint.color;
    const bool grey = paint.grey || state.grey;
    if (grey) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    const float alpha = Clamp01(color.a * state.opacity);
    const Color tint = color * (alpha * (1 - paint.fill));
    const Color fill = paint.fillColor * (alpha * paint.fill);
    return {{},
            {},
            {ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(paint.additive ? 0 : alpha)},
            {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(grey ? 1 : 0)}};
}

DrawFrame::Batch& DrawList::BatchFor(const Texture* texture, bool opaque, const Paint& paint) {
    std::vector<DrawFrame::Batch>& batches = m_frame.batches;
    if (batches.empty() || batches.back().texture != texture || batches.back().opaque != opaque) {
        batches.push_back({texture, static_cast<int>(m_frame.indices.size()), 0, opaque, false});
    }
    batches.back().filled |= paint.grey || state.grey || paint.fill > 0;
    return batches.back();
}

void DrawList::AddPolygon(std::span<const Corner> corners, bool cut) {
    if (!cut) return AddFan(m_frame, corners);
    Polygon polygon;
    for (const Corner& corner : corners) polygon.Add(corner);
    const Rect& clip = *state.clip;
    polygon =
        polygon.Cut({1, 0}, clip.min.x).Cut({-1, 0}, -clip.max.x).Cut({0, 1}, clip.min.y).Cut({0, -1}, -clip.max.y);
    AddFan(m_frame, std::span(polygon.corners).first(polygon.count));
}

}  // namespace stone
