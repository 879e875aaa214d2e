/*
 * Runs whole bodies through the physics world and checks where they end up: on tiles, slopes,
 * lifts and one-way ledges, under tweens, effectors and hinges. Scenes are built from YAML text,
 * advanced with Frame or RunFor, and compared with positions worked out from the shapes. A step is
 * a sixtieth of a second, so many expected values are a speed or force times that step. Loops over
 * several setups destroy their objects at the end of each round, because the world is shared
 * within a test.
 */
#include "engine/animation/tween.h"
#include "engine/physics/effectors.h"
#include "physics_test.h"

namespace stone {
namespace {

using BodiesTest = PhysicsTest;

/// Box2D keeps resting shapes about 0.015 apart.
constexpr float kRest = 0.025f;

TEST_F(BodiesTest, ABoxRunsOverTilesAndLevelPlatformsWithoutASnag) {
    Build("{layer: ground, TileCollider: {origin: [-1, -1], rows: ['" + std::string(301, '#') + "']}}");
    // The tiles end at x = 300 and these unit boxes carry on from there, with their tops also at
    // height 0. At speed 9 for 36 seconds the runner reaches 324, so it crosses both kinds of
    // seam.
    for (int x = 300; x < 330; ++x) Build("{layer: ground, BoxCollider: {}}").SetPosition({x + 0.5, -0.5});
    RigidBody& runner = Runner({0, 0.02});
    Drive(runner, 9);
    for (int frame = 0; frame < 36 * 60; ++frame) {
        Frame();
        ASSERT_NEAR(runner.Velocity().x, 9, 0.01) << "at " << runner.Position().x;
        ASSERT_NEAR(runner.Position().y, 0, kRest);
    }
    EXPECT_NEAR(runner.Position().x, 324, 0.2);
}

TEST_F(BodiesTest, TilesHoldABodyInACaveMirroredOrNot) {
    for (const float side : {1.0f, -1.0f}) {
        // The lowest open row has a block from x = 5 to 6. The runner drops to the floor at height
        // 1 and stops against the block at 5 less its half width of 0.4, which is 4.6, or -4.6
        // when mirrored.
        Object& cave = Build(R"(
            layer: ground
            TileCollider: {rows: ['#######.', '#......#', '#......#', '#....#.#', '########']})");
        cave.SetLocalScaleX(side);
        RigidBody& runner = Runner({2 * side, 2});
        Drive(runner, 9 * side);
        RunFor(1);
        EXPECT_TRUE(IsNear(runner.Position(), {4.6f * side, 1}, kRest));
        DestroyNow(cave);
        DestroyNow(runner);
    }
}

TEST_F(BodiesTest, AFrozenRiderStaysOnATweenedPlatformAtAnyFrameRate) {
    // One frame per step, several frames per step, and frames longer than a step.
    for (const float frame : {Time::kStep, 1 / 144.0f, 1 / 37.0f}) {
        for (const Vec2 trip : {Vec2{12, 0}, Vec2{0, 12}, Vec2{-9, -16}}) {
            SCOPED_TRACE(testing::PrintToString(trip) + std::to_string(frame));
            Object& lift = Build("{tag: lift, layer: ground, position: [200, 0], BoxCollider: {size: [3, 1]}}");
            RigidBody& rider = Runner({200.5, 0.6});
            auto& log = rider.Owner().Add<ContactLog>();
            rider.SetFreezeX(true);
            RunFor(0.5f);
            rider.Owner().SetParent(&lift);
            // Interpolation is on only for the trip to the right, so both settings are covered.
            rider.SetInterpolated(trip.x > 0);
            // Taken after the rider has settled and been parented; from here on its local place
            // may not change by more than 0.002.
            const Vec2 seat = rider.Owner().LocalPosition();

            // Three passes of one second go out, back and out again, so the lift ends at the far
            // end of the trip, before the loop stops at 3.2 seconds.
            tween::Move(lift, lift.Position() + trip, 1).Linear().Loops(3, Loop::Yoyo);
            for (float time = 0; time < 3.2f; time += frame) {
                Frame(frame);
                ASSERT_TRUE(IsNear(rider.Owner().LocalPosition(), seat, 0.002f));
                ASSERT_TRUE(IsGrounded(rider));
            }
            EXPECT_TRUE(IsNear(lift.Position(), Vec2{200, 0} + trip));
            // One enter and no exit: contact was not broken at any step of the ride, not even
            // where the lift reverses.
            EXPECT_EQ(log.Take(), "[lift");
            DestroyNow(lift);
        }
    }
}

TEST_F(BodiesTest, ARiderOnAMovingBodyIsCarriedOnceWhetherFrozenOrKeepingPace) {
    Floor();
    for (const bool frozen : {true, false}) {
        Object& car = Build("{layer: box, position: [0, 0.52], RigidBody: {mass: 50}, BoxCollider: {size: [4, 1]}}");
        RigidBody& rider = Runner({0, 1.05});
        RunFor(0.3f);
        rider.Owner().SetParent(&car);
        rider.SetInterpolated(false);
        rider.SetFreezeX(frozen);
        Drive(car.Require<RigidBody>(), 5);
        // A frozen rider is carried by its parent alone, while the other drives at the car's own
        // speed. If the parent's motion were added to that drive, it would drift about 5 * 2 = 10
        // units in the two seconds, far beyond the 0.2 allowed.
        Drive(rider, frozen ? 0 : 5);
        RunFor(2);
        EXPECT_GT(car.Position().x, 9);
        EXPECT_NEAR(rider.Owner().LocalPosition().x, 0, frozen ? 0.001 : 0.2);
        DestroyNow(car);
    }
}

TEST_F(BodiesTest, ACrateIsPushedOntoALiftWhichRaisesItWithoutAdoptingIt) {
    Build("{layer: ground, TileCollider: {origin: [-2, -1], rows: ['########']}}");
    // Its top is level with the tiles and begins where they end, at x = 6. Once the crate's centre
    // is past 8, its whole width of 2 is on the lift.
    Object& lift = Build("{layer: ground, position: [9, -0.5], BoxCollider: {size: [6, 1]}}");
    Object& crate = Build(R"(
        layer: box
        position: [2, 0.02]
        RigidBody: {mass: 4, gravityScale: 3, freezeRotation: true}
        BoxCollider: {size: 2, offset: [0, 1]})");
    RigidBody& runner = Runner({0, 0.02});
    Drive(runner, 4.5f);
    ASSERT_TRUE(RunUntil([&] { return crate.Position().x > 8; }, 2.5f));
    DestroyNow(runner);
    RunFor(2);
    // Raises the lift's top from 0 to 6. The 150 frames last 2.5 seconds, so they also cover the
    // stop. The crate is not parented, so contact alone has to carry it.
    tween::MoveY(lift, 5.5f, 2).Linear();
    for (int frame = 0; frame < 150; ++frame) {
        Frame();
        ASSERT_NEAR(crate.Position().y, lift.Position().y + 0.5, 0.2);
    }
    EXPECT_NEAR(crate.Position().y, 6, kRest);
}

TEST_F(BodiesTest, FreezingXHoldsABodyOnASlope) {
    // The slope is y = x / 2. With its origin at x = 0 the runner touches it with its right foot,
    // at x = 0.4, and so rests at height 0.2.
    Build("{layer: ground, PolygonCollider: {paths: [[[-10, -5], [10, 5], [10, -5]]]}}");
    RigidBody& runner = Runner({0, 1});
    runner.SetFreezeX(true);
    RunFor(2);
    EXPECT_TRUE(IsNear(runner.Position(), {0, 0.2}, 0.04f));
    runner.SetFreezeX(false);
    RunFor(0.5f);
    EXPECT_LT(runner.Position().x, -1);
}

TEST_F(BodiesTest, InterpolationIsEvenAndSurvivesMirroring) {
    Object& ball = Build("RigidBody: {gravityScale: 0}");
    ball.Require<RigidBody>().SetVelocity({6, 0});
    RunFor(0.1f);
    for (int frame = 0; frame < 100; ++frame) {
        const float before = ball.Position().x;
        // Writes the transform on each frame without moving the body. If that counted as a
        // teleport, the smoothed motion would jump; each frame of 0.007 seconds must advance 0.042
        // units.
        ball.SetLocalScaleX(frame % 2 == 0 ? 1 : -1);
        Frame(0.007f);
        ASSERT_NEAR(ball.Position().x - before, 6 * 0.007, 1e-3);
    }
}

TEST_F(BodiesTest, WritingTheTransformTeleportsAlongTheWrittenAxes) {
    Floor();
    RigidBody& runner = Runner({0, 9});
    RunFor(0.2f);
    runner.Owner().SetPosition({5, 3});
    EXPECT_EQ(runner.Position(), Vec2(5, 3));
    // Writes only x, frame after frame, while the body is in the air. Its fall must go on, so it
    // has landed by the time of the check.
    tween::MoveX(runner, 10, 1).Linear();
    RunFor(0.9f);
    EXPECT_NEAR(runner.Owner().Position().y, 0, kRest);
}

TEST_F(BodiesTest, ABodyScaledToNothingAndBackStillStandsOnTheTiles) {
    Build("{layer: ground, TileCollider: {origin: [-2, -1], rows: ['####']}}");
    RigidBody& runner = Runner({0, 0.02});
    // Shapes that have no size from the start must be accepted as well as ones that shrink to it.
    Build("{scale: 0, CapsuleCollider: {}, CircleCollider: {trigger: true}, TileCollider: {rows: ['#']}}");
    tween::Scale(runner, 0, 0.1f);
    RunFor(0.5f);
    tween::Scale(runner, 1, 0.1f);
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(runner.Position(), {0, 0}, kRest));
}

TEST_F(BodiesTest, MassIsExplicitAForceActsOnceAndMovesAddUp) {
    auto& body = Build("{RigidBody: {mass: 2, gravityScale: 0}, BoxCollider: {size: 9}}").Require<RigidBody>();
    // The force lasts one step: 600 / 2 / 60 = 5. The impulse gives 4 / 2 = 2. Mass taken from the
    // collider's area would give much smaller speeds.
    body.AddForce({600, 0});
    body.AddImpulse({0, 4});
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(body.Velocity(), {5, 2}));

    const Vec2 start = body.Position();
    // Both moves fall before the same step, so they add up to 0.5. Along x they take the place of
    // the velocity's 5 / 60, while y still advances by 2 / 60; the velocity itself is unchanged.
    body.MovePosition(body.Position() + Vec2{0.3, 0});
    body.MovePosition(body.Position() + Vec2{0.2, 0});
    Frame();
    EXPECT_TRUE(IsNear(body.Position() - start, {0.5, 2 * Time::kStep}));
    EXPECT_TRUE(IsNear(body.Velocity(), {5, 2}));
}

TEST_F(BodiesTest, TypeAndSimulationSwitchTheFallOffAndOn) {
    Floor();
    RigidBody& runner = Runner({0, 5});
    runner.SetBodyType(BodyType::Kinematic);
    RunFor(0.5f);
    runner.SetBodyType(BodyType::Dynamic);
    runner.SetSimulated(false);
    RunFor(0.5f);
    // Compared exactly: neither a kinematic body nor an unsimulated one may have begun to fall.
    EXPECT_EQ(runner.Position(), Vec2(0, 5));
    // Moved while out of the simulation; on its return the body must fall from the new place.
    runner.Owner().SetPosition({3, 5});
    runner.SetSimulated(true);
    RunFor(1);
    EXPECT_TRUE(IsNear(runner.Position(), {3, 0}, kRest));
}

TEST_F(BodiesTest, ABodyJumpsThroughAOneWayColliderAndLandsOnIt) {
    Floor();
    for (const char* ledge : {"{layer: ground, TileCollider: {origin: [-1, 2], rows: ['##'], oneWay: true}}",
                              "{layer: ground, position: [0, 2.5], BoxCollider: {}, OneWayEffector: {}}"}) {
        SCOPED_TRACE(ledge);
        Object& platform = Build(ledge);
        RigidBody& runner = Runner({0, 0.02});
        // Both ledges have their top at height 3. A jump at 16 does not get the feet above it and
        // ends on the floor at 0; one at 20 does and lands on the ledge.
        for (const auto& [speed, landing] : {std::pair{16, 0}, std::pair{20, 3}}) {
            runner.SetVelocityY(speed);
            // The feet have risen less than 20 * 0.15 = 3 units, so they are still below the
            // ledge's top, and passing through it must not count as standing on it.
            RunFor(0.15f);
            EXPECT_FALSE(IsGrounded(runner));
            RunFor(1);
            EXPECT_NEAR(runner.Position().y, landing, kRest);
            EXPECT_TRUE(IsGrounded(runner));
        }
        DestroyNow(platform);
        DestroyNow(runner);
    }
}

TEST_F(BodiesTest, EffectorsPushEachBodyOnceAStepWhileEnabled) {
    // Each push is the change in velocity left once two steps of gravity are taken off. One push
    // of the area effector is 120 / 2 / 60 = 1; the body has two colliders inside the area, and
    // counting each of them would double it. A mirrored scale turns the direction round.
    const std::pair<std::string, Vec2> cases[] = {
        {"AreaEffector: {force: 120}", {1, 0}},
        {"AreaEffector: {force: 120}, scale: [-1, 1]", {-1, 0}},
        {"PointEffector: {force: 120}, position: [0, 2]", {0, -1}},
        {"BuoyancyEffector: {density: 2, surfaceLevel: 5}", -Physics::kGravity * 2 * Time::kStep},
        {"BuoyancyEffector: {density: 2, surfaceLevel: -5}", {0, 0}},
        {"AreaEffector: {force: 120, enabled: false}", {0, 0}},
    };
    for (const auto& [effector, push] : cases) {
        Object& area = Build("{BoxCollider: {size: 20, trigger: true}, " + effector + "}");
        auto& body = Build("{RigidBody: {mass: 2}, BoxCollider: {}, CircleCollider: {}}").Require<RigidBody>();
        RunFor(2 * Time::kStep);
        EXPECT_TRUE(IsNear(body.Velocity() - Physics::kGravity * 2 * Time::kStep, push)) << effector;
        DestroyNow(area);
        DestroyNow(body);
    }
}

TEST_F(BodiesTest, HingeLimitsAreClockwiseFromTheRestPose) {
    // The second case mirrors the first: 320 is 40 degrees the other way. Its limit carries the
    // angle past 360, which is why the checks use DeltaAngle.
    for (const auto& [rest, limit] : {std::pair{42, 80}, std::pair{320, -80}}) {
        Object& arm = Build(fmt::format(R"(
            position: [5, 5]
            rotation: {}
            RigidBody: {{}}
            BoxCollider: {{size: [0.2, 2], offset: [0, 1]}}
            HingeJoint: {{limits: [0, {}]}})",
                                        rest, limit));
        // The arm leans away from its permitted range, so gravity presses it against the limit at
        // 0 and it keeps the rest pose.
        RunFor(1);
        EXPECT_NEAR(DeltaAngle(rest, arm.Rotation()), 0, 3);
        // An impulse of 8 towards the permitted side tips the arm over, and it falls to the far
        // limit. Clockwise is the negative direction of rotation, hence -limit below.
        arm.Require<RigidBody>().AddImpulse({limit / 10, 0});
        RunFor(2);
        EXPECT_NEAR(DeltaAngle(rest, arm.Rotation()), -limit, 3);
        EXPECT_TRUE(IsNear(arm.Position(), {5, 5}, 0.01f));
        DestroyNow(arm);
    }
}

TEST_F(BodiesTest, APileFallsTheSameWayEveryTime) {
    const auto tumble = [this] {
        // Each run needs a fresh world, so that nothing left from the first can affect the second.
        Relaunch();
        Floor();
        std::vector<Object*> crates;
        for (int i = 0; i < 12; ++i) {
            crates.push_back(&Build("{layer: box, RigidBody: {material: {bounce: 0.4}}, CapsuleCollider: {}}"));
            crates.back()->SetPosition({i % 3 * 0.4, 2 + i * 2.2});
        }
        RunFor(4);
        std::vector<Vec2> places;
        for (const Object* crate : crates) places.push_back(crate->Position());
        return places;
    };
    // Compares exact floats with no tolerance, so any difference in the order of solving shows up.
    EXPECT_EQ(tumble(), tumble());
}

}  // namespace
}  // namespace stone
