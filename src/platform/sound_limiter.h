#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace stone {

/// Keeps interleaved stereo under a ceiling without clipping it: a gain that looks a few milliseconds ahead comes
/// down smoothly before a peak arrives, and rises slowly once it has passed. The sound comes out that much later.
class SoundLimiter {
public:
    static constexpr std::size_t kLookAheadFrames = 96;

    SoundLimiter(float ceiling, int rate);

    void Apply(std::span<float> samples);

private:
    struct Frame {
        float left = 0, right = 0;
    };

    float m_ceiling;
    float m_release;
    float m_held = 1;  ///< The gain after the release, before the smoothing.
    double m_heldSum = kLookAheadFrames;
    std::size_t m_next = 0;  ///< Into the rings of gains.
    std::size_t m_nextDelayed = 0;
    /// A frame is let out with the gain of the whole look-ahead that began with it.
    std::array<Frame, kLookAheadFrames - 1> m_delay{};
    std::array<float, kLookAheadFrames> m_wanted{};
    std::array<float, kLookAheadFrames> m_heldRing{};
};

}  // namespace stone
