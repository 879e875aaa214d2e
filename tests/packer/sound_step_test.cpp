/*
 * Packs short recipes and tunes with the real sound step, then decodes the resulting Ogg files to
 * check their length, loudness and repeatability, or checks the error thrown. `Project` does all
 * its packing in its constructor, so a test either gets finished files to pass to `Decode` or
 * catches what the constructor throws. The last test packs nothing and examines the clips among
 * the mounted assets instead.
 */
#include "packer/sound_step.h"

#include <cmath>
#include <fstream>
#include <numeric>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "packer/build.h"
#include "packer/sound/studio.h"
#include "support/engine_test.h"

namespace stone::packer {
namespace {

using testing::HasSubstr;

constexpr const char* kTuneHeader = "X:1\n%%pack loop\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

Waveform Decode(const fs::path& ogg) {
    const Studio studio;
    // `remix 1` keeps only the first channel, which is why the raw floats are read back as one
    // channel.
    studio.Run({"sox", ogg, "-t", "f32", "decoded", "remix", "1"});
    return Waveform::ReadRaw(studio.File("decoded"), 1);
}

/// Packs a few sources of its own, with an empty cache.
class Project {
public:
    using Sources = std::map<std::string, std::string>;

    explicit Project(const Sources& sources)
        : m_build(m_folder.File("in"), m_folder.File("out"), m_folder.File("cache")) {
        for (const auto& [name, text] : sources) {
            fs::create_directories(m_folder.File("in/" + name).parent_path());
            std::ofstream(m_folder.File("in/" + name)) << text;
        }
        PackSounds(m_build);
    }

    fs::path Ogg(const std::string& name) const { return m_folder.File("out/sounds/" + name + ".ogg"); }
    float Seconds(const std::string& name) const {
        return m_build.Library().At("sounds").At(name).At("seconds").Float();
    }

private:
    // Must stay declared before `m_build`, whose paths are made from it while the members are
    // initialised in this order.
    Studio m_folder;
    Build m_build;
};

TEST(SoundStep, LoopsHaveTheirExactLengthWithTheTailUnderTheStart) {
    // The hiss starts at 0.4 and lasts 0.2, so 0.1 seconds of it pass the loop's end at 0.5. The
    // tune is two bars, thus 4 seconds, and sounds only in its last two beats.
    const Project::Sources sources{
        {"sounds/a.yaml", "hiss: {loop: 0.5, layers: [{play: synth 0.2 whitenoise vol 0.2, at: 0.4}]}"},
        {"music/tune.abc", kTuneHeader + std::string("z4 | z2 CE |\n")}};
    const Project project(sources);
    const Project again(sources);

    for (const auto& [name, seconds] : {std::pair{"hiss", 0.5f}, {"tune", 4.0f}}) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(project.Seconds(name), seconds, 1e-4f);
        Waveform sound = Decode(project.Ogg(name));
        EXPECT_EQ(sound.samples.size(), seconds * Waveform::kRate);
        // Cuts the sound to its first 0.05 seconds. Nothing is played there, so a peak can only
        // come from the tail wrapped around from the end.
        sound.samples.resize(Waveform::kRate / 20);
        EXPECT_GT(sound.Peak(), 0.01f);
        EXPECT_TRUE(ReadBytes(project.Ogg(name)) == ReadBytes(again.Ogg(name)));
    }
}

TEST(SoundStep, LoudnessFollowsTheLevelAndNotTheRecipe) {
    // `vol 0.01` makes the source 40 dB quieter, yet `faint` must come out as loud as `loud`. Only
    // `level` may change the result, here by -6 dB.
    const Project project(Project::Sources{{"sounds/a.yaml",
                                            "loud: {layers: [synth 1 sine 997]}\n"
                                            "faint: {layers: [synth 1 sine 997 vol 0.01]}\n"
                                            "lowered: {level: -6, layers: [synth 1 sine 997]}\n"}});
    // A full-scale sine of this pitch is -3 LUFS, so one of -17 LUFS peaks at -14 dB.
    for (const auto& [name, peak] : {std::pair{"loud", -14}, {"faint", -14}, {"lowered", -20}}) {
        EXPECT_NEAR(20 * std::log10(Decode(project.Ogg(name)).Peak()), peak, 0.7) << name;
    }
}

TEST(SoundStep, AFaultNamesItsFileLineAndReason) {
    const std::string recipe = "beep:\n  layers:\n    - ";
    const std::string tune = kTuneHeader;
    // The sox faults quote the command after the voice is expanded: `tone(1 C4)` appears as `synth
    // 1 sine C4`. Bars count from 0, so the five beats that open the tune's second line are in bar
    // 2. With two voices, the second is 4 beats long against 8.
    const std::tuple<std::string, std::string, std::string> faults[] = {
        {"sounds/a.yaml", recipe + "gong(1)", "a.yaml:3: there is no voice 'gong'"},
        {"sounds/a.yaml", recipe + "tone(1)", "a.yaml:3: too few arguments for 'tone'"},
        {"sounds/a.yaml", recipe + "echoing()", "a.yaml:3: a voice calls itself"},
        {"sounds/a.yaml", recipe + "{play: tone(1 C4), gian: 2}", "a.yaml:3: 'gian' is not one of"},
        {"sounds/a.yaml", recipe + "tone(1 C4) reverb 999",
         "a.yaml:3: sox failed: sox FAIL reverb: parameter `reverberance' must be between 0 and 100, in \"synth 1 sine "
         "C4 reverb 999\""},
        {"sounds/a.yaml", "beep: {layers: [tone(1 C4)], effects: gain 1 echo 9}",
         "a.yaml:1: sox failed: sox FAIL echo: usage: gain-in gain-out delay decay [ delay decay ... ], in \"gain 1 "
         "echo 9\""},
        {"sounds/a.yaml", recipe + "tone(1 C4) vol 0", "the clip is silent"},
        {"music/a.abc", tune + "CDEF | CDEF |\nCDEFG | CDEF |\n", "a.abc:8: Track 0 Bar 2 has 5"},
        {"music/a.abc", tune + "%%pack lop\n", "a.abc:7: expected"},
        {"music/a.abc", tune + "V:1\nCDEF | CDEF |\nV:2\nCDEF |\n", "Track 2 is 4"},
        {"music/a.abc", tune + "CDEF |\nQ:1/4=90\nCDEF |\n", "a.abc:1: a looping tune needs exactly one tempo"},
    };
    for (const auto& [file, text, message] : faults) {
        const Project::Sources sources{{file, text},
                                       {"sounds/voices.yaml", "tone: synth $1 sine $2\nechoing: echoing()"}};
        EXPECT_THAT([&] { Project{sources}; }, testing::ThrowsMessage<AssetError>(HasSubstr(message)));
    }
}

using PackedSounds = EngineTest;

TEST_F(PackedSounds, AreAudibleUnclippedAndCentredAndTheMusicIsLongEnough) {
    const std::vector<std::string> names = Assets::Get().Names(AudioClip::kKind);
    // With no clips the loop below would pass without checking anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Waveform sound = Decode(Assets::Get().Find<AudioClip>(name)->path);
        EXPECT_LT(sound.Peak(), 0.95f);
        EXPECT_GT(sound.Peak(), 0.05f);
        // An oscillator that is stuck gives an offset in place of a tone.
        EXPECT_NEAR(std::accumulate(sound.samples.begin(), sound.samples.end(), 0.0) / sound.samples.size(), 0, 0.02);
    }
    for (const char* name : {"music_menu", "music-game-2", "music_boss"})
        EXPECT_GE(Assets::Get().Find<AudioClip>(name)->seconds, 30);
}

}  // namespace
}  // namespace stone::packer
