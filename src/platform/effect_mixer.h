#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <span>

#include "platform/sound_decoder.h"

namespace stone {

/// Plays decoded effects on a fixed set of channels, converting their samples as it adds them into the interleaved
/// float stereo that is about to be heard. The game's thread starts and changes channels, the sound thread mixes them.
class EffectMixer {
public:
    static constexpr int kChannelCount = 48;

    /// Multipliers of the samples, from 0.
    struct Gains {
        float left = 1, right = 1;
        bool paused = false;
    };

    /// `fadeFrames` is how long a released channel takes to fall silent: a loop that is cut dead clicks.
    explicit EffectMixer(int fadeFrames);

    /// A channel stays busy while it plays, is paused or fades out.
    bool Busy(int channel) const;
    /// The samples must last until the channel is no longer busy.
    void Play(int channel, const SoundDecoder::Samples& samples, bool loop, Gains gains);
    void Set(int channel, Gains gains);
    /// Fades the channel out; a paused one is silent already, and is freed at once.
    void Release(int channel);

    /// Adds every channel that plays into `stereo`, which is left unclipped.
    void MixInto(std::span<float> stereo);

private:
    struct Channel {
        const SoundDecoder::Samples* samples = nullptr;  ///< Null while the channel is free.
        std::size_t next = 0;                            ///< The frame that is heard next.
        bool loop = false;
        Gains gains;
        int fadeLeft = -1;  ///< Frames of the fade-out still to be heard; -1 while there is none.
    };

    static void Mix(Channel& channel, std::span<float> stereo, int fadeFrames);

    const int m_fadeFrames;
    mutable std::mutex m_mutex;
    std::array<Channel, kChannelCount> m_channels{};
};

}  // namespace stone
