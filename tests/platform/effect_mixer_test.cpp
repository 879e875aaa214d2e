/*
 * Drives the mixer with tiny hand-made samples and compares each output frame by value. `Play`
 * starts a sound on a numbered channel, `Mixed` pulls frames and so moves time on, and `Busy`
 * tells whether the channel is still in use. The levels are sums of powers of two, so exact
 * comparison of floats works.
 */
#include "platform/effect_mixer.h"

#include <vector>

#include <gtest/gtest.h>

namespace stone {
namespace {

constexpr float kHalf = SoundDecoder::Samples::kFullScale / 2;

std::vector<float> Mixed(EffectMixer& mixer, std::size_t frames) {
    // The buffer starts filled because the mixer must add to it; an overwrite would show up as
    // -0.25 after the subtraction.
    std::vector<float> stereo(frames * 2, 0.25f);  // what the music left there
    mixer.MixInto(stereo);
    for (float& sample : stereo) sample -= 0.25f;
    return stereo;
}

TEST(EffectMixer, MonoIsHeardOnBothSidesAndStereoKeepsItsSidesAtTheirGains) {
    const SoundDecoder::Samples mono{.data = {16384, -16384}, .channels = 1};
    const SoundDecoder::Samples stereo{.data = {16384, -8192, 8192, 0}, .channels = 2};
    EffectMixer mixer(0);
    mixer.Play(0, mono, false, {.left = 1, .right = 0.5f});
    mixer.Play(1, stereo, false, {});
    // In the first frame the left is 0.5 + 0.5 and the right 0.5 * 0.5 - 0.25, so 1 and 0.
    EXPECT_EQ(Mixed(mixer, 3), (std::vector<float>{1, 0, -0.25f, -0.25f, 0, 0}));
    // Each ended, and is free again.
    EXPECT_FALSE(mixer.Busy(0));
    EXPECT_FALSE(mixer.Busy(1));
}

TEST(EffectMixer, ALoopWrapsAroundAndAPausedOneHoldsItsPlace) {
    const SoundDecoder::Samples ramp{.data = {0, int16_t(kHalf / 2), int16_t(kHalf)}, .channels = 1};
    EffectMixer mixer(0);
    mixer.Play(3, ramp, true, {.left = 1, .right = 0});
    EXPECT_EQ(Mixed(mixer, 4), (std::vector<float>{0, 0, 0.25f, 0, 0.5f, 0, 0, 0}));
    mixer.Set(3, {.paused = true});
    EXPECT_EQ(Mixed(mixer, 2), std::vector<float>(4, 0));
    mixer.Set(3, {.left = 1, .right = 0});
    // Four frames of a three-frame loop ended on frame 0, so frame 1 comes next, however long the
    // pause.
    EXPECT_EQ(Mixed(mixer, 1), (std::vector<float>{0.25f, 0}));
    EXPECT_TRUE(mixer.Busy(3));
}

TEST(EffectMixer, AReleasedChannelFadesOutUnlessItIsPaused) {
    const SoundDecoder::Samples steady{.data = {int16_t(kHalf)}, .channels = 1};
    // The fade takes 4 frames, so the gain falls by a quarter with each: 0.5, 0.375, 0.25, 0.125,
    // then silence.
    EffectMixer mixer(4);
    mixer.Play(0, steady, true, {});
    mixer.Release(0);
    EXPECT_EQ(Mixed(mixer, 6),
              (std::vector<float>{0.5f, 0.5f, 0.375f, 0.375f, 0.25f, 0.25f, 0.125f, 0.125f, 0, 0, 0, 0}));
    EXPECT_FALSE(mixer.Busy(0));

    mixer.Play(1, steady, true, {.paused = true});
    mixer.Release(1);
    EXPECT_FALSE(mixer.Busy(1));
}

}  // namespace
}  // namespace stone
