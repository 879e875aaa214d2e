#include "platform/sound_limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stone {
namespace {

constexpr float kReleaseSeconds = 0.15f;

}  // namespace

SoundLimiter::SoundLimiter(float ceiling, int rate)
    : m_ceiling(ceiling), m_release(1 - std::exp(-1 / (kReleaseSeconds * float(rate)))) {
    m_wanted.fill(1);
    m_heldRing.fill(1);
}

void SoundLimiter::Apply(std::span<float> samples) {
    // The least gain wanted over the look-ahead, averaged over as long again, is at or under the gain each frame wants
    // by the time that frame leaves the delay.
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const Frame in{samples[i], samples[i + 1]};
        const float peak = std::max(std::abs(in.left), std::abs(in.right));
        m_wanted[m_next] = peak > m_ceiling ? m_ceiling / peak : 1;

        const float least = *std::ranges::min_element(m_wanted);
        m_held = least < m_held ? least : m_held + (least - m_held) * m_release;
        m_heldSum += m_held - m_heldRing[m_next];
        m_heldRing[m_next] = m_held;
        const auto gain = float(m_heldSum / kLookAheadFrames);

        const Frame out = std::exchange(m_delay[m_nextDelayed], in);
        m_nextDelayed = (m_nextDelayed + 1) % m_delay.size();
        samples[i] = std::clamp(out.left * gain, -m_ceiling, m_ceiling);
        samples[i + 1] = std::clamp(out.right * gain, -m_ceiling, m_ceiling);
        m_next = (m_next + 1) % kLookAheadFrames;
    }
}

}  // namespace stone
