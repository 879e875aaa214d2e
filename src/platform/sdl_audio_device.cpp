#include "platform/sdl_audio_device.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "platform/effect_mixer.h"
#include "platform/quiet_stderr.h"
#include "platform/sound_decoder.h"
#include "platform/sound_limiter.h"

namespace stone {
namespace {

constexpr int kBufferFrames = 512;
constexpr int kStopFadeFrames = SoundDecoder::kRate / 25;  // 40 ms
// Longer effects are the rare ones, such as jingles and a boss's roar: they are decoded when first played, which makes
// them a few hundredths of a second late that once, rather than held from the start.
constexpr float kPreparedSeconds = 2;
constexpr float kCeiling = 0.9f;  // of full scale

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// Panned by turning the far side down, so that a sound in the middle is heard at its full level on both.
EffectMixer::Gains GainsOf(AudioDevice::Levels levels) {
    return {.left = levels.volume * std::clamp(1 - levels.pan, 0.0f, 1.0f),
            .right = levels.volume * std::clamp(1 + levels.pan, 0.0f, 1.0f),
            .paused = levels.paused};
}

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() {
        // The mixer's own channels would want every effect as float stereo; ours are added after its music.
        Mix_AllocateChannels(0);
        Mix_SetPostMix(
            [](void* device, Uint8* stream, int size) {
                auto& self = *static_cast<SdlAudioDevice*>(device);
                const std::span samples(reinterpret_cast<float*>(stream), size / sizeof(float));
                self.m_effects.MixInto(samples);
                self.m_limiter.Apply(samples);
            },
            this);
    }

    ~SdlAudioDevice() override {
        // The mixer keeps the hook after it is closed, and a device opened later starts playing before it has set its
        // own: that would mix into this one, freed.
        Mix_SetPostMix(nullptr, nullptr);
        m_music.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Prepare(const AudioClip& clip) override {
        if (!clip.IsStreamed() && clip.seconds <= kPreparedSeconds) m_decoder.Request(clip.path);
    }

    Voice Start(const AudioClip& clip, bool loop) override {
        m_voices[++m_lastVoice] = {.path = clip.path, .streamed = clip.IsStreamed(), .repeats = loop ? -1 : 0};
        return m_lastVoice;
    }

    void Update(Voice voice, Levels levels) override {
        Playing& playing = m_voices.at(voice);
        playing.streamed ? UpdateMusic(voice, playing, levels) : UpdateEffect(voice, playing, levels);
    }

    void Stop(Voice voice) override {
        if (voice == m_musicVoice) m_music.reset();
        if (const int channel = ChannelOf(voice); channel >= 0) Release(channel);
        m_voices.erase(voice);
    }

private:
    struct Playing {
        std::string path;
        bool streamed = false;
        int repeats = 0;
        bool failed = false;
        Levels levels{};
    };

    void UpdateMusic(Voice voice, Playing& playing, Levels levels) {
        if (voice < m_musicVoice) return;  // a newer tune has taken over
        Mix_VolumeMusic(MixerVolume(levels.volume));
        if (voice > m_musicVoice) {
            m_musicVoice = voice;
            m_music.reset(Mix_LoadMUS(playing.path.c_str()));
            if (!m_music || Mix_PlayMusic(m_music.get(), playing.repeats) != 0) Fail(playing);
        }
        levels.paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

    void UpdateEffect(Voice voice, Playing& playing, Levels levels) {
        const int channel = ChannelOf(voice);
        // A level may hold any number of loops: only those within earshot take up a channel.
        const bool unheardLoop = playing.repeats != 0 && levels.volume <= 0;
        if (channel < 0) {
            if (!unheardLoop && !levels.paused && !playing.failed) Begin(voice, playing, levels);
        } else if (unheardLoop) {
            Release(channel);
        } else if (levels != playing.levels) {
            m_effects.Set(channel, GainsOf(levels));
        }
        playing.levels = levels;
    }

    /// Does nothing while the samples or a channel are lacking; the next frame tries again.
    void Begin(Voice voice, Playing& playing, Levels levels) {
        const SoundDecoder::Samples* samples = m_decoder.Request(playing.path);
        if (!samples) return;
        if (samples->empty()) return Fail(playing);

        for (int index = 0; index < EffectMixer::kChannelCount; ++index) {
            // A one-shot that has ended keeps its channel until its voice is stopped.
            if (m_channels[index] != 0 || m_effects.Busy(index)) continue;
            m_channels[index] = voice;
            m_effects.Play(index, *samples, playing.repeats != 0, GainsOf(levels));
            return;
        }
    }

    void Release(int channel) {
        m_channels[channel] = 0;
        m_effects.Release(channel);
    }

    int ChannelOf(Voice voice) const {
        const auto found = std::ranges::find(m_channels, voice);
        return found == m_channels.end() ? -1 : static_cast<int>(found - m_channels.begin());
    }

    static void Fail(Playing& playing) {
        playing.failed = true;
        log::Warning("Cannot play {}", playing.path);
    }

    SoundLimiter m_limiter{kCeiling, SoundDecoder::kRate};
    SoundDecoder m_decoder;
    EffectMixer m_effects{kStopFadeFrames};
    std::map<Voice, Playing> m_voices;
    std::array<Voice, EffectMixer::kChannelCount> m_channels{};  ///< The voice that holds each of the effects' channels
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_music{nullptr, Mix_FreeMusic};
    Voice m_musicVoice = 0;
    Voice m_lastVoice = 0;
};

bool OpenMixer() {
    const QuietStderr quiet;
    // No format change is allowed: SDL converts for the hardware, and the mixer stays in floats that cannot clip.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(SoundDecoder::kRate, AUDIO_F32SYS, SoundDecoder::kChannels, kBufferFrames, nullptr, 0) ==
               0;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    if (OpenMixer()) return std::make_unique<SdlAudioDevice>();
    log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace stone
