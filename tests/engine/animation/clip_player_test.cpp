/*
 * Plays two short clips on an object with a child and checks placement, cues and endings. Cues are
 * written as words and the end of a clip as its name with an exclamation mark, so one string shows
 * their order. The fixture's object is off the origin, mirrored and scaled, which shows whether a
 * clip adds to the object's own placement or replaces it.
 */
#include "engine/animation/clip_player.h"

#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

namespace stone {
namespace {

class ClipPlayerTest : public EngineTest {
protected:
    ClipPlayerTest() {
        // An event without a time, such as lap or shut, comes at the end of its clip.
        Define("clips", R"(
box:
  rise: {length: 1, loop: true, y: linear 0 1, scale: linear 1 2, events: lap}
  close: {length: .5, lid.alpha: linear 1 0, lid.active: 1 0@.5, events: half@.25 shut}
)");
    }

    ClipPlayer& BuildPlayer(const std::string& fields) {
        auto& player = Build(
                           "position: [5, 5]\nscale: [-2, 2]\nchildren: {lid: {CanvasGroup: {}}}\n"
                           "ClipPlayer: {clips: box, " +
                           fields + "}")
                           .Require<ClipPlayer>();
        player.cueEvent.Add(&player, [this](const std::string& cue) { m_heard += cue + " "; });
        player.endEvent.Add(&player, [this](const std::string& clip) { m_heard += clip + "! "; });
        return player;
    }

    std::string m_heard;
};

TEST_F(ClipPlayerTest, ALoopRidesOnItsObjectsOwnPlacementAndRestartsWithoutDrift) {
    Object& object = BuildPlayer("play: rise").Owner();
    RunFor(1.25f);
    object.Translate({1, 10});
    RunFor(1.25f);
    // The clip's y is added to the object's own: after 2.5 laps that is 0.5 on top of 5 + 10. Its
    // scale multiplies: 1.5 times -2 and 2. The move made in mid-lap must survive the laps that
    // follow.
    EXPECT_TRUE(IsNear(object.Position(), {6, 15.5f}));
    EXPECT_TRUE(IsNear(object.Scale(), {-3, 3}));
    EXPECT_EQ(m_heard, "lap lap ");

    object.SetActive(false);
    object.SetActive(true);
    // Showing the object again starts the clip at 0, so only the object's own placement is left.
    EXPECT_TRUE(IsNear(object.Position(), {6, 15}));
    EXPECT_TRUE(IsNear(object.Scale(), {-2, 2}));
}

TEST_F(ClipPlayerTest, ARealTimeClipEndsOnItsLastFrameWhileTheGameIsPaused) {
    ClipPlayer& player = BuildPlayer("realTime: true");
    Time::SetScale(0);
    EXPECT_EQ(player.Play("close"), 0.5f);
    RunFor(0.25f);
    EXPECT_NEAR(player.Owner().Child<CanvasGroup>("lid").alpha, 0.5f, 1e-3);
    RunFor(0.25f);
    EXPECT_FALSE(player.IsPlaying());
    // The key 0@.5 lies exactly on the clip's end, so the last frame must be applied before the
    // clip stops.
    EXPECT_FALSE(player.Owner().Child("lid").IsActiveSelf());
    EXPECT_EQ(m_heard, "half shut close! ");
}

TEST_F(ClipPlayerTest, AClipReplacedByItsOwnEventNeverEnds) {
    // At speed 40 the clip of 0.5 s takes 0.0125 s, less than a frame, so half, shut and the end
    // all fall due in the one Frame below. The first cue replaces the clip, and the other two must
    // stay silent.
    ClipPlayer& player = BuildPlayer("play: close, speed: 40");
    player.cueEvent.Add(&player, [&player] { player.Play("rise"); });
    Frame();
    EXPECT_EQ(m_heard, "half ");
    EXPECT_TRUE(player.IsPlaying("rise"));
}

}  // namespace
}  // namespace stone
