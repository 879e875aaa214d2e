/*
 * Drives a small puppet through its animations and checks bone positions, the order of events,
 * tracks, mixing, skins, hit areas and the errors for faulty data. The fixture defines the puppet,
 * builds one figure and writes its events and completions into a string. The tests then play,
 * queue or clear entries, let time pass and compare that string or a bone's world position with
 * values worked out from the definition.
 */
#include "engine/animation/figure.h"

#include "engine/animation/figure_data.h"
#include "engine/animation/followers.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace stone {
namespace {

// Bones are placed in the figure's own space with y pointing down, 100 to a world unit, so the
// body at 0,-100 rests at (0, 1) and the hand at (1, 2). Channels are added to that and point up:
// body.y 300 lifts the body from 1 to 4. Most expected positions below follow from these numbers,
// so a change here moves them.
constexpr const char* kPuppet = R"(
puppet:
  mix: 0
  bones:
    body: root at=0,-100
    arm: body at=0,-200 aim=target
    hand: arm at=100,-200 box=-10,-10,20,20 hit=0
    target: root at=500,-200
  skins:
    tall: body.y=100 hand.x=10
    long: hand.x=50
  animations:
    walk: {length: .5, events: left@0 right@.25 end, body.x: linear 0 100, body.y: 10}
    lift: {length: .3, events: up@.1 top@.2, body.y: linear 0 300}
    punch: {length: 1, hand.hit: 0 1@.2 0@.8, hand.x: linear 0 400}
    slow: {extends: lift, length: 3, body.x: 50}
)";

class FigureTest : public EngineTest {
protected:
    FigureTest() {
        Define("figures", kPuppet);
        m_figure = Build("Figure: {figure: puppet}").Get<Figure>();
        // A completion is written with an exclamation mark, which tells it from an event of the
        // same track.
        m_figure->completeEvent.Add(m_figure.Get(), [this](const TrackEntry& entry) { Note(entry.Name() + "!"); });
        m_figure->animationEvent.Add(m_figure.Get(),
                                     [this](const TrackEntry&, const std::string& name) { Note(name); });
    }

    void Note(const std::string& word) { m_heard += m_heard.empty() ? word : " " + word; }
    Vec2 At(std::string_view bone) const { return m_figure->FindBone(bone).Position(); }

    // Writes a word once the entry lets the routine go on, so its place in the string shows
    // whether completion came first.
    Routine IWaitFor(TrackEntry entry) {
        co_await entry;
        Note("resumed");
    }

    Ref<Figure> m_figure;
    std::string m_heard;
};

TEST_F(FigureTest, ALoopRaisesEveryLapOfALongFrameInOrder) {
    m_figure->timeScale = 16;
    // The factors multiply to 64, so one frame of 1/60 s covers 1.067 s: two laps of 0.5 s and
    // 0.067 s of a third, which has passed only left@0. Length stays that of the clip, whatever
    // the speed.
    const TrackEntry entry = m_figure->Play("walk", kLoop).Speed(4);
    Frame();
    EXPECT_EQ(m_heard, "left right end walk! left right end walk! left");
    EXPECT_NEAR(entry.Time(), 64.0f / 60 - 1, 1e-4);
    EXPECT_EQ(entry.Length(), 0.5f);
}

TEST_F(FigureTest, AnEntryReplacedByItsOwnListenerRaisesNothingMore) {
    m_figure->Play("lift")
        .Speed(60)
        .OnEvent("up", m_figure.Get(), [this] { m_figure->Play("punch").Mix(0.5f); })
        .OnComplete(m_figure.Get(), [this] { Note("never"); });
    RunFor(2);
    EXPECT_EQ(m_heard, "up punch!");
}

TEST_F(FigureTest, AListenerMayDestroyTheFigure) {
    // The entry's own listener comes before the figure's, so not even the event that destroys the
    // figure is written down. The second track must stay silent as well, and nothing may touch the
    // figure afterwards.
    m_figure->Play("walk", kLoop).Speed(100).OnEvent(m_figure.Get(), [this] { DestroyNow(m_figure); });
    m_figure->Play("lift", kOnce, 1).Speed(100);
    RunFor(0.1f);
    EXPECT_EQ(m_heard, "");
}

TEST_F(FigureTest, CompletesBeforeARoutineThatWaitsItsLength) {
    // Frame lengths that do and do not divide 0.3 s evenly, since rounding could otherwise let the
    // routine wake a frame before the completion.
    for (const float frame : {1.0f / 60, 1.0f / 50, 1.0f / 144, 0.1f}) {
        m_heard.clear();
        m_figure->Start(IWaitFor(m_figure->Play("lift")));
        for (float time = 0; time < 0.6f; time += frame) Frame(frame);
        EXPECT_EQ(m_heard, "up top lift! resumed") << frame;
    }
}

TEST_F(FigureTest, AQueueTakesOverAtTheEndOfTheLap) {
    m_figure->Play("walk", kLoop, 1);
    RunFor(0.6f);
    // Drops what the first 0.6 s wrote; the walk is now 0.1 s into its second lap, with right and
    // end still to come.
    m_heard.clear();
    m_figure->Queue("lift", kOnce, 1);
    m_figure->QueueClear(1);
    RunFor(2);
    EXPECT_EQ(m_heard, "right end walk! up top lift!");
    EXPECT_FALSE(m_figure->Playing(1));
    // With the track cleared, nothing is left of lift's 300 and the body is back at rest.
    EXPECT_TRUE(IsNear(At("body"), {0, 1}));
}

TEST_F(FigureTest, AHigherTrackOverridesWhatItKeysUntilItIsMixedOut) {
    m_figure->Play("walk");
    m_figure->Play("lift", kOnce, 1);
    RunFor(1);
    // x is 1 from the finished walk, which holds its last frame. y is 1 + 3 from lift, which
    // replaces the walk's 0.1 rather than adding to it.
    EXPECT_TRUE(IsNear(At("body"), {1, 4}));
    m_figure->Clear(1, 0.2f);
    RunFor(0.1f);
    // Halfway through the mix, y lies midway between 4 and the walk's 1.1.
    EXPECT_TRUE(IsNear(At("body"), {1, 2.55f}));
    RunFor(0.2f);
    EXPECT_TRUE(IsNear(At("body"), {1, 1.1f}));
}

TEST_F(FigureTest, AnInterruptedMixDoesNotJump) {
    m_figure->Play("lift");
    RunFor(1);
    m_figure->Play("punch").Mix(1);
    RunFor(0.5f);
    // Punch does not key the body, so y is on its way from lift's 4 back to the rest at 1 and has
    // come half of it.
    EXPECT_TRUE(IsNear(At("body"), {0, 2.5f}));
    m_figure->Play("walk").Mix(1);
    // No frame has passed, so the new mix must start from the blended pose and not from the pose
    // of punch.
    EXPECT_TRUE(IsNear(At("body"), {0, 2.5f}));
}

TEST_F(FigureTest, OnlyARealTimeFigureMovesWhileTheGameIsPaused) {
    Time::SetScale(0);
    m_figure->Play("slow");
    RunFor(1);
    // A paused figure still takes on the first frame of its animation: body.x 50 shows, the lift
    // has not begun.
    EXPECT_TRUE(IsNear(At("body"), {0.5f, 1}));
    m_figure->realTime = true;
    RunFor(1.5f);
    EXPECT_TRUE(IsNear(At("body"), {0.5f, 2.5f}));
    // Slow inherits lift's events stretched to its own length: of 3 s, up falls at 1 s and top at
    // 2 s. After 1.5 s only the first is due.
    EXPECT_EQ(m_heard, "up");
}

TEST_F(FigureTest, AnArmAimsAtItsTargetHoweverTheFigureIsFlipped) {
    m_figure->Owner().SetPosition({10, 0});
    m_figure->Play("walk");
    // Two flips cancel out, so the side depends on the product of both signs.
    for (const auto& [objectFlip, figureFlip] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
        m_figure->Owner().SetLocalScaleX(objectFlip);
        m_figure->scaleX = figureFlip;
        const Vec2 target{10 + 4 * objectFlip * figureFlip, 6.1f};
        m_figure->FindBone("target").SetPosition(target);
        RunFor(1);
        // The finished walk leaves the arm at (1, 2.1) in the figure's space and the target is at
        // (4, 6.1). That is 3 across and 4 up, so the hand, 1 away from the arm, lies 0.6 across
        // and 0.8 up: (1.6, 2.9).
        EXPECT_TRUE(IsNear(At("hand"), {10 + 1.6f * objectFlip * figureFlip, 2.9f}));
    }
}

TEST_F(FigureTest, SkinsCombineAndTheSecondWins) {
    m_figure->SetSkin("tall", "long");
    m_figure->FindBone("target").SetPosition({9, 3});
    // Both skins set hand.x and the later 50 wins: 1 + 0.5. The body.y of tall still applies and
    // lifts the arm to 3, level with the target.
    EXPECT_TRUE(IsNear(At("hand"), {1.5f, 3}));
    m_figure->SetSkin("long");
    // Setting one skin replaces the pair, so the lift given by tall is gone.
    EXPECT_TRUE(IsNear(At("body"), {0, 1}));
}

TEST_F(FigureTest, TheSheetGivesRestPositionsAndSkinsSwapItsPictures) {
    Define("figures", R"(
helmet: {sheet: hero, bones: {hat: root}, skins: {wizard: wizard-*}}
raised-helmet: {extends: helmet, origin: "0,72"}
)");
    // The hat has no at=, so its place comes from the sheet, shifted by the origin.
    auto& figure = Build("Figure: {figure: raised-helmet}").Require<Figure>();
    EXPECT_TRUE(IsNear(figure.FindBone("hat").Position(), {0, 2}));
    figure.SetSkin("wizard");
    EXPECT_NEAR(figure.Bounds().max.y, 2 + FindSprite("hero/wizard-hat")->box.max.y / 100, 1e-3);
}

TEST_F(FigureTest, UnderACanvasAnArtPixelIsOneUnit) {
    Object& canvas = Build("{RectTransform: {}, Canvas: {}}");
    m_figure->Owner().SetParent(&canvas, Keep::LocalPlacement);
    // The same hand is at (1, 2) outside a canvas.
    EXPECT_TRUE(IsNear(m_figure->Owner().ToLocal(At("hand")), {100, 200}, 0.01f));
}

TEST_F(FigureTest, AnAuthoredOneShotStartsOverWhenShownAgain) {
    Object& effect = Build("Figure: {figure: puppet, animation: lift, loop: false}");
    RunFor(1);
    effect.SetActive(false);
    effect.SetActive(true);
    // The finished lift had left the body at y = 4.
    EXPECT_TRUE(IsNear(effect.Require<Figure>().FindBone("body").Position(), {0, 1}));
    EXPECT_FALSE(effect.Require<Figure>().Playing().IsFinished());
}

TEST_F(FigureTest, AHitAreaFollowsItsBoneWhileItIsOn) {
    Object& boxer = Build(R"(
scale: [-1, 1]
Figure: {figure: puppet, animation: punch}
children:
  fist: {PolygonCollider: {trigger: true}, BoxFollower: {bone: hand}}
)");
    auto& fist = boxer.Child<Collider>("fist");
    RunFor(0.1f);
    // The hit channel is 0 until 0.2 s, and it switches the collider.
    EXPECT_FALSE(fist.IsEnabled());
    RunFor(0.4f);
    ASSERT_TRUE(fist.IsEnabled());
    // At 0.5 s hand.x has added 2 to the hand's 1, and the mirrored object turns 3 into -3.
    EXPECT_TRUE(IsNear(fist.Bounds().Center(), {-3, 2}, 0.01f));
    EXPECT_TRUE(IsNear(fist.Bounds().Size(), {0.2f, 0.2f}, 0.03f));
    boxer.Child<BoxFollower>("fist").SetEnabled(false);
    Frame();
    // A follower that is switched off must not leave its hit area on.
    EXPECT_FALSE(fist.IsEnabled());
}

TEST_F(FigureTest, UnknownNamesAreLoggedAndChangeNothing) {
    m_figure->Play("walk", kLoop);
    // An unknown name still yields an entry that can be chained and has no length, so callers need
    // no check. The same goes for the bone below.
    EXPECT_EQ(m_figure->Play("fly").Speed(2).Length(), 0);
    m_figure->FindBone("tail").SetPosition({1, 1});
    m_figure->SetSkin("gold");
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_EQ(m_figure->Playing().Name(), "walk");
}

TEST_F(FigureTest, AFaultyFigureIsRefusedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"bones: {tail: back at=0}", "no bone 'back'"},
        {"bones: {tail: root}", "needs at="},
        {"bones:\n    body: hand at=0,0", "circle"},
        {"skins: {ice: puppet-ice}", "none of the figure's pictures"},
        {"animations: {a: {body.trun: 1}}", "'trun' is not a channel"},
        {"animations: {a: {body.x: 0 1@2}}", "outside the length"},
        {"animations: {a: {body.x: 0 1@.5 2@.2}}", "backwards"},
        {"animations: {a: {body.x: 0 ouch 1}}", "'ouch' is not a number"},
        {"animations: {a: {body.picture: smile}}", "no picture 'puppet/smile'"},
        {"animations: {a: {length: 0}}", "above zero"},
        {"animations: {a: b, b: a}", "circle"},
    };
    int count = 0;
    for (const auto& [fault, reason] : cases) {
        const std::string name = "faulty-" + std::to_string(++count);
        Define("figures", name + ":\n  extends: puppet\n  " + fault);
        try {
            // The figure is read here and not in Define, so this call is the one that must throw.
            Assets::Get().Find<FigureData>(name);
            ADD_FAILURE() << fault;
        } catch (const AssetError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(reason), message.npos) << message;
            EXPECT_NE(message.find(fault.find('\n') == fault.npos ? ":3: " : ":4: "), message.npos) << message;
        }
    }
}

}  // namespace
}  // namespace stone
