/*
 * Draws a polyline as one piece for each segment: a mitred quad of plain colour, or a strip of
 * repeated sprites. Draw and Bounds both go through PointPlacement, so they agree on whether the
 * points belong to the object or the scene.
 */
#include "engine/render/line_renderer.h"

#include <array>

#include "engine/render/draw_list.h"
#include "engine/scene/schema.h"

namespace stone {
namespace {

/// How many half widths a sharp corner may stick out.
constexpr float kMitreLimit = 2;

Vec2 LeftOf(Vec2 from, Vec2 to) {
    const Vec2 along = (to - from).Normalized();
    return {-along.y, along.x};
}

/// From a corner to the left edge of a band that is two units wide.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 in = LeftOf(before, corner);
    const Vec2 out = LeftOf(corner, after);
    const Vec2 middle = (in + out).Normalized();
    // The bisector is lengthened until it reaches both edges: at a right angle the dot is 0.71 and
    // the length 1.41. Turns sharper than 120 degrees stop at 2.
    return middle / std::max({Dot(middle, in), Dot(middle, out), 1 / kMitreLimit});
}

}  // namespace

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Extends<Renderer>();
    schema.Field("points", &LineRenderer::points);
    schema.Field("sceneSpace", &LineRenderer::sceneSpace);
    schema.Field("loop", &LineRenderer::loop);
    schema.Field("width", &LineRenderer::width).Positive();
    schema.Field("sprite", &LineRenderer::sprite);
    schema.Field("additive", &LineRenderer::additive);
}

void LineRenderer::Draw(DrawList& list) {
    const int count = static_cast<int>(points.size());
    if (count < 2) return;
    // The added count keeps the index before the first point from going negative in a loop. An
    // open line repeats its end points instead.
    const auto point = [&](int i) { return points[loop ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const Paint paint{.color = color, .additive = additive};
    const Affine placement = PointPlacement();

    for (int i = 0; i < (loop ? count : count - 1); ++i) {
        const Vec2 from = point(i);
        const Vec2 to = point(i + 1);
        if (sprite) {
            const Affine along{(to - from).Normalized(), LeftOf(from, to), from};
            // The sprite's height fills the width. Its pattern starts afresh at each segment, and
            // corners are not mitred.
            list.DrawTiled(*sprite, {{0, -width / 2}, {Distance(from, to), width / 2}}, width / sprite->Size().y,
                           placement * along, paint);
            continue;
        }
        // The next segment computes the same mitre for the shared corner, so the two quads meet
        // without a gap or overlap.
        const Vec2 fromSide = Mitre(point(i - 1), from, to) * (width / 2);
        const Vec2 toSide = Mitre(from, to, point(i + 2)) * (width / 2);
        const auto vertex = [](Vec2 position) { return Vertex{position, {}, kWhite}; };
        const std::array quad{vertex(from - fromSide), vertex(to - toSide), vertex(to + toSide),
                              vertex(from + fromSide)};
        list.DrawMesh(nullptr, quad, kQuadIndices, placement, paint);
    }
}

Rect LineRenderer::Bounds() const {
    if (points.empty()) return {};
    Rect bounds{points[0], points[0]};
    for (const Vec2 point : points) bounds = bounds.Including(point);
    // Adds one full width on each side, which is as far as the longest mitre, two half widths, can
    // reach.
    return PointPlacement().Bounds(Rect::Around(bounds.Center(), bounds.Size() + Vec2{width, width} * kMitreLimit));
}

Affine LineRenderer::PointPlacement() const {
    return sceneSpace ? Affine{} : Owner().Placement();
}

}  // namespace stone
