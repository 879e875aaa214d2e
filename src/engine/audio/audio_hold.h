#pragma once

namespace stone {

/// While one of these lives, every `AudioSource` but those that `ignoreHold` is paused where it is.
class AudioHold {
public:
    AudioHold() { ++s_count; }
    ~AudioHold() { --s_count; }
    AudioHold(const AudioHold&) = delete;
    AudioHold& operator=(const AudioHold&) = delete;

    static bool IsHeld() { return s_count > 0; }

private:
    static inline int s_count = 0;
};

}  // namespace stone
