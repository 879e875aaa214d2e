#include "engine/physics/convex.h"

#include <box2d/b2_distance.h>

#include "engine/physics/native.h"

namespace stone {

namespace {

constexpr float kTouching = 1e-4f;
/// A sweep stops this short of its target, where the way between the two shapes still has a clear direction.
constexpr float kSweepMargin = 5e-4f;
constexpr int kMaxSweepRounds = 24;

struct Gap {
    float width = 0;
    Vec2 normal;   ///< From the second shape to the first; zero when their hulls overlap.
    Vec2 nearest;  ///< On the second shape.
};

/// Works in coordinates around `a`, which keeps the precision far from the scene's origin.
Gap Measure(const Convex& a, Vec2 shiftOfA, const Convex& b) {
    const Vec2 origin = a.points[0] + shiftOfA;
    std::array<b2Vec2, Convex::kMaxPoints> hullA;
    std::array<b2Vec2, Convex::kMaxPoints> hullB;
    for (int i = 0; i < a.count; ++i) hullA[i] = ToNative(a.points[i] - a.points[0]);
    for (int i = 0; i < b.count; ++i) hullB[i] = ToNative(b.points[i] - origin);

    b2DistanceInput input;
    input.proxyA.Set(hullA.data(), a.count, 0);
    input.proxyB.Set(hullB.data(), b.count, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);

    const Vec2 normal = FromNative(output.pointA - output.pointB).Normalized();
    return {output.distance - a.radius - b.radius, normal, origin + FromNative(output.pointB) + normal * b.radius};
}

float TurnAt(const PointList& outline, std::size_t i) {
    const std::size_t count = outline.size();
    return Cross(outline[i] - outline[(i + count - 1) % count], outline[(i + 1) % count] - outline[i]);
}

bool IsConvex(const PointList& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (TurnAt(outline, i) < 0) return false;
    }
    return true;
}

Convex CornerAt(const PointList& outline, std::size_t i) {
    const std::size_t count = outline.size();
    return {outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
}

/// A corner that can be cut off: it turns left, and holds no other point of the outline.
bool IsEar(const PointList& outline, std::size_t i) {
    if (TurnAt(outline, i) < 0) return false;
    const Convex corner = CornerAt(outline, i);
    const Vec2 a = corner.points[0];
    const Vec2 b = corner.points[1];
    const Vec2 c = corner.points[2];
    return std::ranges::none_of(outline, [&](Vec2 p) {
        return p != a && p != b && p != c && Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 &&
               Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

Convex::Convex(std::span<const Vec2> corners, float rounding)
    : count(std::min(static_cast<int>(corners.size()), kMaxPoints)), radius(rounding) {
    std::copy_n(corners.begin(), count, points.begin());
}

Convex Convex::Box(const Rect& box) {
    return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

Convex Convex::Placed(const Affine& placement) const {
    Convex placed = *this;
    for (int i = 0; i < count; ++i) placed.points[i] = placement.Point(points[i]);
    if (radius > 0) placed.radius *= std::max(placement.xAxis.Length(), placement.yAxis.Length());
    return placed;
}

Rect Convex::Bounds() const {
    Rect bounds{points[0], points[0]};
    for (const Vec2 point : Points()) bounds = bounds.Including(point);
    return {bounds.min - Vec2{radius, radius}, bounds.max + Vec2{radius, radius}};
}

Vec2 Convex::NearestPoint(Vec2 to) const {
    return Measure({to}, {}, *this).nearest;
}

bool Overlap(const Convex& a, const Convex& b) {
    return Measure(a, {}, b).width < kTouching;
}

std::optional<Impact> Sweep(const Convex& moving, Vec2 direction, float distance, const Convex& target) {
    Gap gap = Measure(moving, {}, target);
    if (gap.width < kTouching) return Impact{0, -direction};

    // Each round travels up to the line that separates the two shapes, which can never overshoot.
    float travelled = 0;
    for (int round = 0; round < kMaxSweepRounds; ++round) {
        const float approach = -Dot(gap.normal, direction);
        if (approach <= 0 || gap.width > (distance - travelled) * approach) return std::nullopt;
        const Impact impact{travelled + gap.width / approach, gap.normal};
        travelled += std::max(gap.width - kSweepMargin, 0.0f) / approach;
        gap = Measure(moving, direction * travelled, target);
        if (gap.width < 2 * kSweepMargin) return impact;
    }
    return std::nullopt;
}

float SignedArea(std::span<const Vec2> outline) {
    float doubled = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        doubled += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    }
    return doubled / 2;
}

void Decompose(PointList outline, std::vector<Convex>& pieces) {
    if (outline.size() < 3) return;
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    while (outline.size() > 3 && (outline.size() > Convex::kMaxPoints || !IsConvex(outline))) {
        // An outline that crosses itself may have no ear; it loses its last corner instead.
        std::size_t ear = 0;
        while (ear + 1 < outline.size() && !IsEar(outline, ear)) ++ear;
        pieces.push_back(CornerAt(outline, ear));
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    pieces.emplace_back(outline);
}

}  // namespace stone
