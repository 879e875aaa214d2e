#pragma once

#include <vector>

#include "engine/base/math.h"

namespace stone {

/// Straight segments, walked at constant pace.
class MeasuredPath {
public:
    /// Needs at least one point.
    explicit MeasuredPath(std::vector<Vec2> points);

    float Length() const { return m_distances.back(); }
    /// `progress` is a fraction of the length, held to [0, 1].
    Vec2 PointAt(float progress) const;
    /// A unit vector; zero on a line without length.
    Vec2 DirectionAt(float progress) const;

private:
    /// The index of the point that ends the segment.
    std::size_t SegmentEnd(float progress) const;

    std::vector<Vec2> m_points;
    std::vector<float> m_distances;
};

/// Points along a Catmull-Rom curve through the stops. A closed curve repeats its first stop at the end.
std::vector<Vec2> CurveThrough(const std::vector<Vec2>& stops, bool closed);

}  // namespace stone
