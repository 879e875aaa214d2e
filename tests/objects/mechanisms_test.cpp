/*
 * Drives the hero through levels of switches, gates, levers, doors, lifts and teleports, and
 * checks where it ends up and what state the mechanisms are left in. Mechanisms are linked by
 * string keys: a switch raises a key, and the gate, barrier, bridge or lift with the same key
 * answers. Some tests raise the key themselves through GameController::DoTrigger, which leaves the
 * switch out. Most checks are positions reached within a time limit, so they depend on the hero's
 * running speed as well as on the mechanism.
 */
#include "engine/physics/rigid_body.h"
#include "support/level_test.h"

namespace stone {
namespace {

class Mechanisms : public LevelTest {
protected:
    /// The hero stands at x = 5.5 on flat ground.
    void Place(const std::string& objects) { Play(kFlatGround, objects); }

    // Runs until the hero reaches x or the seconds are up, and tells which. The key is released in
    // both cases and one more frame is played, so that the next step does not start with the hero
    // still being driven to the right. Callers that ignore the result only want the hero moved.
    bool RunRightTo(float x, float seconds = 4) {
        Press(Key::Right);
        const bool arrived = RunUntil([&] { return HeroAt().x >= x; }, seconds);
        Release(Key::Right);
        Frame();
        return arrived;
    }

    // A carrier makes the hero its child for the ride, so afterwards both the parent and the scale
    // in the world have to be back to what they were.
    void ExpectHeroRestored() {
        EXPECT_EQ(Hero().Owner().Parent(), Hero().parent);
        EXPECT_TRUE(IsNear(Hero().Owner().Scale(), {1, 1}));
    }
};

TEST_F(Mechanisms, APlateHoldsAGateOpenUntilItsLastLoadHasLeftOrIsDestroyed) {
    Place(R"(
        plate: {extends: plate, position: [8, 0], ObjectSwitchPress: {m_key: a}}
        weight: {tag: object-box, layer: box, position: [8, 0.3], CircleCollider: {radius: 0.2, trigger: true}}
        gate: {extends: gate, position: [12, 0], ObjectDoor: {m_key: a}})");
    EXPECT_TRUE(RunRightTo(14));
    // Between the plate at 8 and the gate at 12, so the hero neither loads the plate nor stands
    // beyond the gate when the weight goes.
    Teleport({10, 0});
    Destroy(Named("weight"));
    RunFor(0.1f);
    // Two seconds are ample for the four steps to 14, so a failure to arrive means that the gate
    // is shut.
    EXPECT_FALSE(RunRightTo(14, 2));
}

TEST_F(Mechanisms, APushedLeverSwitchesABarrierOnceAndItsTwinFollowsFromEitherSide) {
    // A lever leans away from the side that it is pushed from: to the left, unless it is not inverted.
    const struct {
        const char* invert;
        Vec2 from;
        Key push;
    } sides[] = {{"true", {5.5, 0}, Key::Right}, {"false", {12, 0}, Key::Left}};
    // Each side plays a new level, so the barrier starts with its beam on for both.
    for (const auto& side : sides) {
        SCOPED_TRACE(side.invert);
        Place(fmt::format(R"(
            lever: {{extends: lever, position: [9, 0], ObjectSwitch: {{m_keys: [a], m_invert: {0}}}}}
            twin: {{extends: lever, position: [40, 0], ObjectSwitch: {{m_keys: [a], m_invert: {0}}}}}
            barrier: {{extends: barrier, position: [20, 0], ObjectDoorLaser: {{m_key: a}}}})",
                          side.invert));
        Teleport(side.from);
        RunFor(1);
        EXPECT_TRUE(Named("barrier/beam").IsActive());
        Hold(side.push, 0.8f);
        RunFor(1);
        EXPECT_FALSE(Named("barrier/beam").IsActive());
        // The twin at 40 is not touched by anyone; it can only have turned because it shares the
        // key. The angles are compared by their difference, so that 359 and -1 count as equal.
        EXPECT_NEAR(DeltaAngle(Named("lever/arm").Rotation(), Named("twin/arm").Rotation()), 0, 2);
    }
}

TEST_F(Mechanisms, AHeroWhoGetsBehindALeverPushesItBackAndSwitchesItsBarrierAgain) {
    Place(R"(
        lever: {extends: lever, position: [9, 0], ObjectSwitch: {m_keys: [a]}}
        barrier: {extends: barrier, position: [20, 0], ObjectDoorLaser: {m_key: a}})");
    std::string heard;
    // The listener writes down every signal in order, which catches a lever that signals twice in
    // one push. That would not show in the beam, which is only looked at when things have settled.
    GameController::triggerEvent.Add(m_stage.Get(),
                                     [&](const std::string& key, bool on) { heard += key + (on ? "+ " : "- "); });
    Hold(Key::Right, 0.8f);
    // The jump key stays down during the run, so that the hero gets past the lever instead of
    // pushing it further.
    Press(Key::Space);
    EXPECT_TRUE(RunRightTo(12)) << "over the lever";
    Release(Key::Space);
    RunFor(0.5f);
    EXPECT_FALSE(Named("barrier/beam").IsActive());
    Hold(Key::Left, 1);
    RunFor(1);
    EXPECT_TRUE(Named("barrier/beam").IsActive());
    // One push each way gives exactly one signal each way.
    EXPECT_EQ(heard, "a+ a- ");
}

TEST_F(Mechanisms, ALeverIsNotBentPastItsStopByAHeroWhoLeansOnIt) {
    Place("lever: {extends: lever, position: [9, 0]}");
    RunFor(1);
    Press(Key::Right);
    float furthest = 0;
    // The arm is watched in each of the 180 frames, since a short overshoot would be gone by the
    // end. A push to the right turns it to negative angles, hence the minimum.
    for (int frame = 0; frame < 180; ++frame) {
        Frame();
        furthest = std::min(furthest, DeltaAngle(0, Named("lever/arm").Rotation()));
    }
    EXPECT_NEAR(furthest, -38, 7);  // From further down it would whip back over, and signal again.
}

TEST_F(Mechanisms, ATriggerLowersADrawbridgeThatCarriesTheHeroOverAPit) {
    // The floor has a gap of seven cells between two stretches of eight, which the hero cannot
    // simply walk across.
    Play({"  H                    ", "########       ########"}, R"(
        trigger: {extends: trigger, position: [5, 2], ObjectTrigger: {m_key: a}}
        bridge: {extends: drawbridge, position: [7.5, 0], ObjectRotatePivot: {m_key: a}})");
    RunRightTo(5);
    // The bridge needs time to come down before the hero sets out.
    RunFor(1.5f);
    EXPECT_TRUE(RunRightTo(18));
    // The height shows that the hero walked over on the level and did not drop into the pit.
    EXPECT_NEAR(HeroAt().y, 0, 0.1);
}

TEST_F(Mechanisms, ALockedDoorOpensOnlyForItsKeyAndUsesItUp) {
    Place("key: {extends: door-key, position: [2, 1]}\ndoor: {extends: locked-door, position: [9, 0]}");
    // The key lies behind the hero at 2 and the door ahead at 9, so the first run meets the door
    // without it.
    EXPECT_FALSE(RunRightTo(11, 3));
    Hold(Key::Left, 0.9f);
    RunFor(0.6f);
    EXPECT_TRUE(MainModel::HasKey("gold"));
    EXPECT_TRUE(RunRightTo(11, 5));
    // Passing the door has spent the key.
    EXPECT_FALSE(MainModel::HasKey("gold"));
}

TEST_F(Mechanisms, ABarricadeFallsToBulletsAndATreasureKeyCountsOnce) {
    Place("door: {extends: barricade, position: [9, 0]}\nkey: {extends: treasure-key, position: [12, 1]}");
    EXPECT_FALSE(RunRightTo(14, 1));
    // S stays pressed for the whole run, so the hero shoots the barricade down while running and
    // then takes the key at 12 on its way to 14.
    Press(Key::S);
    EXPECT_TRUE(RunRightTo(14));
    EXPECT_EQ(MainModel::levelTreasureKeys, 1);
}

TEST_F(Mechanisms, LiftsCarryTheHeroSteadilyAndGiveItBackAlsoWhenItDies) {
    const std::pair<const char*, Vec2> lifts[] = {
        {"extends: lift, position: [5.5, 0], ObjectElevator: {m_key: a}", {5.5, 6}},
        {"extends: ferry, position: [5.5, 0.02], ObjectElevatorPath: {m_key: a, m_moveTime: 2, m_path: [[5.5, 0.02], "
         "[9, 5], [15, 3]]}",
         {15, 3}},
    };
    for (const auto& [lift, end] : lifts) {
        Place(fmt::format("lift: {{{}}}", lift));
        GameController::DoTrigger("a", true);
        // The place of the hero relative to its carrier, which must stay within 0.06 in every
        // frame of the ride.
        const Vec2 seat = Hero().Owner().LocalPosition();
        for (int frame = 0; frame < 180; ++frame) {
            Frame();
            ASSERT_TRUE(IsNear(Hero().Owner().LocalPosition(), seat, 0.06f)) << lift << frame;
        }
        EXPECT_TRUE(IsNear(HeroAt(), end, 0.1f));

        GameController::DoTrigger("a", false);
        RunFor(0.5f);
        // Going back lowers the sum of x and y on both lifts. The ferry's sum is 18 at (15, 3) and
        // 14 at (9, 5), so one comparison serves both: below 17 for the ferry, below 10.5 for the
        // lift.
        EXPECT_LT(HeroAt().x + HeroAt().y, end.x + end.y - 1);
        // The save point lies away from the lift, so a hero revived there and still tied to the
        // lift would show in the checks that follow.
        GameController::SavePoint({30, 0});
        GameController::UpdateHealth(-100);
        RunFor(5);
        ExpectHeroRestored();
        EXPECT_TRUE(RunRightTo(34));
    }
}

TEST_F(Mechanisms, AFerryCarriesACrateAndGivesItBackWhenItIsPushedOff) {
    Place(R"(
        ferry: {extends: ferry, position: [12, 0.02], ObjectElevatorPath: {m_key: a, m_moveTime: 1, m_path: [[12, 0.02], [12, 4]]}}
        crate: {extends: box, position: [20, 0]})");
    Object& crate = Named("crate");
    const Object* home = crate.Parent();
    // Set down half a step above the ferry, the crate falls onto it and is taken up before the
    // trigger starts the ride.
    crate.SetPosition({12, 0.5f});
    RunFor(0.5f);
    GameController::DoTrigger("a", true);
    RunFor(2);
    EXPECT_EQ(crate.Parent(), &Named("ferry"));
    EXPECT_NEAR(crate.Position().y, 4, 0.2f);
    // While it is carried, the crate's body is not interpolated; this has to be switched on again
    // once the crate is off.
    EXPECT_FALSE(crate.Require<RigidBody>().IsInterpolated());

    // Moving the crate away stands in for a push over the edge: the contact with the ferry ends
    // all the same.
    crate.SetPosition({20, 0});
    RunFor(0.5f);
    EXPECT_EQ(crate.Parent(), home);
    EXPECT_TRUE(IsNear(crate.Scale(), {1, 1}));
    EXPECT_TRUE(crate.Require<RigidBody>().IsInterpolated());
}

TEST_F(Mechanisms, OnlyTheFirstTeleportOfAChannelReceivesAndTheWayBackOpensOnLeaving) {
    Place(R"(
        here: {extends: teleport, position: [8, 0], ObjectTeleport: {m_publicKey: out, m_privateKey: back}}
        there: {extends: teleport, position: [30, 0], ObjectTeleport: {m_publicKey: back, m_privateKey: out}}
        spare: {extends: teleport, position: [50, 0], ObjectTeleport: {m_privateKey: out}})");
    // Both "there" and "spare" have the private key "out", and the hero must come out at 30, not
    // at 50.
    RunRightTo(9);
    RunFor(1);
    EXPECT_NEAR(HeroAt().x, 30.5, 1);
    ExpectHeroRestored();
    // The hero first has to leave the teleport where it arrived. Only then does stepping back into
    // it lead to the one at 8.
    RunRightTo(33);
    Hold(Key::Left, 0.35f);
    RunFor(0.5f);
    EXPECT_NEAR(HeroAt().x, 8, 2);
}

TEST_F(Mechanisms, ATeleportTakesABoxButNotABodyThatOnlyBearsTheTagOfOne) {
    Place(R"(
        in-a: {extends: teleport, position: [10, 0], ObjectTeleport: {m_publicKey: a}}
        out-a: {extends: teleport, position: [30, 0], ObjectTeleport: {m_privateKey: a}}
        in-b: {extends: teleport, position: [50, 0], ObjectTeleport: {m_publicKey: b}}
        out-b: {extends: teleport, position: [70, 0], ObjectTeleport: {m_privateKey: b}}
        crate: {extends: box, position: [10, 0]}
        lookalike: {tag: object-box, layer: box, position: [50, 0.5], RigidBody: {}, CircleCollider: {radius: 0.4}})");
    RunFor(1);
    // The crate comes from the box template and travels. The lookalike has the same tag and layer
    // and a body of its own, yet must stay at 50.
    EXPECT_GT(Named("crate").Position().x, 25);
    EXPECT_NEAR(Named("lookalike").Position().x, 50, 1);
}

TEST_F(Mechanisms, OnlyTheHeroEndsAWaveAtAPortAndOnlyOnce) {
    // With no force of its own the boulder just drops from above onto the port. It is carried over
    // to 30, but the wave must still be 1.
    Place(R"(
        in: {extends: port, position: [9, 0], ObjectTransferPort: {m_publicKey: two}}
        out: {extends: port, position: [30, 0], ObjectTransferPort: {m_privateKey: two}}
        boulder: {extends: roller, position: [9, 1], ObjectMonsterFollow: {m_force: 0}})");
    MainModel::waveChallenge = 1;
    MainModel::maxWaveChallenge = 4;
    RunFor(3);
    EXPECT_GT(Named("boulder").Position().x, 25);
    EXPECT_EQ(MainModel::waveChallenge, 1);
    Destroy(Named("boulder"));

    // The first pass moves the wave from 1 to 2. The second goes through the same port again and
    // must leave it at 2, although the maximum of 4 leaves room for more.
    for (int pass = 0; pass < 2; ++pass) {
        Teleport({6, 0});
        RunRightTo(8.8f);
        RunFor(3);
        EXPECT_EQ(MainModel::waveChallenge, 2);
    }
}

}  // namespace
}  // namespace stone
