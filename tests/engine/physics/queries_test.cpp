/*
 * Checks what rays, box casts and overlap tests report about shapes in the world. The ray cases
 * sit in a table of expected hits, where an empty tag means a miss. The other tests make sure that
 * walls are not taken for ground, and that answers follow a moved object at once, without waiting
 * for a step.
 */
#include "physics_test.h"

namespace stone {
namespace {

using QueriesTest = PhysicsTest;

TEST_F(QueriesTest, ARayGivesTheNearestHitOnItsLayers) {
    Build("{tag: tiles, layer: ground, TileCollider: {origin: [300, 0], rows: ['..##', '..##', '####']}}");
    Build("{tag: ball, layer: box, position: [290, 2], CircleCollider: {radius: 1, trigger: true}}");
    Build(R"({tag: lift, layer: ground, position: [280, 0], BoxCollider: {size: 2},
              BoxCollider 2: {offset: [0, 1.5], trigger: true}})");
    struct Case {
        Vec2 origin;
        Vec2 direction;
        float distance;
        LayerMask layers;
        std::string tag;
        Vec2 point = {};
        Vec2 normal = {};
    };
    // Directions need not be unit length: (5, 0) still gives a distance of 302 in world units. The
    // ray down at x = 290.6 meets the ball 0.6 right of its centre, so 0.8 above it. Rays that
    // start inside the tiles hit where they start, with the normal facing back along the ray, or
    // zero when there is no direction. The lift is hit at height 1, not on its trigger, which
    // reaches to 2. The ray of 0.99 ends just short of a surface one unit below.
    const Case cases[] = {
        {{0, 2}, {5, 0}, kUnlimited, {"ground"}, "tiles", {302, 2}, {-1, 0}},
        {{0, 2}, {1, 0}, kUnlimited, {"ground", "box"}, "ball", {289, 2}, {-1, 0}},
        {{290.6, 9}, {0, -1}, kUnlimited, {"box"}, "ball", {290.6, 2.8}, {0.6, 0.8}},
        {{300, 2}, {1, -1}, 9, {"ground"}, "tiles", {301, 1}, {0, 1}},
        {{303, 2}, {0, 1}, 0.1f, {"ground"}, "tiles", {303, 2}, {0, -1}},
        {{303, 2}, {0, 0}, 0, {"ground"}, "tiles", {303, 2}, {0, 0}},
        {{280, 9}, {0, -1}, 9, {"ground"}, "lift", {280, 1}, {0, 1}},
        {{301, 2}, {0, -1}, 0.99f, {"ground"}, ""},
        {{301, 2}, {-1, 0}, kUnlimited, {"ground"}, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.origin) + testing::PrintToString(each.direction));
        const auto hit = Physics::Raycast(each.origin, each.direction, each.distance, each.layers);
        ASSERT_EQ(hit ? hit->collider->Tag() : "", each.tag);
        if (!hit) continue;
        EXPECT_TRUE(IsNear(hit->point, each.point, 0.002f));
        EXPECT_TRUE(IsNear(hit->normal, each.normal, 0.02f));
        EXPECT_NEAR(hit->distance, Distance(each.origin, each.point), 0.002);
    }
}

TEST_F(QueriesTest, ABodySlidingDownAWallIsNotGroundedByIt) {
    Floor();
    // Both walls have their face at x = 1. The tiles vary in width from row to row, so their inner
    // seams could pass for ledges, and the crate is heavy enough to hardly give way.
    for (const char* wall :
         {"{layer: ground, TileCollider: {origin: [1, 0], rows: ['#', '##', '#', '##', '#', '#']}}",
          "{layer: box, position: [2, 3.02], RigidBody: {mass: 500}, BoxCollider: {size: [2, 6]}}"}) {
        Object& obstacle = Build(wall);
        RigidBody& runner = Runner({0.1, 5});
        Drive(runner, 9);
        for (int frame = 0; frame < 60; ++frame) {
            Frame();
            // The limit equals the length of the cast: grounded within 0.2 of the floor and at no
            // other moment of the slide.
            ASSERT_EQ(IsGrounded(runner), runner.Owner().Position().y < 0.2f) << wall;
        }
        // The wall's face at 1 less the half width of 0.4.
        EXPECT_TRUE(IsNear(runner.Position(), {0.6, 0}, 0.06f));
        DestroyNow(obstacle);
        DestroyNow(runner);
    }
}

TEST_F(QueriesTest, QueriesAndBoundsFollowTransformsAtTimeScaleZero) {
    // No game time passes, so the turn below has to be seen without the help of a physics step.
    Time::SetScale(0);
    Object& wheel = Build("children: {slice: {position: [3, 0], BoxCollider: {size: [2, 1], trigger: true}}}");
    Collider& slice = wheel.Child<Collider>("slice");
    Frame();
    // Swings the slice from (3, 0) to (0, 3) and turns its 2 by 1 box upright. No frame runs
    // before the queries, which must find it there and no longer at its old place.
    wheel.SetLocalRotation(90);
    EXPECT_TRUE(IsNear(slice.Bounds().min, {-0.5, 2}));
    EXPECT_TRUE(IsNear(slice.Bounds().max, {0.5, 4}));
    EXPECT_THAT(Physics::OverlapBox(Rect::Around({0, 3}, {0.1f, 0.1f}), LayerMask::All()),
                testing::ElementsAre(&slice));
    EXPECT_THAT(Physics::OverlapBox(Rect::Around({3, 0}, {1, 1}), LayerMask::All()), testing::IsEmpty());
    slice.SetEnabled(false);
    EXPECT_THAT(Physics::OverlapBox(slice.Bounds(), LayerMask::All()), testing::IsEmpty());
}

}  // namespace
}  // namespace stone
