#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace stone {

struct AudioClip;
class AudioSource;

/// One playing sound. Its object goes when a clip that does not loop has ended.
class AudioHelper : public Component {
public:
    static void Describe(Schema<AudioHelper>& schema);

    void Play(const AudioClip* clip, bool loop);
    void Play3D(const AudioClip* clip, float distance, bool loop, Vec2 position);

    AudioSource& Source() const;

private:
    void Begin(const AudioClip* clip, bool loop);
    Routine WaitComplete();

    Ref<AudioSource> m_source;
};

/// Plays all music and effects, and holds the player's two switches. A play gives the sound's object, which belongs to
/// the open scene: keep it in a `Ref` and destroy it to end a loop. A sound that is skipped gives null, as does every
/// sound while there is no service. An unknown name plays nothing.
class SoundManager : public Component {
public:
    static void Describe(Schema<SoundManager>& schema);

    /// Music that is already playing stays: call `StopMusic` first to change it.
    static Object* PlaySound(std::string_view clipName, bool loop = false, bool music = false);
    static Object* PlaySound(const AudioClip* clip, bool loop = false, bool music = false);
    /// `distance` is how far the sound carries.
    static Object* PlaySound3D(std::string_view clipName, float distance, bool loop, Vec2 position);
    static Object* PlaySound3D(const AudioClip* clip, float distance, bool loop, Vec2 position);
    static void StopMusic();

    // Without `save` a mute is temporary, and an unmute goes back to both stored switches.
    static void MuteSound(bool mute, bool save);
    static void MuteMusic(bool mute, bool save);
    static bool IsMusicOn();
    static bool IsSoundOn();

private:
    static const AudioClip* GetClip(std::string_view clipName);

    void OnCreate() override;
    Object& PlayMusic(const AudioClip* clip, bool loop);
    bool IsThrottled(const AudioClip* clip, bool loop) const;
    AudioHelper& NewSound();
    void Switch(bool& on, bool mute, bool save);
    void LoadCache();
    void SaveCache() const;

    static inline Ref<SoundManager> s_api;

    Ref<AudioHelper> m_audioPrefab;
    Ref<AudioSource> m_music;
    std::vector<Ref<AudioSource>> m_sounds;
    bool m_musicOn = true;
    bool m_soundOn = true;
    std::map<std::string, float> m_durationConfig;  ///< The least time between two starts of a clip.
    std::map<std::string, float> m_duration;        ///< When each clip last started, in scaled time.
};

}  // namespace stone
