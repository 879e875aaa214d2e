/*
 * Mixes clips into a stereo buffer, with one mutex over all channels. MixInto holds it for the
 * whole pass, so once Busy returns false no mix is still reading that channel's samples.
 */
#include "platform/effect_mixer.h"

namespace stone {

EffectMixer::EffectMixer(int fadeFrames) : m_fadeFrames(fadeFrames) {}

bool EffectMixer::Busy(int channel) const {
    const std::lock_guard lock(m_mutex);
    return m_channels.at(channel).samples != nullptr;
}

void EffectMixer::Play(int channel, const SoundDecoder::Samples& samples, bool loop, Gains gains) {
    const std::lock_guard lock(m_mutex);
    // Replaces the whole state, so the clip starts at its first frame and an earlier fade is
    // forgotten.
    m_channels.at(channel) = {.samples = &samples, .loop = loop, .gains = gains};
}

void EffectMixer::Set(int channel, Gains gains) {
    const std::lock_guard lock(m_mutex);
    m_channels.at(channel).gains = gains;
}

void EffectMixer::Release(int channel) {
    const std::lock_guard lock(m_mutex);
    Channel& released = m_channels.at(channel);
    // MixInto skips paused channels, so a fade would never advance and the channel would stay
    // busy.
    if (released.gains.paused || m_fadeFrames <= 0) {
        released = {};
    } else if (released.samples && released.fadeLeft < 0) {
        // Only set when no fade runs, so a second release does not start it over.
        released.fadeLeft = m_fadeFrames;
    }
}

void EffectMixer::MixInto(std::span<float> stereo) {
    const std::lock_guard lock(m_mutex);
    for (Channel& channel : m_channels) {
        if (channel.samples && !channel.gains.paused) Mix(channel, stereo, m_fadeFrames);
    }
}

void EffectMixer::Mix(Channel& channel, std::span<float> stereo, int fadeFrames) {
    const SoundDecoder::Samples& samples = *channel.samples;
    const std::size_t frames = samples.Frames();
    const std::size_t right = samples.channels > 1 ? 1 : 0;  // a mono clip is heard alike on both sides
    const float left = channel.gains.left / SoundDecoder::Samples::kFullScale;
    const float rightGain = channel.gains.right / SoundDecoder::Samples::kFullScale;
    for (std::size_t out = 0; out + 1 < stereo.size(); out += 2) {
        if (channel.next >= frames) {
            // An empty clip is freed even when it loops, as it has no frame to go back to.
            if (!channel.loop || frames == 0) return void(channel = {});
            channel.next = 0;
        }
        float fade = 1;
        if (channel.fadeLeft >= 0) {
            if (channel.fadeLeft == 0) return void(channel = {});
            // With 4 fade frames the factors are 1, 0.75, 0.5 and 0.25, and then the channel is
            // freed.
            fade = float(channel.fadeLeft--) / float(fadeFrames);
        }
        const std::int16_t* frame = &samples.data[channel.next++ * samples.channels];
        stereo[out] += float(frame[0]) * left * fade;
        stereo[out + 1] += float(frame[right]) * rightGain * fade;
    }
    // Frees a channel whose fade ended exactly with the buffer, which would otherwise stay busy
    // until the next mix.
    if (channel.fadeLeft == 0) channel = {};
}

}  // namespace stone
