/*
 * Turns a 64-bit state into integers, fractions and points; equal seeds and equal calls give equal
 * results.
 */
#include "engine/base/random.h"

namespace stone {

std::uint64_t RandomStream::Next() {
    // SplitMix64
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, as `high - low` can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Range(float low, float high) {
    // Keeps 24 bits, which a float holds exactly, so the fraction stays below 1.
    return Lerp(low, high, static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24));
}

Vec2 Random::InUnitCircle() {
    // The root spreads points evenly over the area; without it they would crowd the centre.
    const float radius = std::sqrt(Value());
    return Vec2::FromAngle(Range(0.0f, 360.0f)) * radius;
}

}  // namespace stone
