/*
 * Plays a one-second clip through AudioSource and watches what reaches the device: which voices
 * exist, whether they are paused, how loud they are and where they are panned. Most checks
 * straddle the clip's end, looking shortly before and shortly after one second of playing time.
 * Pauses in between must not use up any of that time.
 */
#include "engine/audio/audio_source.h"

#include <map>

#include "engine/audio/audio_hold.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace stone {
namespace {

// Stands in for real output. Tests that inspect voices create it before the first source, so that
// source gets voice 1.
class RecordingDevice : public AudioDevice {
public:
    void Prepare(const AudioClip&) override {}
    // Counts up before returning, so the first voice is 1, which the tests rely on in
    // voices.at(1).
    Voice Start(const AudioClip&, bool) override { return ++started; }
    void Update(Voice voice, Levels levels) override {
        voices[voice] = levels;
        // Keeps the peak over all updates, so even a single loud update before a mute is caught.
        loudest = std::max(loudest, levels.volume);
    }
    void Stop(Voice voice) override { voices.erase(voice); }

    Voice started = 0;
    std::map<Voice, Levels> voices;
    float loudest = 0;
};

class AudioSources : public EngineTest {
protected:
    AudioSources() { Define("sounds", "one-second: {seconds: 1}"); }

    AudioSource& Playing(const std::string& fields = "") {
        return Build("AudioSource: {clip: one-second, playOnEnable: true, " + fields + "}").Require<AudioSource>();
    }
};

TEST_F(AudioSources, AClipEndsAfterItsLengthInRealTimeWithNoDevice) {
    // Stops game time; the clip still has to end between 0.95 and 1.1 seconds.
    Time::SetScale(0);
    const AudioSource& once = Playing();
    const AudioSource& looping = Playing("loop: true");
    EXPECT_FALSE(Build("AudioSource: {playOnEnable: true}").Require<AudioSource>().IsPlaying());

    RunFor(0.95f);
    EXPECT_TRUE(once.IsPlaying());
    RunFor(0.15f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
}

TEST_F(AudioSources, ASoundMutedJustAfterItStartsIsNeverHeard) {
    RecordingDevice device;
    // The volume changes after the source has started but before a frame has run, so the device
    // must not be told the old level first.
    Playing().volume = 0;
    RunFor(0.1f);
    EXPECT_EQ(device.started, 1u);
    EXPECT_EQ(device.loudest, 0);
}

TEST_F(AudioSources, NoVoiceOutlivesItsSource) {
    RecordingDevice device;
    Playing();
    AudioSource& destroyed = Playing("loop: true");
    AudioSource& switchedOff = Playing("loop: true");
    AudioSource& restarted = Playing();
    RunFor(0.1f);
    EXPECT_EQ(device.voices.size(), 4u);

    Destroy(destroyed);
    switchedOff.SetActive(false);
    // Play on a sounding source must also give up its old voice, or that voice would be left in
    // the map. The new run starts at 0.1 and is over by 1.2 seconds.
    restarted.Play();
    RunFor(1.1f);
    EXPECT_TRUE(device.voices.empty());
}

TEST_F(AudioSources, AHoldPausesAllButTheSourcesThatIgnoreIt) {
    RecordingDevice device;
    const AudioSource& game = Playing();
    RunFor(0.5f);
    {
        const AudioHold hold;
        const AudioSource& jingle = Playing("ignoreHold: true");
        // Twice the clip's length: the jingle finishes under the hold while the game sound stays
        // at 0.5 seconds. Afterwards 0.4 more leaves it playing at 0.9, and another 0.2 ends it.
        RunFor(2);
        EXPECT_FALSE(jingle.IsPlaying());
        EXPECT_TRUE(device.voices.at(1).paused);
    }
    RunFor(0.4f);
    EXPECT_FALSE(device.voices.at(1).paused);
    RunFor(0.2f);
    EXPECT_FALSE(game.IsPlaying());
}

TEST_F(AudioSources, OutOfSightEverySourceIsPausedWhereItIs) {
    RecordingDevice device;
    const AudioSource& jingle = Playing("ignoreHold: true");
    RunFor(0.5f);
    m_application.SetInBackground(true);
    RunFor(2);
    EXPECT_TRUE(jingle.IsPlaying());
    EXPECT_TRUE(device.voices.at(1).paused);
    m_application.SetInBackground(false);
    RunFor(0.4f);
    EXPECT_FALSE(device.voices.at(1).paused);
    RunFor(0.2f);
    EXPECT_FALSE(jingle.IsPlaying());
}

TEST_F(AudioSources, WhatIsOnScreenIsHeardAndWhatIsFarAwayIsNot) {
    RecordingDevice device;
    // Away from the world's origin, so that distances measured from there instead of from the
    // camera would fail.
    const Vec2 centre{100, 20};
    Camera& camera = Build("Camera: {}").Require<Camera>();
    camera.Owner().SetPosition(centre);
    AudioSource& source = Playing("loop: true, positioned: true");
    // Runs a frame so the device hears of the new place, then returns a copy of the levels, which
    // lets two results be compared in one expectation.
    const auto heard = [&](Vec2 offset, float hearingDistance) {
        source.Owner().SetPosition(centre + offset);
        source.hearingDistance = hearingDistance;
        Frame();
        return device.voices.at(1);
    };

    // The corner of the screen stays audible even with a hearing distance of 1, far less than the
    // way to it.
    const Vec2 corner{camera.HalfWidth(), camera.size};
    EXPECT_EQ(heard({0, 0}, 1).volume, 1);
    EXPECT_GT(heard(corner, 1).volume, 0.2f);
    EXPECT_GT(heard(corner, 10).volume, heard(corner, 1).volume);
    EXPECT_EQ(heard({40, 0}, 10).volume, 0);
    EXPECT_GT(heard({40, 0}, 50).volume, 0);
    EXPECT_LT(heard({-5, 0}, 10).pan, 0);
}

}  // namespace
}  // namespace stone
