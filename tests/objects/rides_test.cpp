/*
 * Seats the hero on each kind of ride and checks that it is carried without slipping and is set
 * free whole. A table of rides feeds the parameterised tests, which cover leaving, dying and the
 * level ending in mid-ride; the tests after them deal with what is peculiar to one ride. Being
 * carried means being a child of the carrier, so Mount checks the parent first and ExpectFreeHero
 * checks it last. Keys that are pressed in Mount stay down until the test releases them.
 */
#include "engine/physics/rigid_body.h"
#include "support/level_test.h"

namespace stone {
namespace {

// What a test needs to get the hero onto a ride. The yaml is put after "extends:", so it starts
// with a template name and goes on with overrides. The carrier is the path of the object that
// becomes the hero's parent, and the key is empty for rides that move by themselves.
struct Ride {
    std::string name;
    std::string yaml;
    std::string carrier;
    Vec2 seat;
    std::optional<Key> key;
};

const Ride kCart{"Cart",
                 "cart, ObjectCar: {path: [[20, 0], [23, 0], [29, 4], [35, 0], [40, 0]]}",
                 "ride/car",
                 {20, 0.6},
                 Key::Right};
// The path is that of the cart above in reverse, so this one drives left from 40 to 20.
const Ride kAutoCart{"AutoCart",
                     "cart-auto, ObjectCarAuto: {path: [[40, 0], [35, 0], [29, 4], [23, 0], [20, 0]]}",
                     "ride/car",
                     {40, 0.6},
                     {}};
const Ride kLadder{
    "Ladder", "ladder, ObjectLadder: {path: [[20, 0], [20, 8]], m_speed: 0.3}", "ride/seat", {20, 0.1}, Key::Up};
const Ride kTrolley{"Trolley",
                    "trolley, position: [20, 2], children: {rail: {SpriteRenderer: {size: [30, 1]}}}",
                    "ride/deck",
                    {21.15, 2.1},
                    Key::Right};
// The mirrored car turns the whole set-up round: a seat 0.9 to the right of 20 becomes one 0.9 to
// the left of 40, which is 39.1, and the car is driven with the left key.
const Ride kRides[] = {
    kCart,
    kAutoCart,
    kLadder,
    kTrolley,
    {"Island",
     "island, ObjectIsland: {paths: [{position: [20, 2], idleTime: 0.5}, {position: [24, 6], moveTime: 3}, {position: "
     "[34, 1]}]}",
     "ride",
     {20, 2.1},
     {}},
    {"GroundCar", "ground-car, position: [20, 0]", "ride", {20.9, 1.1}, Key::Right},
    {"MirroredCar", "ground-car, position: [40, 0], scale: [-1, 1]", "ride", {39.1, 1.1}, Key::Left},
};

class RideTest : public LevelTest {
protected:
    // Puts the hero on the seat, gives it a moment to settle, then holds the ride's key if it has
    // one. By the end the ride is already under way.
    void Mount(const Ride& ride) {
        Play(kFlatGround, "ride: {extends: " + ride.yaml + "}");
        Teleport(ride.seat);
        RunFor(0.2f);
        if (ride.key) Press(*ride.key);
        RunFor(0.3f);
        // A failed assertion here ends only Mount; the calling test goes on.
        ASSERT_EQ(Hero().Owner().Parent(), &Named(ride.carrier));
    }

    // Steps frame by frame, since a look at the end would miss the top of a jump. The peak starts
    // at the present height, so the result is never below it.
    float PeakWithin(float seconds) {
        float peak = HeroAt().y;
        for (float time = 0; time < seconds; time += Time::kStep) {
            Frame();
            peak = std::max(peak, HeroAt().y);
        }
        return peak;
    }

    // Being free means more than having the level as parent: scale, rotation and interpolation
    // must be restored, and the hero has to run and jump at full strength. It needs open ground to
    // the right and no key held down.
    void ExpectFreeHero() {
        EXPECT_EQ(Hero().Owner().Parent(), &Level());
        EXPECT_EQ(Hero().Owner().LocalScale(), Vec2(1, 1));
        EXPECT_EQ(Hero().Owner().LocalRotation(), 0);
        EXPECT_TRUE(Body().Body().IsInterpolated());
        const Vec2 from = HeroAt();
        Hold(Key::Right, 0.3f);
        EXPECT_GT(HeroAt().x, from.x + 2);
        Tap(Key::Space);
        EXPECT_GT(PeakWithin(0.5f), from.y + 3);
    }
};

// The fixture's helpers joined with the parameter, so that each test below runs once for every
// ride in the table.
class EveryRide : public RideTest, public testing::WithParamInterface<Ride> {};
// The ride's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rides, EveryRide, testing::ValuesIn(kRides), [](const auto& row) { return row.param.name; });

TEST_P(EveryRide, CarriesTheHeroSteadilyAndLetsItGo) {
    Mount(GetParam());
    const Object& carrier = Named(GetParam().carrier);
    const Vec2 from = HeroAt();
    const Vec2 offset = from - carrier.Position();
    float drift = 0;
    for (int frame = 0; frame < 130; ++frame) {
        Frame();
        // The largest deviation in any frame counts, not the one at the end, so a jerk that evens
        // out is still found.
        drift = std::max(drift, Distance(HeroAt() - carrier.Position(), offset));
    }
    EXPECT_LT(drift, 0.05);
    // Without this check a ride that stood still would pass as perfectly steady.
    EXPECT_GT(Distance(HeroAt(), from), 4);

    // Released before the hero is put down, as a held key would make it run off at once.
    if (GetParam().key) Release(*GetParam().key);
    Teleport({5, 0});
    RunFor(0.3f);
    ExpectFreeHero();
}

TEST_P(EveryRide, GivesBackAHeroWhoDiesOnIt) {
    Mount(GetParam());
    GameController::SavePoint({5, 0});
    GameController::UpdateHeart(1);
    RunFor(0.5f);
    GameController::UpdateHealth(-1000);
    if (GetParam().key) Release(*GetParam().key);
    RunFor(7);
    // Full health shows that the hero has been revived; the checks below would mean little on a
    // dead one.
    ASSERT_EQ(Health(), 100);
    EXPECT_NEAR(HeroAt().x, 5, 0.1);
    ExpectFreeHero();
}

TEST_P(EveryRide, LeavesNothingBehindWhenTheLevelEndsInMidRide) {
    Mount(GetParam());
    // The new level starts while the hero is still on the ride and the key is still down.
    Play();
    if (GetParam().key) Release(*GetParam().key);
    RunFor(1);
    ExpectFreeHero();
}

TEST_F(RideTest, CarriersStopOnTheirLastPointAndReturnAtARevival) {
    // The trolley's end follows from its rail: 30 long from 20, it ends at 50, and the deck stops
    // 1.15 short of that, just as it starts 1.15 in.
    for (const auto& [ride, end] : {std::pair{kCart, Vec2{40, 0}}, {kLadder, {20, 8}}, {kTrolley, {48.85, 2}}}) {
        SCOPED_TRACE(ride.name);
        Mount(ride);
        RunFor(7);
        Release(*ride.key);
        EXPECT_LT(Distance(Named(ride.carrier).Position(), end), 0.01);

        GameController::SavePoint({5, 0});
        GameController::UpdateHeart(1);
        GameController::UpdateHealth(-1000);
        RunFor(8);
        // The seat is the hero's place, not the carrier's, and lies up to 0.6 above it in the
        // cart, hence the wide tolerance.
        EXPECT_LT(Distance(Named(ride.carrier).Position(), ride.seat), 0.7);
    }
}

TEST_F(RideTest, TheSelfDrivingCartThrowsTheHeroOutAtAHitAndAtTheEnd) {
    Mount(kAutoCart);
    GameController::UpdateHealth(-1);
    RunFor(0.2f);
    EXPECT_EQ(Hero().Owner().Parent(), &Level());
    // The cart drives on without its rider. The exact comparison works because it comes to rest
    // precisely on its last point.
    ASSERT_TRUE(RunUntil([this] { return Named("ride/car").Position().x == 20; }));
    EXPECT_NEAR(Named("ride/car/tub").Rotation(), 0, 0.01);
    // The cart has already arrived, so this height comes from the throw at the end and not from
    // the hill on the way.
    EXPECT_GT(PeakWithin(1.5f), 4.5);

    Hold(Key::Left, 0.5f);
    EXPECT_LT(HeroAt().x, 18);
}

TEST_F(RideTest, TheGroundCarNeverTipsOverAndReturnsAtARevival) {
    Play(kFlatGround, "car: {extends: ground-car, position: [-5, 9]}");
    // A strong spin in mid-air, where no ground can stop it, so only the car itself can limit its
    // tilt.
    Named<RigidBody>("car").SetAngularVelocity(400);
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        ASSERT_LT(Named("car").Rotation(), 52);
    }
    // The event is raised directly, which brings the car home without the hero having to die
    // first.
    GameController::checkPointEvent.Raise(HeroAt());
    EXPECT_EQ(Named("car").Position(), Vec2(-5, 9));
}

TEST_F(RideTest, AHeroOnABoxPushesItAwayFromAWall) {
    // The wall is two columns to the right of the hero, with the box in between. The hero can
    // therefore stand on the box and press against the wall at once.
    Play({"          #", "          #", "        H #", "          #", "          #", "###########"},
         "box: {extends: box, position: [9, 0]}");
    Press(Key::Right);
    RunFor(0.35f);
    ASSERT_EQ(Hero().Owner().Parent(), &Named("box"));
    const float boxX = Named("box").Position().x;
    RunFor(0.2f);
    // The hero runs on the spot against the wall and drives the box backwards: 0.4 in 0.2 seconds,
    // or 2 steps a second.
    EXPECT_NEAR(Named("box").Position().x, boxX - 0.4, 0.08);
    EXPECT_NEAR(HeroAt().x, 9.6, 0.05);

    Hold(Key::Right, 1.5f);
    // The box has slid out from under the hero, which must not remain its child.
    EXPECT_EQ(Hero().Owner().Parent(), &Level());
    Hold(Key::Left, 1);
    EXPECT_LT(Named("box").Position().x, 5.5);
}

TEST_F(RideTest, AnIslandTakesEachLegInTheTimeOfItsLowerWaypoint) {
    Play(kFlatGround, R"(
        shuttle: {extends: island, ObjectIsland: {paths: [{position: [20, 5]}, {position: [30, 5], moveTime: 3, idleTime: 2}]}}
        loop: {extends: island, ObjectIsland: {isLoop: true, paths: [{position: [20, 5]}, {position: [30, 5], moveTime: 3, idleTime: 2}]}})");
    RunFor(1.7f);
    // On the shuttle's way back the lower waypoint is the first, which sets no times of its own,
    // so it is nearly home already. The loop's closing leg belongs to the second waypoint, whose 2
    // seconds of idling still hold it at 30.
    EXPECT_NEAR(Named("shuttle").Position().x, 22, 0.5);
    EXPECT_EQ(Named("loop").Position().x, 30);
}

TEST_F(RideTest, ACloudGivesWayUnderALoadButNotToAHeroRisingThrough) {
    Play(kFlatGround, R"(
        high: {extends: cloud, position: [5.5, 2], ObjectCloud: {m_timeShow: 0.3}}
        other: {extends: cloud, position: [20, 3]}
        box: {extends: box, position: [20, 3]})");
    // The second lap shows that the cloud comes back after it has given way. In each lap the hero
    // rises through it, stands on it at 2 and then drops to the ground.
    for (int lap = 0; lap < 2; ++lap) {
        Tap(Key::Space);
        RunFor(0.75f);
        EXPECT_NEAR(HeroAt().y, 2, 0.05);
        RunFor(3.5f);
        EXPECT_NEAR(HeroAt().y, 0, 0.05);
    }
    EXPECT_NEAR(Named("box").Position().y, 0, 0.05);
}

TEST_F(RideTest, TwoSpringsThrowAsHighAsOneEvenWithJumpHeld) {
    Play(kFlatGround, "a: {extends: spring, position: [20, 0]}\nb: {extends: spring, position: [21, 0]}");
    // Midway between the springs, so that the hero touches both in the same moment.
    Teleport({20.5, 0});
    Frame();
    Press(Key::Space);
    // The throws of two springs must not add up, nor may the held jump key add to them; the window
    // has room for 0.5 either way.
    EXPECT_NEAR(PeakWithin(1), 8.2, 0.5);
}

TEST_F(RideTest, AFanHoldsTheHeroAtTheTopOfItsColumn) {
    Play(kFlatGround, "fan: {extends: fan, position: [5.5, 0], ObjectFan: {m_height: 12}}");
    RunFor(5);
    EXPECT_NEAR(HeroAt().y, 12, 0.8);
}

}  // namespace
}  // namespace stone
