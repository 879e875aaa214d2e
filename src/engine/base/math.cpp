/*
 * The larger parts of the vector and placement maths: bounded steps, a damped spring and affine
 * transforms.
 */
#include "engine/base/math.h"

namespace stone {

float MoveTowards(float from, float to, float maxStep) {
    // Lands exactly on the target once it is within reach, so it never overshoots: from 0 to -5 by
    // 2 gives -2, -4, -5.
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + (to - from).Normalized() * maxStep;
}

Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the frequency finite when `smoothTime` is zero.
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    // The exact decay rather than an approximation, so for a fixed target two half steps match a
    // whole one, up to rounding.
    const float decay = std::exp(-frequency * deltaTime);
    const Vec2 offset = from - to;
    const Vec2 drift = (velocity + offset * frequency) * deltaTime;
    velocity = (velocity - drift * frequency) * decay;
    return to + (offset + drift) * decay;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
    return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
}

Rect Affine::Bounds(const Rect& local) const {
    const Vec2 size = local.Size();
    // Absolute values add up the reach of both axes: a 4 by 2 box turned by 90 degrees becomes 2
    // by 4.
    return Rect::Around(Point(local.Center()), {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                                                std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    Affine inverse;
    if (std::abs(determinant) > 1e-20f) {
        inverse.xAxis = Vec2{yAxis.y, -xAxis.y} / determinant;
        inverse.yAxis = Vec2{-yAxis.x, xAxis.x} / determinant;
    }
    // Uses the axes inverted above, so it has to come last.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace stone
