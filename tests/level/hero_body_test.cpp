/*
 * Drives the hero over small tile maps with keys, touches and forces, and checks where it gets to,
 * how fast, and in which animation state. The maps are drawn as text with H as the start, and the
 * top of the lowest row lies at height 0. Several tests lean on the same figures: a run of 9 units
 * per second and a jump 3.55 high that lasts about 0.76 s. A change to the hero's physics that
 * moves these figures shows up here first.
 */
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "level/hero/input_controller.h"
#include "support/level_test.h"

namespace stone {
namespace {

class HeroBody : public LevelTest {
protected:
    /// Taps jump, and gives the distance covered and the height reached by the time that the hero is down again.
    Vec2 Jump() {
        // The landing is judged against the height of the take-off, so the floor at both ends must
        // be level. The 0.1 s before the polling lets the hero leave the ground; without it the
        // first frame would already pass for a landing and the jump would measure as nothing.
        const Vec2 start = HeroAt();
        float top = start.y;
        Tap(Key::Space);
        RunFor(0.1f);
        EXPECT_TRUE(RunUntil([&] {
            top = std::max(top, HeroAt().y);
            return HeroAt().y < start.y + 0.02f;
        }));
        return {HeroAt().x - start.x, top - start.y};
    }

    const std::string& State() const { return Hero().Get<Animator>()->State(); }

    Vec2 OnScreen(const std::string& button) const {
        // Touches are given in screen coordinates, and the result holds for the camera as it
        // stands now. Ask again for each touch once the hero has moved.
        return Camera::Main()->SceneToScreen(m_stage->Child("canvas/pad/" + button).Position());
    }
};

TEST_F(HeroBody, RunsAndJumpsByTheNumbersThatLevelsAreBuiltOn) {
    Play();
    Press(Key::Right);
    // Lets the hero reach full speed, so that the second measured below is free of the start.
    RunFor(0.2f);
    const float x = HeroAt().x;
    RunFor(1);
    EXPECT_NEAR(HeroAt().x - x, 9, 0.01f);
    EXPECT_EQ(State(), "run");

    const Vec2 jump = Jump();
    EXPECT_NEAR(jump.y, 3.55f, 0.05f);
    // At 9 units per second, 6.8 units are about 0.76 s in the air.
    EXPECT_NEAR(jump.x, 6.8f, 0.2f);

    Release(Key::Right);
    RunFor(0.05f);
    const Vec2 stop = HeroAt();
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(HeroAt(), stop, 0.02f));
    EXPECT_EQ(State(), "idle");
}

TEST_F(HeroBody, RunsOverSeamsAndThroughATwoTileTunnelWithoutSnagging) {
    Play({"    ########                        ",  //
          "                                    ",  //
          " H                                  ",  //
          "##############====####    ##########"},
         R"(
        slab-1: {position: [23, -0.5], layer: ground, BoxCollider: {size: [2, 1]}}
        slab-2: {position: [25, -0.5], layer: ground, BoxCollider: {size: [2, 1]}, RigidBody: {type: kinematic}}
    )");
    // The floor changes kind on the way: solid tiles, ledge tiles from column 14, solid ones
    // again, and two slabs that fill the gap from 22 to 26, one of them a kinematic body. The run
    // to the left starts where the one to the right ended, so each seam is crossed from both
    // sides.
    for (const Key key : {Key::Right, Key::Left}) {
        Press(key);
        RunFor(0.1f);
        for (int frame = 0; frame < 190; ++frame) {
            const Vec2 before = HeroAt();
            Frame();
            // 9 units per second at 60 frames per second make 0.15 per frame. Checking every frame
            // catches a hitch that the total distance would hide, and 190 frames cover 28.5 units,
            // past the last seam but short of the map's end.
            ASSERT_TRUE(IsNear(HeroAt() - before, {key == Key::Right ? 0.15f : -0.15f, 0}, 0.02f)) << "at " << before.x;
        }
        Release(key);
    }
}

TEST_F(HeroBody, SlidesAlongAWallThatItIsSteeredInto) {
    Play({"  #", "  #", "  #", "  #", "  #", "  #", " H#", "###"});
    Press(Key::Right);
    RunFor(0.3f);
    EXPECT_TRUE(Body().isWalled());

    const float start = Time::Now();
    // Right is still held during the jump. Reaching the full height in no more than the usual time
    // shows that the wall neither brakes the rise nor holds the hero up on its way down.
    EXPECT_NEAR(Jump().y, 3.55f, 0.05f);
    EXPECT_LT(Time::Now() - start, 0.8f);
}

TEST_F(HeroBody, ALandingSoonAfterTheTakeOffIsStillAnnounced) {
    Play({"###", "", " H", "###"});
    int landings = 0;
    Body().groundEvent.Add(&Hero(), [&landings] { ++landings; });
    Tap(Key::Space);
    // The ceiling leaves one free row above the hero and cuts the jump short, so it is back on the
    // ground within 0.15 s. The ground check must have noticed the brief absence for the event to
    // be raised.
    RunFor(0.15f);
    EXPECT_TRUE(Body().isGrounded());
    EXPECT_GE(landings, 1);
}

TEST_F(HeroBody, JumpsUpThroughALedgeButNotInMidAir) {
    Play({"===", "", " H", "###"});
    Tap(Key::Space);
    RunFor(0.3f);
    Tap(Key::Space);
    // Read straight after the second tap: a new take-off in mid-air would show as a high upward
    // speed.
    EXPECT_LT(Body().Body().Velocity().y, 5);
    RunFor(1);
    // The ledge is the third row above the floor's top, so standing on it means a height of 3. The
    // hero passed it from below and was then carried by it.
    EXPECT_NEAR(HeroAt().y, 3, 0.03f);
    EXPECT_TRUE(Body().isGrounded());
}

TEST_F(HeroBody, PushesABoxAtHalfSpeed) {
    Play(kFlatGround, R"(
        box: {position: [8, 1], tag: object-box, layer: box, BoxCollider: {size: 2}, RigidBody: {freezeRotation: true}}
    )");
    Press(Key::Right);
    RunFor(1);
    // The first second takes the hero to the box and gets it moving; only the next one is
    // measured. Half of 9 is 4.5.
    const float x = Named("box").Position().x;
    RunFor(1);
    EXPECT_NEAR(Named("box").Position().x - x, 4.5f, 0.4f);
    EXPECT_EQ(State(), "push");
}

TEST_F(HeroBody, ForcesMoveAHeroThatStandsStill) {
    Play();
    Body().AddForce({3000, 0});
    RunFor(0.2f);
    EXPECT_NEAR(HeroAt().x, At('H').x + 0.33f, 0.03f);

    Body().AddSpringForce({0, 4500});
    // More than twice the height of a jump, so the jump key could not have brought the hero there.
    EXPECT_TRUE(RunUntil([this] { return HeroAt().y > 7.5f; }, 1));
}

TEST_F(HeroBody, EachLockHoldsUntilItsOwnRelease) {
    struct Case {
        const char* name;
        std::function<void()> lock;
        std::function<void()> unlock;
        bool moves;
        bool jumps;
    };
    // The move lock is set on the hero and the jump lock on its body, but the hero's ResetState
    // lifts either. The door has no release to call: its lock runs out with time.
    const Case cases[]{
        {"stop", GameController::StopPlayer, GameController::ResumePlayer, false, false},
        {"move", [this] { Hero().LockMove(); }, [this] { Hero().ResetState(); }, false, true},
        {"jump", [this] { Body().LockJump(); }, [this] { Hero().ResetState(); }, true, false},
        {"door", GameController::OpenDoor, [this] { RunFor(1.6f); }, false, false},
    };
    const auto tryControls = [this] {
        const Vec2 start = HeroAt();
        // Both controls are tried at once and judged after 0.1 s, while a jump is still rising.
        // The 0.9 s that follow bring the hero down again, so that the next try starts from the
        // ground.
        Press(Key::Space);
        Hold(Key::Right, 0.1f);
        Release(Key::Space);
        const Vec2 way = HeroAt() - start;
        RunFor(0.9f);
        return std::pair{way.x > 0.3f, way.y > 0.3f};
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Play();
        test.lock();
        EXPECT_EQ(tryControls(), std::pair(test.moves, test.jumps));
        test.unlock();
        EXPECT_EQ(tryControls(), std::pair(true, true));
    }
}

TEST_F(HeroBody, OnlyAChallengeRemembersTheLastGround) {
    Play();
    EXPECT_FALSE(MainModel::savePoint);

    MainModel::modePlaying = ModeType::Challenge;
    Play({" H", "#####"});
    Hold(Key::Right, 1.5f);
    // The ground is five tiles wide, and 1.5 s of running carries the hero over its end.
    ASSERT_LT(HeroAt().y, -3);
    // Coming back there must not drop it into the same pit.
    Teleport(MainModel::savePoint.value() + Vec2{0, 1});
    // Takes away the speed of the fall, so that the hero drops the last unit from rest.
    Body().Body().SetVelocity({});
    RunFor(1);
    EXPECT_NEAR(HeroAt().y, 0, 0.03f);
    // The fifth tile begins at 4, so the remembered point lies on the last ground touched and not
    // at the start.
    EXPECT_GT(HeroAt().x, 4);
}

TEST_F(HeroBody, ThePadIsSilentUntilPlayBegins) {
    // Load stops short of the beginning of play, which Play would go through.
    Load(kFlatGround);
    Hold(Key::Right, 0.3f);
    EXPECT_NEAR(HeroAt().x, At('H').x, 0.01f);
    EXPECT_FALSE(m_stage->Child("canvas/pad").IsActive());
}

TEST_F(HeroBody, TwoFingersRunAndJumpAndAThumbRollsToTheOtherDirection) {
    Play();
    Input::Get().BeginTouch(1, OnScreen("right"));
    Input::Get().BeginTouch(2, OnScreen("jump"));
    RunFor(0.3f);
    EXPECT_GT(HeroAt().x, At('H').x + 2);
    EXPECT_GT(HeroAt().y, 2);

    // The first finger slides over without being lifted, so the pad has to notice the change of
    // button within one touch. The second finger still rests on jump.
    Input::Get().MoveTouch(1, OnScreen("left"));
    RunFor(0.1f);
    EXPECT_EQ(Hero().direction(), -1);
    Input::Get().EndTouch(1, OnScreen("left"));
    RunFor(0.1f);
    EXPECT_EQ(Body().moveDirection(), EDirection::None);
}

TEST_F(HeroBody, TheUpKeyJumpsWithoutKeepingTheHeroRunningAndClimbsAtALadder) {
    Play();
    Press(Key::Up);
    Hold(Key::Right, 0.2f);
    EXPECT_GT(HeroAt().y, 1);
    // Up is still held here and only right was released, so a held up key must not count as a
    // direction.
    EXPECT_EQ(Body().moveDirection(), EDirection::None);

    GameController::ActiveVerticalMove(true);
    int climbs = 0;
    int releases = 0;
    InputController::upAction.Add(m_stage.Get(), [&] { ++climbs; });
    InputController::releaseMove.Add(m_stage.Get(), [&] { ++releases; });
    RunFor(1);
    // Up has been down since the start, and the climb is announced once per frame: 60 in a second.
    // The hero stays at the floor because the key no longer jumps while vertical movement is on.
    EXPECT_EQ(climbs, 60);
    EXPECT_EQ(releases, 0);
    EXPECT_LT(HeroAt().y, 0.1f);
}

}  // namespace
}  // namespace stone
