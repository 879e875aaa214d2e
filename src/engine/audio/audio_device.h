#pragma once

#include <cstdint>

#include "engine/base/current.h"

namespace stone {

struct AudioClip;

/// The machine's sound output. It tells the game nothing, so the game runs the same with one and without.
/// No operation waits for a file to be decoded.
class AudioDevice : public Current<AudioDevice> {
public:
    /// One playing of a clip; never reused.
    using Voice = std::uint64_t;

    struct Levels {
        bool operator==(const Levels&) const = default;

        float volume = 1;  ///< 0 to 1
        float pan = 0;     ///< -1 (left) to 1 (right)
        bool paused = false;
    };

    virtual ~AudioDevice() = default;

    /// Announces a clip that will be played.
    virtual void Prepare(const AudioClip& clip) = 0;
    /// A voice is first heard with its first `Update`. Each one must be stopped, even when its clip has ended.
    virtual Voice Start(const AudioClip& clip, bool loop) = 0;
    /// Called every frame for every voice.
    virtual void Update(Voice voice, Levels levels) = 0;
    virtual void Stop(Voice voice) = 0;
};

}  // namespace stone
