/*
 * Drives one device voice from a source's settings. `Play` only marks the source as playing; the
 * next `Mix` starts the voice, and each `Mix` after that counts time and sends fresh levels,
 * worked out from the volume, the hold and the main camera. `Stop` ends the voice, and runs on a
 * restart, on disabling and at the clip's end.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_hold.h"
#include "engine/base/application.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace stone {
namespace {

/// Beyond its hearing distance a sound carries this many times the way from the view's centre to its corner.
constexpr float kViewReach = 1.3f;
/// The share of the hearing distance within which a sound is at full volume.
constexpr float kFullVolumeShare = 0.5f;
constexpr float kWidestPan = 0.5f;

}  // namespace

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip);
    schema.Field("loop", &AudioSource::loop);
    schema.Field("volume", &AudioSource::volume);
    schema.Field("positioned", &AudioSource::positioned);
    schema.Field("hearingDistance", &AudioSource::hearingDistance).Positive();
    schema.Field("playOnEnable", &AudioSource::playOnEnable);
    schema.Field("ignoreHold", &AudioSource::ignoreHold);
}

void AudioSource::Play() {
    // Drops the old voice, since `Mix` starts one only when there is none.
    Stop();
    m_playing = clip != nullptr;
    m_elapsed = 0;
}

void AudioSource::Stop() {
    if (m_voice && AudioDevice::Exists()) AudioDevice::Get().Stop(*m_voice);
    m_voice.reset();
    m_playing = false;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Mix() {
    if (!m_playing) return;
    if (!clip || (!loop && m_elapsed >= clip->seconds)) return Stop();

    const AudioDevice::Levels levels = CurrentLevels();
    // Held time does not count, so a held clip keeps its remainder. Counting comes before the
    // device check, so a clip ends on time without a device too.
    if (!levels.paused) m_elapsed += Time::RealDelta();
    if (!AudioDevice::Exists()) return;
    if (!m_voice) m_voice = AudioDevice::Get().Start(*clip, loop);
    AudioDevice::Get().Update(*m_voice, levels);
}

AudioDevice::Levels AudioSource::CurrentLevels() const {
    AudioDevice::Levels levels{.volume = Clamp01(volume),
                               .paused = (AudioHold::IsHeld() && !ignoreHold) || Application::Get().IsInBackground()};
    const Camera* listener = positioned ? Camera::Main() : nullptr;
    if (!listener) return levels;

    const Vec2 offset = Position() - listener->Position();
    const Vec2 corner{listener->HalfWidth(), listener->size};
    const float full = hearingDistance * kFullVolumeShare;
    // With a hearing distance of 10 and a view corner 5 away, volume is full up to 5 and zero from
    // 16.5; at 10.75 it is half.
    const float silent = hearingDistance + corner.Length() * kViewReach;
    levels.volume *= Clamp01((silent - offset.Length()) / (silent - full));
    levels.pan = std::clamp(offset.x / corner.x, -1.0f, 1.0f) * kWidestPan;
    return levels;
}

}  // namespace stone
