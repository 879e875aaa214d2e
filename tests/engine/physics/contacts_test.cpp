/*
 * Checks which contact events fire, in what order and how often, by reading the text that
 * ContactLog gathers. Each test builds overlapping or moving shapes, runs some steps and takes the
 * log, which also empties it for the next expectation. Triggers and solid contacts are written
 * with different marks, so one string proves both the kind and the order of events.
 */
#include "engine/animation/tween.h"
#include "engine/physics/shapes.h"
#include "physics_test.h"

namespace stone {
namespace {

using ContactsTest = PhysicsTest;

TEST_F(ContactsTest, ATweenedTriggerMeetsGroundAndTriggersOnTheLayersItMeets) {
    Build("{tag: wall, layer: ground, TileCollider: {origin: [4, -2], rows: ['####', '####', '####', '####']}}");
    Object& target = Build("{tag: target, layer: target, position: [12, 0], CircleCollider: {trigger: true}}");
    // Lies in the bullet's path but is missing from the expected log, because their layers do not
    // meet.
    Build("{tag: coin, layer: coin, position: [2, 0], CircleCollider: {trigger: true}}");
    Object& bullet = Build("{tag: bullet, layer: player-bullet, CircleCollider: {radius: 0.1, trigger: true}}");
    auto& bulletLog = bullet.Add<ContactLog>();
    auto& targetLog = target.Add<ContactLog>();

    tween::MoveX(bullet, 15, 1.5f).Linear();
    // At 10 units a second the bullet is now at x = 7, inside tiles that span 4 to 8. It touches
    // no outer edge there, yet the contact must not have ended.
    RunFor(0.7f);
    EXPECT_EQ(bulletLog.Take(), "+wall") << "wholly inside the tiles";
    RunFor(1);
    EXPECT_EQ(bulletLog.Take(), "-wall+target-target");
    EXPECT_EQ(targetLog.Take(), "+bullet-bullet");
}

TEST_F(ContactsTest, ASweptTriggerMeetsWhatItJumpedOverNearestFirst) {
    // Built before the nearer one, so that order of creation cannot pass for order of distance.
    Build("{tag: far, position: [6, 0], BoxCollider: {size: [0.1, 2]}}");
    Build("{tag: near, position: [3, 0], BoxCollider: {size: [0.1, 2]}}");
    Object& bullet = Build("CircleCollider: {radius: 0.1, trigger: true, swept: true}");
    auto& log = bullet.Add<ContactLog>();
    // Gives the sweep its starting place before the jump to 9, which clears both boxes in one
    // frame.
    Frame();
    bullet.SetPosition({9, 0});
    Frame();
    EXPECT_EQ(log.Take(), "+near+far");
    // With no further movement, the boxes it only passed through are left again.
    Frame();
    EXPECT_EQ(log.Take(), "-far-near");
}

TEST_F(ContactsTest, OnlyRealChangesFireEnterAndExit) {
    // Expected text after the change: solid is read from the floor's log and trigger from the
    // zone's.
    struct Case {
        const char* name;
        std::function<void(Object&)> change;
        std::string solid;
        std::string trigger;
    };
    const auto blink = [](Object& object) {
        object.SetActive(false);
        object.SetActive(true);
    };
    // A parent elsewhere with a mirrored, doubled scale. Adopting the runner must keep it where it
    // stands in the world, or contacts would end.
    Object& mirror = Build("{position: [7, 3], scale: [-2, 2]}");
    const Case cases[] = {
        {"mirrored", [](Object& o) { o.SetLocalScaleX(-1); }, "", ""},
        {"re-parented", [&](Object& o) { o.SetParent(&mirror); }, "", ""},
        {"offset",
         [](Object& o) {
             o.Get<Collider>()->SetOffset({0.2, 0.9});
         },
         "", ""},
        {"disabled", [](Object& o) { o.Get<Collider>()->SetEnabled(false); }, "]runner", "-runner"},
        {"unsimulated", [](Object& o) { o.Get<RigidBody>()->SetSimulated(false); }, "]runner", "-runner"},
        {"destroyed", [](Object& o) { Destroy(o); }, "]runner", "-runner"},
        {"off and on", blink, "]runner[runner", "-runner+runner"},
    };
    auto& floor = Floor().Add<ContactLog>();
    auto& zone = Build("{layer: sensor, BoxCollider: {size: 4, trigger: true}}").Add<ContactLog>();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Held by Ref, since one of the changes destroys the object before the round is over.
        const Ref<Object> runner = Runner({0, 0.1}).Owner();
        RunFor(0.5f);
        ASSERT_EQ(floor.Take() + zone.Take(), "[runner+runner");
        each.change(*runner);
        RunFor(0.1f);
        EXPECT_EQ(floor.Take(), each.solid);
        EXPECT_EQ(zone.Take(), each.trigger);
        DestroyNow(runner);
        // The floor and the zone serve all the cases, so the exits caused by this clean-up are
        // thrown away before the next one.
        floor.Take();
        zone.Take();
    }
}

TEST_F(ContactsTest, StayFiresEveryStepAtRestAndSolidContactsReachTheBody) {
    Floor();
    // The root has the body but no collider, so what its log receives comes from the children's
    // shapes. The aura overlaps the box next to it, but parts of one body must not meet.
    Object& crate = Build(R"(
        layer: box
        RigidBody: {}
        children:
          shape: {layer: box, position: [0, 0.6], BoxCollider: {}}
          aura: {layer: ram, position: [0, 0.6], CircleCollider: {radius: 2, trigger: true}})");
    auto& body = crate.Add<ContactLog>();
    auto& shape = crate.Child("shape").Add<ContactLog>();
    auto& aura = crate.Child("aura").Add<ContactLog>();
    // Switches off the log component, not the collider; contact events are still expected to reach
    // it.
    aura.SetEnabled(false);
    RunFor(3);
    EXPECT_EQ(body.Take(), "[floor");
    EXPECT_EQ(shape.Take(), "[floor");
    EXPECT_EQ(aura.Take(), "+floor") << "and not the other part of its own body";
    EXPECT_TRUE(IsNear(body.normal, {0, 1}));

    // Counting starts once the crate has come to rest. One second is 60 steps, and a resting body
    // must still report each of them.
    body.stays = aura.stays = 0;
    RunFor(1);
    EXPECT_EQ(body.stays, 60);
    EXPECT_EQ(aura.stays, 60);
}

TEST_F(ContactsTest, AHandlerMayDestroyItsOwnObjectWhichThenHearsNoMore) {
    // Both boxes lie where the bullet appears, so two contacts are waiting in the same step. The
    // first handler destroys the bullet, and the second contact must not reach it, though the
    // first box still hears both enter and exit.
    auto& first = Build("{tag: first, BoxCollider: {}}").Add<ContactLog>();
    Build("{tag: second, BoxCollider: {}}");
    for (const bool atOnce : {false, true}) {
        Object& bullet = Build("{tag: bullet, CircleCollider: {trigger: true}}");
        std::string hits;
        bullet.Add<ContactLog>().onEnter = [&](Collider& other) {
            hits += other.Tag();
            atOnce ? DestroyNow(bullet) : Destroy(bullet);
        };
        // Three steps in one frame, which gives later steps the chance to report to a bullet
        // already marked for destruction.
        Frame(3 * Time::kStep);
        EXPECT_EQ(hits, "first");
        EXPECT_EQ(first.Take(), "+bullet-bullet");
    }
}

TEST_F(ContactsTest, AConcavePolygonIsMetOnlyWhereItIsFilled) {
    // A cup with walls one unit thick. The dot at (2, 2) sits in its hollow, inside the outline's
    // bounds but touching nothing; at x = 3.5 it is in the right wall.
    Object& cup = Build(R"(
        PolygonCollider: {trigger: true, paths: [[[0, 0], [0, 3], [1, 3], [1, 1], [3, 1], [3, 3], [4, 3], [4, 0]]]})");
    Object& dot = Build("{tag: dot, position: [2, 2], CircleCollider: {radius: 0.3}}");
    auto& log = cup.Add<ContactLog>();
    Frame();
    EXPECT_EQ(log.Take(), "");
    dot.SetPosition({3.5, 2});
    Frame();
    EXPECT_EQ(log.Take(), "+dot");
    // The new triangle lies near the origin, so replacing the points has to end the contact
    // although neither object moved.
    cup.Require<PolygonCollider>().SetPoints({{0, 0}, {1, 0}, {0, 1}});
    Frame();
    EXPECT_EQ(log.Take(), "-dot");
}

}  // namespace
}  // namespace stone
