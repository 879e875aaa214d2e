/*
 * Checks how a level is revealed and left: a circle opens on a point, closes on quitting, and the
 * reason for quitting decides the next scene. The fixture defines a bare Level and Main before it
 * starts the services, so the tests need no real level content. Each test opens Level, starts a
 * transition through a controller and samples it at set times, both before and after its end.
 */
#include "core/scene_transition.h"

#include "challenge/challenge_controller.h"
#include "core/main_model.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "level/game_controller.h"
#include "support/engine_test.h"

namespace stone {

namespace {

class Transition : public EngineTest {
protected:
    Transition() {
        // Defined before the archives open, these stand in for the real scenes.
        Define("templates", "{test-campaign: {active: false}, test-challenge: {}}");
        Define("scenes", R"(
            Main: {}
            Level:
              GameSceneManager: {m_game: $test-campaign, m_challenge: $test-challenge}
              children:
                camera: {Camera: {}}
                canvas:
                  extends: ui-canvas
                  SceneTransition: {m_canvas: ., m_maskObject: layer, m_mask: hole, m_topMask: bar, m_botMask: bar,
                                    m_maskChallenge: port}
                  children:
                    layer: {children: {fade: {}, hole: {RectTransform: {}}}}
                    bar: {RectTransform: {}}
                    port: {active: false, Image: {}})");
        StartServices();
    }

    Object& OpenLevel() {
        World::Get().ChangeScene("Level");
        // The scene change needs some time to take effect; Scene looks up the transition of the
        // new scene.
        RunFor(0.05f);
        return Scene();
    }

    // Climbs from the canvas that owns the transition to the scene's root. It dereferences the
    // lookup, so call it only while a Level is open: the Main defined here has no transition.
    static Object& Scene() { return World::Get().Find<SceneTransition>()->Owner().Child(".."); }
};

TEST_F(Transition, TheCircleOpensOnItsPointEvenWhileTheGameIsPaused) {
    Object& scene = OpenLevel();
    bool opened = false;
    // With scaled time standing still, the circle can grow only if the transition runs on unscaled
    // time.
    Time::SetScale(0);
    GameController::SceneIn({3, 1}, {&scene, [&] { opened = true; }});
    RunFor(1);
    const auto& hole = scene.Child<RectTransform>("canvas/layer/hole");
    EXPECT_TRUE(IsNear(hole.Position(), {3, 1}));
    EXPECT_EQ(hole.Size(), Vec2(400, 400));
    // At 1 s the fade is already gone but the callback has not run; it must have run by 1.9 s.
    EXPECT_FALSE(opened || scene.Child("canvas/layer/fade").IsActive());
    RunFor(0.9f);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(scene.Child("canvas/layer").IsActive());
}

TEST_F(Transition, TheQuitReasonPicksTheSceneThatFollowsTheClosedCircle) {
    using enum QuitGameReason;
    const struct {
        QuitGameReason reason;
        ModeType mode;
        const char* content;  // Null for the home scene.
    } cases[] = {
        {Back, ModeType::Normal, nullptr},         {Fail, ModeType::Normal, nullptr},
        {Win, ModeType::Challenge, nullptr},       {Restart, ModeType::Challenge, "test-challenge"},
        {Skip, ModeType::Normal, "test-campaign"}, {NextLevel, ModeType::Normal, "test-campaign"},
    };
    for (const auto& [reason, mode, content] : cases) {
        SCOPED_TRACE(EnumName(reason));
        MainModel::modePlaying = mode;
        const Ref<Object> scene = OpenLevel();
        // Leaving begins after 0.5 s, while the circle is still opening. The ready callback of
        // this scene must then never run, so it reports a failure.
        GameController::SceneIn({}, {scene.Get(), [] { ADD_FAILURE() << "a level that is being left got ready"; }});
        RunFor(0.5f);
        GameController::SceneOut(reason);
        RunFor(1.7f);
        // The old scene is still alive 1.7 s into the closing and gone at 2 s. The Ref turns false
        // once its object is destroyed.
        EXPECT_TRUE(scene && SceneTransition::SceneOut());
        RunFor(0.3f);
        EXPECT_FALSE(scene);
        // Stops the test on a mismatch, because the next line calls Scene, which needs a Level to
        // be open.
        ASSERT_EQ(World::Get().SceneName(), content ? "Level" : "Main");
        EXPECT_TRUE(!content || Scene().Child(content).IsActive());
    }
}

TEST_F(Transition, APortFadeThatIsCutShortComesBackFromBlack) {
    const Image& cover = OpenLevel().Child<Image>("canvas/port");
    ChallengeController::ActiveTransferPort(true);
    RunFor(0.3f);
    EXPECT_TRUE(cover.IsRunning() && cover.blocks);
    ChallengeController::ActiveTransferPort(false);
    // Switching off at 0.3 s, in the middle of the fade, jumps straight to full cover and fades
    // from there. It does not continue from the alpha reached so far.
    EXPECT_EQ(cover.color.a, 1);
    RunFor(0.6f);
    EXPECT_LT(cover.color.a, 0.5f);
    RunFor(0.5f);
    EXPECT_FALSE(cover.IsRunning());
}

}  // namespace

}  // namespace stone
