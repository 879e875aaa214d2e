#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace stone {

using PointList = std::vector<Vec2>;

/// The hull of a few points, grown by a radius: a point, circle, segment, capsule or convex polygon.
struct Convex {
    static constexpr int kMaxPoints = 8;

    Convex() = default;
    explicit Convex(std::span<const Vec2> corners, float rounding = 0);
    Convex(std::initializer_list<Vec2> corners, float rounding = 0) : Convex(std::span(corners), rounding) {}
    static Convex Box(const Rect& box);

    std::span<const Vec2> Points() const { return std::span(points).first(count); }
    /// The radius grows by the greater of the two scales.
    Convex Placed(const Affine& placement) const;
    Convex Moved(Vec2 offset) const { return Placed({.origin = offset}); }
    Rect Bounds() const;
    Vec2 NearestPoint(Vec2 to) const;

    std::array<Vec2, kMaxPoints> points;
    int count = 0;
    float radius = 0;
};

struct Impact {
    float distance = 0;  ///< 0 for shapes that overlap from the start.
    Vec2 normal;
};

bool Overlap(const Convex& a, const Convex& b);
/// Where `moving` first touches `target` on its way along a unit direction.
std::optional<Impact> Sweep(const Convex& moving, Vec2 direction, float distance, const Convex& target);

/// Positive for a counter-clockwise outline.
float SignedArea(std::span<const Vec2> outline);
/// Covers a simple polygon of either winding with convex pieces.
void Decompose(PointList outline, std::vector<Convex>& pieces);

}  // namespace stone
