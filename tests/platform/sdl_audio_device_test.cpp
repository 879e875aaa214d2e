#include "platform/sdl_audio_device.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <tuple>
#include <vector>

#include <SDL.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "packer/sound/studio.h"
#include "support/engine_test.h"

namespace stone {
namespace {

/// The real mixer, playing into a file.
class SoundOutput : public EngineTest {
protected:
    SoundOutput() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        SDL_setenv("SDL_DISKAUDIOFILE", m_output.c_str(), 1);
    }
    ~SoundOutput() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    static const AudioClip& Clip(const char* name) { return *Assets::Get().Find<AudioClip>(name); }

    /// Keeps the voice at those levels until the latest tenth of a second is audible, or silent.
    bool Becomes(bool audible, AudioDevice::Voice voice = 0, AudioDevice::Levels levels = {}) const {
        constexpr std::size_t kLatest = packer::Waveform::kRate / 10 * 2;
        for (int attempt = 0; attempt < 1000; ++attempt) {
            if (voice != 0) AudioDevice::Get().Update(voice, levels);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            packer::Waveform heard = packer::Waveform::ReadRaw(m_output, 2);
            if (heard.samples.size() < kLatest) continue;
            heard.samples.erase(heard.samples.begin(), heard.samples.end() - kLatest);
            if ((heard.Peak() > 0.01f) == audible) return true;
        }
        return false;
    }

    packer::Studio m_folder;
    std::filesystem::path m_output = m_folder.File("output.raw");
};

TEST_F(SoundOutput, EffectsAndMusicPlayPauseMuteAndStop) {
    const auto device = OpenAudioDevice();
    ASSERT_TRUE(device);
    // A short effect, a long one that is decoded only once it is played, and a tune.
    for (const char* name : {"object-elevator", "victory", "music_boss"}) {
        SCOPED_TRACE(name);
        const auto voice = device->Start(Clip(name), true);
        EXPECT_TRUE(Becomes(true, voice));
        EXPECT_TRUE(Becomes(false, voice, {.paused = true}));
        EXPECT_TRUE(Becomes(true, voice, {.pan = 0.5f}));
        EXPECT_TRUE(Becomes(false, voice, {.volume = 0}));
        EXPECT_TRUE(Becomes(true, voice));
        device->Stop(voice);
        EXPECT_TRUE(Becomes(false));
    }
    EXPECT_TRUE(m_warnings.empty());
}

TEST_F(SoundOutput, LoopsOutOfEarshotLeaveRoomForOtherSounds) {
    const auto device = OpenAudioDevice();
    ASSERT_TRUE(device);
    const auto first = device->Start(Clip("object-elevator"), true);
    ASSERT_TRUE(Becomes(true, first));
    for (int i = 0; i < 200; ++i) device->Update(device->Start(Clip("object-elevator"), true), {.volume = 0});
    ASSERT_TRUE(Becomes(false, first, {.paused = true}));
    EXPECT_TRUE(Becomes(true, device->Start(Clip("boss_alert"), true)));
}

TEST_F(SoundOutput, ACrowdOfLoudEffectsIsTurnedDownWithoutCrackleAndOneAloneIsNot) {
    // The clip peaks near the packer's ceiling of 0.75. A peak that was cut, or rounded off until it is flat, shows as
    // a run of equal samples at the top of the wave. Clips are kept in 16 bits, so two in a row may be equal at a slow
    // peak; three may not.
    for (const auto& [count, lowestPeak, highestPeak] : {std::tuple(1, 0.7f, 0.8f), std::tuple(16, 0.85f, 0.9f)}) {
        SCOPED_TRACE(count);
        const auto device = OpenAudioDevice();
        ASSERT_TRUE(device);
        std::vector<AudioDevice::Voice> voices(count);
        for (AudioDevice::Voice& voice : voices) voice = device->Start(Clip("explode_1"), false);
        for (int frame = 0; frame < 100; ++frame) {
            for (const AudioDevice::Voice voice : voices) device->Update(voice, {});
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(Becomes(false));
        for (const AudioDevice::Voice voice : voices) device->Stop(voice);

        const std::vector<float> heard = packer::Waveform::ReadRaw(m_output, 2).samples;
        float peak = 0;
        int flatTops = 0;
        for (std::size_t i = 4; i < heard.size(); ++i) {
            peak = std::max(peak, std::abs(heard[i]));
            flatTops += std::abs(heard[i]) > 0.3f && heard[i] == heard[i - 2] && heard[i] == heard[i - 4];
        }
        EXPECT_GE(peak, lowestPeak);
        EXPECT_LE(peak, highestPeak);
        EXPECT_EQ(flatTops, 0);
    }
}

TEST_F(SoundOutput, WithoutADeviceTheGameIsToldOnce) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none-such", SDL_HINT_OVERRIDE);
    EXPECT_FALSE(OpenAudioDevice());
    EXPECT_FALSE(AudioDevice::Exists());
    EXPECT_EQ(m_warnings.size(), 1u);
}

}  // namespace
}  // namespace stone
