#include "platform/sdl_audio_device.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "platform/quiet_stderr.h"
#include "platform/sound_decoder.h"
#include "platform/sound_limiter.h"

namespace stone {
namespace {

constexpr int kBufferFrames = 512;
constexpr int kChannelCount = 48;
constexpr int kStopFadeMs = 40;   // a loop that is cut dead clicks
constexpr float kCeiling = 0.9f;  // of full scale

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void SetChannelLevels(int channel, AudioDevice::Levels levels) {
    const auto side = [](float share) { return static_cast<Uint8>(255 * std::min(share, 1.0f)); };
    Mix_Volume(channel, MixerVolume(levels.volume));
    Mix_SetPanning(channel, side(1 - levels.pan), side(1 + levels.pan));
    levels.paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() {
        Mix_AllocateChannels(kChannelCount);
        Mix_SetPostMix(
            [](void* limiter, Uint8* stream, int size) {
                static_cast<SoundLimiter*>(limiter)->Apply(
                    std::span(reinterpret_cast<float*>(stream), size / sizeof(float)));
            },
            &m_limiter);
    }

    ~SdlAudioDevice() override {
        m_music.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Prepare(const AudioClip& clip) override {
        if (!clip.IsStreamed()) m_decoder.Request(clip.path);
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

    struct Channel {
        Voice voice = 0;
        Mix_Chunk chunk{};  ///< Borrows the decoder's samples.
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
            SetChannelLevels(channel, levels);
        }
        playing.levels = levels;
    }

    /// Does nothing while the samples or a channel are lacking; the next frame tries again.
    void Begin(Voice voice, Playing& playing, Levels levels) {
        SoundDecoder::Samples* samples = m_decoder.Request(playing.path);
        if (!samples) return;
        if (samples->empty()) return Fail(playing);

        for (int index = 0; index < kChannelCount; ++index) {
            Channel& channel = m_channels[index];
            if (channel.voice != 0 || Mix_Playing(index)) continue;
            channel = {voice,
                       {.allocated = 0,
                        .abuf = reinterpret_cast<Uint8*>(samples->data()),
                        .alen = static_cast<Uint32>(samples->size() * sizeof(float)),
                        .volume = MIX_MAX_VOLUME}};
            SetChannelLevels(index, levels);
            Mix_PlayChannel(index, &channel.chunk, playing.repeats);
            return;
        }
    }

    void Release(int channel) {
        m_channels[channel].voice = 0;
        if (Mix_Paused(channel) || Mix_FadeOutChannel(channel, kStopFadeMs) == 0) Mix_HaltChannel(channel);
    }

    int ChannelOf(Voice voice) const {
        const auto found = std::ranges::find(m_channels, voice, &Channel::voice);
        return found == m_channels.end() ? -1 : static_cast<int>(found - m_channels.begin());
    }

    static void Fail(Playing& playing) {
        playing.failed = true;
        log::Warning("Cannot play {}", playing.path);
    }

    SoundLimiter m_limiter{kCeiling, SoundDecoder::kRate};
    SoundDecoder m_decoder;
    std::map<Voice, Playing> m_voices;
    std::array<Channel, kChannelCount> m_channels;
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
