/*
 * Runs small levels and checks where the camera stands relative to the hero, the level's borders
 * and scripted moves. Time passes only through the helpers that run frames, so checks are made at
 * chosen moments.
 */
#include "engine/render/camera.h"

#include "support/level_test.h"

namespace stone {
namespace {

class LevelCamera : public LevelTest {
protected:
    static Vec2 View() { return Camera::Main()->Position(); }

    // Tests control by really moving the hero to the right, so a call changes its place and lets
    // 0.1 pass.
    bool HasControl() {
        const float x = HeroAt().x;
        Hold(Key::Right, 0.1f);
        return HeroAt().x > x + 0.1f;
    }
};

TEST_F(LevelCamera, TheRunningHeroKeepsItsPlaceOnScreenAtAnyFrameRate) {
    for (const float rate : {30.0f, 50.0f, 60.0f, 75.0f, 144.0f}) {
        Play();
        Press(Key::Right);
        // Two seconds of running let the camera settle, 120 frames at a rate of 60; the offset
        // must then hold in each frame of a third second.
        for (int frame = 0; frame < 2 * rate; ++frame) Frame(1 / rate);
        const Vec2 place = HeroAt() - View();
        for (int frame = 0; frame < rate; ++frame) {
            Frame(1 / rate);
            ASSERT_TRUE(IsNear(HeroAt() - View(), place, 0.005f)) << rate << " frames a second";
        }
    }
}

TEST_F(LevelCamera, RisesWithALandingNotWithAJumpAndFollowsAnyDrop) {
    // Counted from the ground row as 0, the hero stands at 1 and the platform is at 3, so a
    // landing on it puts the hero and then the view at 4. At 0.2 the hero is still in the air and
    // the view stays at 1.
    Play({"===", "", " H", "##########"});
    Tap(Key::Space);
    RunFor(0.2f);
    EXPECT_NEAR(View().y, 1, 0.05f);
    RunFor(2);
    EXPECT_NEAR(View().y, 4, 0.05f);
    Hold(Key::Right, 0.45f);
    EXPECT_FALSE(Body().isGrounded());
    EXPECT_LT(View().y, 3.9f);
}

TEST_F(LevelCamera, StartsAndStaysWithinTheBordersAtEveryZoom) {
    Load(kFlatGround, R"(
        left: {position: [-0.5, 0], layer: border, BoxCollider: {size: [1, 100], trigger: true}}
        bottom: {position: [0, -2.5], layer: border, BoxCollider: {size: [200, 1], trigger: true}}
    )");
    const Camera& camera = *Camera::Main();
    // The left border ends at x = 0, so the view starts half a screen from it. The bottom border
    // ends at -2, and half a height of 6.5 above that is 4.5.
    EXPECT_TRUE(IsNear(View(), {camera.HalfWidth(), 4.5}, 0.05f));

    GameController::ZoomCamera(3, 5);
    // The later zoom replaces the slower one still under way: 6.5 * 1.2 = 7.8, and -2 + 7.8 gives
    // the 5.8 below.
    GameController::ZoomCamera(1.2f, 0.5f);
    RunFor(6);
    EXPECT_FLOAT_EQ(camera.size, 7.8f);
    EXPECT_TRUE(IsNear(View(), {camera.HalfWidth(), 5.8}, 0.05f));
}

TEST_F(LevelCamera, ATourHoldsThePlayerUntilItEnds) {
    Play();
    // The tour takes 1 out, 0.5 of rest and 1 back, 2.5 in all. The first check falls within the
    // rest; the last one comes after 2.6.
    GameController::PreviewCamera({{20, 1}, {30, 5}}, 1, {{20, 1}, {6, 1}}, 1, 0.5f);
    RunFor(1.2f);
    EXPECT_TRUE(IsNear(View(), {30, 5}));
    EXPECT_FALSE(HasControl());
    RunFor(1.3f);
    EXPECT_TRUE(HasControl());

    GameController::PreviewCamera({{20, 1}}, 1, {}, 0, 0);
    RunFor(0.05f);
    EXPECT_TRUE(HasControl()) << "after a tour with no way to go";
}

TEST_F(LevelCamera, ComesBackFromOverlappingPansAndShakes) {
    Play();
    // The second pan and shake start before the first have ended, so they must not take the
    // shifted, tilted camera for its resting state.
    for (int i = 0; i < 2; ++i) {
        ChallengeController::UpdateTargetCamera({30, 0});
        GameController::ShakeCamera();
        RunFor(0.05f);
    }
    RunFor(1.8f);
    EXPECT_NEAR(View().x, 30, 0.05f);
    RunFor(2);
    EXPECT_NEAR(View().x, HeroAt().x, 0.05f);
    EXPECT_NEAR(Camera::Main()->Owner().Rotation(), 0, 1e-4f);
}

}  // namespace
}  // namespace stone
