/*
 * Measures a line of points by running distance, so that a fraction of its length can be turned
 * into a place or a direction, and samples smooth curves into such points.
 */
#include "engine/base/measured_path.h"

namespace stone {

MeasuredPath::MeasuredPath(std::vector<Vec2> points) : m_points(std::move(points)), m_distances{0} {
    // Equal neighbours would make segments without length, which have no direction.
    m_points.erase(std::unique(m_points.begin(), m_points.end()), m_points.end());
    for (std::size_t i = 1; i < m_points.size(); ++i)
        m_distances.push_back(Length() + Distance(m_points[i - 1], m_points[i]));
}

std::size_t MeasuredPath::SegmentEnd(float progress) const {
    // The first and last entries are left out of the search, so any progress yields a valid
    // segment. With distances 0, 3, 7 and progress 0.5, the target 3.5 gives index 2, and
    // `PointAt` goes 0.5 into that segment.
    return std::upper_bound(m_distances.begin() + 1, m_distances.end() - 1, progress * Length()) - m_distances.begin();
}

Vec2 MeasuredPath::PointAt(float progress) const {
    if (progress >= 1 || m_points.size() < 2) return m_points.back();
    const std::size_t end = SegmentEnd(progress);
    return MoveTowards(m_points[end - 1], m_points[end], std::max(0.0f, progress * Length() - m_distances[end - 1]));
}

Vec2 MeasuredPath::DirectionAt(float progress) const {
    if (m_points.size() < 2) return {};
    const std::size_t end = SegmentEnd(progress);
    return (m_points[end] - m_points[end - 1]).Normalized();
}

std::vector<Vec2> CurveThrough(const std::vector<Vec2>& stops, bool closed) {
    constexpr int kSamples = 16;
    const int last = static_cast<int>(stops.size()) - 1;
    // A closed curve wraps past the repeated stop: with five stops, -1 reads stop 3 and 5 reads
    // stop 1. An open one reuses its end stops.
    const auto stop = [&](int i) { return stops[closed ? (i + last) % last : std::clamp(i, 0, last)]; };

    std::vector<Vec2> points;
    for (int i = 0; i < last; ++i) {
        const Vec2 span = stop(i + 1) - stop(i);
        const Vec2 leave = (stop(i + 1) - stop(i - 1)) / 2;
        const Vec2 arrive = (stop(i + 2) - stop(i)) / 2;
        // Leaves out t = 1, which the next span adds as its own start; the final stop is added
        // after the loop.
        for (int sample = 0; sample < kSamples; ++sample) {
            const float t = static_cast<float>(sample) / kSamples;
            points.push_back(stop(i) +
                             (leave + (span * 3 - leave * 2 - arrive + (leave + arrive - span * 2) * t) * t) * t);
        }
    }
    points.push_back(stops.back());
    return points;
}

}  // namespace stone
