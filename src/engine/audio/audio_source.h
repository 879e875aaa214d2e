#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace stone {

/// Plays a clip, in real time, until it ends or the source is switched off.
/// The device hears of it in the late hook, so a volume set just after `Play` holds from the first sample.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    /// Starts `clip` from its beginning. Without a clip nothing plays.
    void Play();
    void Stop();
    /// Follows from the clip's length and the frame clock alone. A held source is still playing.
    bool IsPlaying() const { return m_playing; }
    /// Once a frame: the late hook does it, and the engine while it holds the game.
    void Mix();

    const AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1;
    /// Heard from its object's place by the main camera, rather than the same everywhere.
    bool positioned = false;
    /// How far a positioned sound carries. The view is added to it: what is on screen is always heard.
    float hearingDistance = 10;
    bool playOnEnable = false;
    bool ignoreHold = false;  ///< See `AudioHold`. Out of sight every source is held all the same.

private:
    void OnEnable() override;
    void OnLateUpdate() override { Mix(); }
    void OnDisable() override;

    AudioDevice::Levels CurrentLevels() const;

    std::optional<AudioDevice::Voice> m_voice;
    float m_elapsed = 0;
    bool m_playing = false;
};

}  // namespace stone
