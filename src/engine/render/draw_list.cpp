/*
 * Builds a DrawFrame from sprites, stretched or tiled areas and meshes, joining them into earlier
 * batches where the painting order allows. Begin empties the frame, the draw calls fill it, and
 * Finish lays the index lists of the batches end to end. Sprites pass through DrawPart and
 * AddQuad, which leaves out what covers hide, to AddSeen. There BatchFor sets `m_batch` before any
 * triangle is added, since the fans mark that batch.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>

#include "engine/render/texture.h"

namespace stone {
namespace {

using Corner = DrawFrame::Corner;
using Channels = std::array<std::uint8_t, 4>;

/// An opaque sprite that covers this share of the view is worth a draw call without blending.
constexpr float kUnblendedShare = 0.2f;
/// A quad is cut round a cover within it when the cover hides this share of the view.
constexpr float kLeastCutShare = 0.01f;
constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr Channels kUntinted{255, 255, 255, 255};

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::min(std::max(channel, 0.0f), 1.0f) * 255 + 0.5f);
}

Vec2 PointIn(const Rect& box, Vec2 fraction) {
    return box.min + box.Size() * fraction;
}

// Needs at least one corner.
Rect BoundsOf(std::span<const Corner> corners) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Corner& corner : corners.subspan(1)) bounds = bounds.Including(corner.position);
    return bounds;
}

// The bytes are mixed in their own range of 0 to 255 and divided once, because ToByte takes 0 to
// 1.
Channels Mix(const Channels& from, const Channels& to, float t) {
    Channels mixed{};
    for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] = ToByte(Lerp<float>(from[i], to[i], t) / 255);
    return mixed;
}

/// A convex polygon with room for a quad that all four sides of a box have cut.
struct Polygon {
    // Cutting a convex polygon along a line adds at most one corner, so a quad ends with no more
    // than 4 + 4 = 8. Corners beyond the room are dropped.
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
            // Only an edge with its ends strictly on both sides gets a new corner. One that lies
            // on the line was kept above and must not be added twice.
            if (fromDepth * toDepth >= 0) continue;
            // Depths of 3 and -1 put the new corner at 3 / 4 of the edge.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Mix(from.tint, to.tint, t),
                      Mix(from.fill, to.fill, t)});
        }
        return kept;
    }

    std::array<Corner, 8> corners;
    std::size_t count = 0;
};

/// Where the three slices begin and end along one axis: in the sprite as fractions, and in the area.
struct Slices {
    Slices(float spriteLength, float lowBorder, float highBorder, float from, float to, float scale)
        : part{0, lowBorder / spriteLength, 1 - highBorder / spriteLength, 1} {
        // Borders that have no room shrink together.
        const float borders = lowBorder + highBorder;
        // Borders of 10 and 10 at scale 1 in an area 12 long get min(1, 12 / 20) = 0.6, so each is
        // 6 long and the middle slice vanishes. The sign lets an area run backwards, which mirrors
        // the sprite.
        fitted = borders > 0 ? std::min(scale, std::abs(to - from) / borders) * Sign(to - from) : 0;
        area = {from, from + lowBorder * fitted, to - highBorder * fitted, to};
    }

    // Four bounds make three slices: slice `i` runs from entry `i` to entry `i + 1`, in `part` as
    // in `area`.
    std::array<float, 4> part;
    std::array<float, 4> area{};
    float fitted;  ///< Area lengths to a sprite pixel within a border
};

}  // namespace

void CoverOrder::Clear() {
    m_covers.clear();
    m_owners.clear();
    m_first = 0;
}

// Owners must be added in rising order, because After stops at the first one beyond its own.
void CoverOrder::Add(int owner, const Rect& cover) {
    if (cover.Area() <= 0) return;
    m_covers.push_back(cover);
    m_owners.push_back(owner);
}

// Gives the covers whose owner is greater than this one: with owners 1, 3, 3, 7, After(3) leaves
// only the last. The start never moves back, so ask with rising owners until Clear. The span views
// `m_covers`, and a later Add may invalidate it.
std::span<const Rect> CoverOrder::After(int owner) {
    while (m_first < m_owners.size() && m_owners[m_first] <= owner) ++m_first;
    return std::span(m_covers).subspan(m_first);
}

void DrawList::Begin(const Rect& view, float screenHeight, Color background) {
    state = {};
    m_pixelDensity = screenHeight / view.Size().y;
    m_frame.view = view;
    m_frame.background = background;
    // This loop counts by the old batches, so it must run before they are cleared. The lists
    // themselves stay, to be filled again without allocating.
    for (std::size_t i = 0; i < m_frame.batches.size(); ++i) m_batchIndices[i].clear();
    m_frame.corners.clear();
    m_frame.indices.clear();
    m_frame.batches.clear();
    m_batchBounds.clear();
    m_covers = {};
}

// A quad may join an earlier batch after later ones have begun, so the indices are kept apart
// until here. Lists of 6 and 12 get the first indices 0 and 6. The joined list is emptied first,
// so a second call gives the same frame.
const DrawFrame& DrawList::Finish() {
    m_frame.indices.clear();
    for (std::size_t i = 0; i < m_frame.batches.size(); ++i) {
        DrawFrame::Batch& batch = m_frame.batches[i];
        const std::vector<std::uint32_t>& indices = m_batchIndices[i];
        batch.firstIndex = static_cast<int>(m_frame.indices.size());
        batch.indexCount = static_cast<int>(indices.size());
        m_frame.indices.insert(m_frame.indices.end(), indices.begin(), indices.end());
    }
    return m_frame;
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
            // A missing border leaves two equal bounds and nothing to draw. Bounds that run
            // backwards differ and are drawn.
            if (x.area[column] == x.area[column + 1] || y.area[row] == y.area[row + 1]) continue;
            DrawPart(sprite, {{x.part[column], y.part[row]}, {x.part[column + 1], y.part[row + 1]}},
                     {{x.area[column], y.area[row]}, {x.area[column + 1], y.area[row + 1]}}, placement, paint);
        }
    }
}

// Uses the same Slices as DrawStretched, so that the result matches what that draws; the two must
// change together.
std::optional<Rect> DrawList::StretchedOpaque(const Sprite& sprite, const Rect& area, float borderScale) {
    if (!sprite.opaqueInside) return std::nullopt;
    const Sprite::Borders& inside = *sprite.opaqueInside;
    const Slices x(sprite.Size().x, sprite.slice.left, sprite.slice.right, area.min.x, area.max.x, borderScale);
    const Slices y(sprite.Size().y, sprite.slice.bottom, sprite.slice.top, area.min.y, area.max.y, borderScale);
    // Within a border, the area goes with the sprite as the border's quad draws it.
    const auto at = [](const Slices& slices, float low, float high) {
        // The insets count sprite pixels and grow by `fitted`: an area from 2 with an inset of 4
        // at 0.5 is opaque from 4 on.
        return std::pair(low == 0 ? slices.area[0] : slices.area[0] + low * slices.fitted,
                         high == 0 ? slices.area[3] : slices.area[3] - high * slices.fitted);
    };
    const auto [left, right] = at(x, inside.left, inside.right);
    const auto [bottom, top] = at(y, inside.bottom, inside.top);
    return Rect{{left, bottom}, {right, top}};
}

void DrawList::DrawTiled(const Sprite& sprite, const Rect& area, float tileScale, const Affine& placement,
                         const Paint& paint) {
    const Vec2 tile = sprite.Size() * tileScale;
    // A tile without size would divide by zero below, and a placement without area has no inverse.
    if (tile.x <= 0 || tile.y <= 0 || placement.Determinant() == 0) return;
    // The window is taken back into the area's own coordinates, so only tiles that may show are
    // visited. Under a rotation this box is larger than what is seen.
    const Rect seen = area.Intersection(placement.Inverse().Bounds(Window()));
    const auto cornerOf = [&](int column, auto row) { return area.min + tile * Vec2{column, row}; };
    // Counts the tiles that lie wholly before the visible part: with tiles 3 wide and 7 to skip,
    // it starts at column 2, which covers 6 to 9.
    const int firstColumn = static_cast<int>((seen.min.x - area.min.x) / tile.x);
    const int firstRow = static_cast<int>((seen.min.y - area.min.y) / tile.y);
    // Draws one row of tiles between two fractions of their height. A band without height draws
    // nothing, which is how a split of 0 or 1 drops one of the two calls below.
    const auto drawBand = [&](int row, float bottom, float top, const Paint& bandPaint) {
        for (int column = firstColumn; cornerOf(column, 0).x < seen.max.x; ++column) {
            const Rect cell = area.Intersection({cornerOf(column, row + bottom), cornerOf(column + 1, row + top)});
            // The area may end within a tile. If 1.5 of a tile 3 wide remains, the part drawn ends
            // at 0.5, so the picture is cut off and not squeezed.
            const Vec2 reach = cell.max - cornerOf(column, row);
            if (cell.Size().y > 0)
                DrawPart(sprite, {{0, bottom}, {reach.x / tile.x, reach.y / tile.y}}, cell, placement, bandPaint);
        }
    };
    for (int row = firstRow; cornerOf(0, row).y < seen.max.y; ++row) {
        // The ground under a skyline goes unblended, which also spares the driver all that lies behind it.
        const Rect ground =
            seen.Intersection({{seen.min.x, cornerOf(0, row).y}, {seen.max.x, cornerOf(0, row + sprite.solidShare).y}});
        // The size is that of the whole visible row, not of a single tile, since its tiles can
        // share a batch.
        const float split = ground.Size().y > 0 && IsLarge(placement.Bounds(ground).Size()) ? sprite.solidShare : 0;
        Paint solid = paint;
        // Only a wish: DrawPart still blends when the paint is faded or additive.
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
    const Quad quad = QuadOf(sprite, part, area, placement, colored);
    const Rect covered = BoundsOf(quad).Intersection(Window());
    const Vec2 seen = covered.Size();
    if (seen.x <= 0 || seen.y <= 0) return;

    // An opaque sprite goes unblended where that costs no draw call, or where it saves the driver much work.
    const bool unblended =
        paint.opaque || (sprite.opaque && (IsLarge(seen) || Joinable(sprite.texture, true, covered)));
    // Without blending alpha would have no effect, so faded and additive paint must blend whatever
    // the sprite is like.
    const bool opaque = unblended && alpha >= 1 && !paint.additive;
    // The last two conditions also keep a part without size out of the division below.
    if (opaque || sprite.ink.empty() || part.Size().x <= 0 || part.Size().y <= 0) {
        return AddQuad(quad, sprite.texture, opaque, paint);
    }

    // Blending a clear pixel leaves what is under it, so only the strips with ink are drawn.
    const Vec2 scale{area.Size().x / part.Size().x, area.Size().y / part.Size().y};
    // Maps a fraction of the sprite to the area, the reverse of choosing `part`: with part 0.5 to
    // 1 on area 10 to 20, 0.75 lands on 15.
    const auto areaAt = [&](Vec2 fraction) { return area.min + (fraction - part.min) * scale; };
    for (const Rect& strip : sprite.ink) {
        // Ink is given for the whole sprite, so a slice or a cut tile takes just its share of each
        // strip.
        const Rect kept = strip.Intersection(part);
        if (kept.Size().x <= 0 || kept.Size().y <= 0) continue;
        AddQuad(QuadOf(sprite, kept, {areaAt(kept.min), areaAt(kept.max)}, placement, colored), sprite.texture, false,
                paint);
    }
}

// The corners go bottom left, bottom right, top right, top left, as the sprite sees them.
// IsUpright and Cropped count on entry 1 lying along x from entry 0, and entry 3 along y.
DrawList::Quad DrawList::QuadOf(const Sprite& sprite, const Rect& part, const Rect& area, const Affine& placement,
                                const Corner& colored) {
    const Vec2 low = PointIn(sprite.uv, part.min);
    const Vec2 high = PointIn(sprite.uv, part.max);
    const auto corner = [&](Vec2 position, Vec2 uv) {
        return Corner{placement.Point(position), uv, colored.tint, colored.fill};
    };
    return {corner(area.min, low), corner({area.max.x, area.min.y}, {high.x, low.y}), corner(area.max, high),
            corner({area.min.x, area.max.y}, {low.x, high.y})};
}

// Covers are upright boxes, so a turned quad cannot be cut by them into upright pieces and is
// drawn whole.
void DrawList::AddQuad(const Quad& quad, const Texture* texture, bool opaque, const Paint& paint) {
    if (m_covers.empty() || !IsUpright(quad)) return AddSeen(quad, texture, opaque, paint);
    AddUncovered(quad, BoundsOf(quad), 0, texture, opaque, paint);
}

// The comparison is exact on purpose: Cropped finds u from x alone and v from y alone. It also
// divides by both side lengths, so neither may be zero.
bool DrawList::IsUpright(const Quad& quad) {
    // Corners go round from the bottom left of the sprite; upright, x and u change along one side, y and v along the
    // next, whichever way the placement mirrors it.
    const Corner& along = quad[1];
    const Corner& across = quad[3];
    return quad[0].position.y == along.position.y && quad[0].uv.y == along.uv.y &&
           quad[0].position.x == across.position.x && quad[0].uv.x == across.uv.x &&
           quad[0].position.x != along.position.x && quad[0].position.y != across.position.y;
}

// Takes the covers one after another from `kept`, the part of `whole` still to be drawn. Pieces go
// on with the cover after the one that made them, as the earlier ones have been dealt with.
void DrawList::AddUncovered(const Quad& whole, Rect kept, std::size_t firstCover, const Texture* texture, bool opaque,
                            const Paint& paint) {
    for (std::size_t i = firstCover; i < m_covers.size(); ++i) {
        const Rect hidden = kept.Intersection(m_covers[i]);
        if (hidden.Size().x <= 0 || hidden.Size().y <= 0) continue;
        // What stays round the covered part: a band below it and one above, each as wide as the quad, and the parts
        // to its left and right.
        std::array<Rect, 4> pieces;
        std::size_t count = 0;
        const auto keep = [&](const Rect& piece) {
            if (piece.Size().x > 0 && piece.Size().y > 0) pieces[count++] = piece;
        };
        // A quad from (0, 0) to (10, 10) under a cover from (4, 0) to (6, 10) has no band below or
        // above, which leaves two pieces: x from 0 to 4 and from 6 to 10.
        keep({kept.min, {kept.max.x, hidden.min.y}});
        keep({{kept.min.x, hidden.max.y}, kept.max});
        keep({{kept.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}});
        keep({{hidden.max.x, hidden.min.y}, {kept.max.x, hidden.max.y}});
        // The cover hides all that was left, so nothing is drawn.
        if (count == 0) return;
        // A single piece is still one quad, so shrinking to it costs nothing, however small the
        // hidden part.
        if (count == 1) {
            kept = pieces[0];
            continue;
        }
        // Cutting a quad up pays only where it spares the driver many pixels.
        if (hidden.Area() < kLeastCutShare * View().Area()) continue;
        for (const Rect& piece : std::span(pieces).first(count)) {
            AddUncovered(whole, piece, i + 1, texture, opaque, paint);
        }
        // The calls above have drawn all the pieces; going on would draw `kept` once more.
        return;
    }
    AddSeen(Cropped(whole, kept), texture, opaque, paint);
}

DrawList::Quad DrawList::Cropped(const Quad& whole, const Rect& kept) {
    // Corners that stay keep their very coordinates, so that what shows is painted exactly as before; the rest are
    // found from the whole quad, so that pieces of it meet without a seam.
    const auto remap = [](float value, float from, float to, float uvFrom, float uvTo) {
        // With x from 0 to 10 and u from 0.2 to 0.6, a cut at 5 gives 0.4. The differences keep
        // their signs, so mirrored quads come out right too.
        return uvFrom + (value - from) / (to - from) * (uvTo - uvFrom);
    };
    Quad quad = whole;
    for (Corner& corner : quad) {
        // Clamping moves corners outside `kept` onto its edge and needs no knowledge of which
        // corner is which, so mirroring does not matter.
        const Vec2 moved{std::clamp(corner.position.x, kept.min.x, kept.max.x),
                         std::clamp(corner.position.y, kept.min.y, kept.max.y)};
        if (moved.x != corner.position.x) {
            corner.uv.x = remap(moved.x, whole[0].position.x, whole[1].position.x, whole[0].uv.x, whole[1].uv.x);
        }
        if (moved.y != corner.position.y) {
            corner.uv.y = remap(moved.y, whole[0].position.y, whole[3].position.y, whole[0].uv.y, whole[3].uv.y);
        }
        corner.position = moved;
    }
    return quad;
}

void DrawList::AddSeen(const Quad& quad, const Texture* texture, bool opaque, const Paint& paint) {
    const Rect bounds = BoundsOf(quad);
    const Rect window = Window();
    const Rect covered = bounds.Intersection(window);
    if (covered.Size().x <= 0 || covered.Size().y <= 0) return;
    // The batch grows by the visible part alone, so that what lies off screen does not stand in
    // the way of joining.
    BatchFor(texture, opaque, paint, covered);
    AddPolygon(quad, state.clip && !window.Encloses(bounds));
}

void DrawList::DrawMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                        const Affine& placement, const Paint& paint) {
    const float alpha = paint.color.a * state.opacity;
    if (indices.empty() || vertices.empty() || alpha <= 0) return;

    // Scratch space that keeps its memory from one mesh to the next.
    std::vector<Vec2>& positions = m_positions;
    positions.resize(vertices.size());
    std::ranges::transform(vertices, positions.begin(),
                           [&](const Vertex& vertex) { return placement.Point(vertex.position); });
    Rect bounds{positions[0], positions[0]};
    for (const Vec2 position : positions) bounds = bounds.Including(position);
    const Rect window = Window();
    if (!bounds.Overlaps(window)) return;
    const Rect covered = bounds.Intersection(window);
    const bool opaque = paint.opaque && alpha >= 1 && !paint.additive;

    // Plain colour borrows the white spot of an atlas that is being drawn, unless there is much of it: a driver that
    // rasterises in software fills plain colour many times faster than it samples a texture.
    std::optional<Vec2> whiteUv;
    if (!texture && !IsLarge(covered.Size())) {
        // Tries the newest batch, then the one used last. Before the first batch `size() - 1`
        // wraps round to a huge number, and the check below turns it down along with an `m_batch`
        // left from a longer frame.
        for (const std::size_t last : {m_frame.batches.size() - 1, m_batch}) {
            const Texture* page = last < m_frame.batches.size() ? m_frame.batches[last].texture : nullptr;
            // The borrowed page must be joinable, or the mesh would need a batch of its own
            // anyway.
            if (page && page->WhiteUv() && Joinable(page, opaque, covered)) {
                whiteUv = page->WhiteUv();
                texture = page;
                break;
            }
        }
    }

    const Corner plain = Colored(kWhite, paint);
    // A quad of one colour may be left out under a cover, as sprites are.
    const bool oneColour =
        std::ranges::all_of(vertices, [&](const Vertex& vertex) { return vertex.color == vertices[0].color; });
    if (oneColour && std::ranges::equal(indices, kQuadIndices)) {
        const Corner colored = Colored(vertices[0].color, paint);
        Quad quad;
        for (std::size_t i = 0; i < quad.size(); ++i) {
            // With a borrowed white spot all four uv are equal, and cropping leaves them so.
            quad[i] = {positions[i], whiteUv.value_or(vertices[i].uv), colored.tint, colored.fill};
        }
        return AddQuad(quad, texture, opaque, paint);
    }

    // The mesh counts its indices from its own first vertex, while all batches share one list of
    // corners: after 100 corners, index 2 becomes 102.
    const auto first = static_cast<std::uint32_t>(m_frame.corners.size());
    bool tinted = false;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& vertex = vertices[i];
        Corner corner = vertex.color == kWhite ? plain : Colored(vertex.color, paint);
        corner.position = positions[i];
        corner.uv = whiteUv.value_or(vertex.uv);
        tinted |= corner.tint != kUntinted;
        m_frame.corners.push_back(corner);
    }

    BatchFor(texture, opaque, paint, covered);
    // BatchFor may have joined an older batch, so the flag is added to and not overwritten.
    m_frame.batches[m_batch].tinted |= tinted;
    // Nothing needs cutting, so triangles can go on sharing corners.
    if (!state.clip || window.Encloses(bounds)) {
        for (const int index : indices) AddIndex(first + index);
        return;
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Returns a copy, because AddPolygon appends to the very vector that is read here and may
        // move it.
        const auto cornerAt = [&](std::size_t offset) { return m_frame.corners[first + indices[i + offset]]; };
        AddPolygon(std::array{cornerAt(0), cornerAt(1), cornerAt(2)}, true);
    }
}

bool DrawList::IsLarge(Vec2 size) const {
    return size.x * size.y >= kUnblendedShare * View().Size().x * View().Size().y;
}

// Splits the paint between tint and fill, both premultiplied: alpha 0.8 with a fill of 0.25 scales
// the colour by 0.6 and the fill colour by 0.2. Additive paint writes alpha 0, so what is behind
// is not dimmed. Grey is applied to the colour here and asked for the texel by the last byte; the
// fill colour keeps its hue.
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

// Looks back from the newest batch for one with the same texture and blending. Joining it paints
// before all batches after it, so the search ends at the first other batch that overlaps: a quad
// joins batch 0 past batch 1 only if it lies clear of batch 1.
std::optional<std::size_t> DrawList::Joinable(const Texture* texture, bool opaque, const Rect& bounds) const {
    for (std::size_t i = m_batchBounds.size(); i-- > 0;) {
        const DrawFrame::Batch& batch = m_frame.batches[i];
        // Tested before the overlap, as a quad may lie over others of its own batch: they are
        // painted in the order of their indices.
        if (batch.texture == texture && batch.opaque == opaque) return i;
        if (m_batchBounds[i].Overlaps(bounds)) break;
    }
    return std::nullopt;
}

void DrawList::BatchFor(const Texture* texture, bool opaque, const Paint& paint, const Rect& bounds) {
    if (const std::optional<std::size_t> joinable = Joinable(texture, opaque, bounds)) {
        m_batch = *joinable;
        // One box stands for the whole batch, gaps included. An overlap with a gap can cost a
        // batch but does not upset the order.
        m_batchBounds[m_batch] = m_batchBounds[m_batch].Including(bounds.min).Including(bounds.max);
    } else {
        m_batch = m_frame.batches.size();
        m_frame.batches.push_back({texture, 0, 0, opaque, false, false});
        m_batchBounds.push_back(bounds);
        // Begin keeps the lists of earlier frames, so a new one is needed only when a frame has
        // more batches than there are lists.
        if (m_batchIndices.size() <= m_batch) m_batchIndices.emplace_back();
    }
    // Grey counts as filled because it travels in the alpha of `fill`.
    m_frame.batches[m_batch].filled |= paint.grey || state.grey || paint.fill > 0;
}

// `cut` demands that `state.clip` is set.
void DrawList::AddPolygon(std::span<const Corner> corners, bool cut) {
    if (!cut) return AddFan(corners);
    Polygon polygon;
    for (const Corner& corner : corners) polygon.Add(corner);
    const Rect& clip = *state.clip;
    // Each cut keeps the side where the product is large enough, so the upper limits are negated:
    // x <= 5 becomes -x >= -5.
    polygon =
        polygon.Cut({1, 0}, clip.min.x).Cut({-1, 0}, -clip.max.x).Cut({0, 1}, clip.min.y).Cut({0, -1}, -clip.max.y);
    // A polygon that was cut away entirely has no corners, and its fan adds nothing.
    AddFan(std::span(polygon.corners).first(polygon.count));
}

// All triangles start at the first corner, which is right for convex polygons only: five corners
// give 0 1 2, 0 2 3 and 0 3 4. Fewer than three give none.
void DrawList::AddFan(std::span<const Corner> corners) {
    const auto first = static_cast<std::uint32_t>(m_frame.corners.size());
    m_frame.corners.insert(m_frame.corners.end(), corners.begin(), corners.end());
    m_frame.batches[m_batch].tinted |=
        std::ranges::any_of(corners, [](const Corner& corner) { return corner.tint != kUntinted; });
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        for (const std::uint32_t index : {first, first + i - 1, first + i}) AddIndex(index);
    }
}

}  // namespace stone
