#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace stone {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kUnlimited = std::numeric_limits<float>::max();

constexpr float Radians(float degrees) {
    return degrees * kPi / 180;
}
constexpr float Degrees(float radians) {
    return radians * 180 / kPi;
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
/// 1 for zero too.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}
inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}
/// The shortest turn from one angle to another, in degrees within [-180, 180].
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

/// Not clamped: `t` outside [0, 1] overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// A point or a direction; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any numbers, so that `{direction, 1}` needs no casts.
    template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X xValue, Y yValue) : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

    static Vec2 FromAngle(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec2{};
    }
    /// Degrees counter-clockwise from the x axis.
    float Angle() const { return Degrees(std::atan2(y, x)); }
    Vec2 Rotated(float degrees) const {
        const Vec2 axis = FromAngle(degrees);
        return {x * axis.x - y * axis.y, x * axis.y + y * axis.x};
    }
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
/// One step of a critically damped spring that takes about `smoothTime` seconds to arrive.
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float deltaTime);

/// An axis-aligned box.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr Vec2 Size() const { return max - min; }
    /// Zero for an empty rectangle.
    constexpr float Area() const { return std::max(max.x - min.x, 0.0f) * std::max(max.y - min.y, 0.0f); }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// The whole of `other` lies in it, edges included.
    constexpr bool Encloses(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
    constexpr bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    constexpr Rect Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A placement: maps local coordinates to those of the enclosing space.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 Direction(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
    constexpr Vec2 Point(Vec2 local) const { return origin + Direction(local); }
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
    constexpr float Determinant() const { return Cross(xAxis, yAxis); }
    constexpr bool operator==(const Affine&) const = default;

    Rect Bounds(const Rect& local) const;
    /// A collapsed placement (scale 0) is undone as a plain move.
    Affine Inverse() const;
};

}  // namespace stone
