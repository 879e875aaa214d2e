/*
 * Exposes the hero to each trap and checks what it costs, when it strikes and how it comes to
 * rest. Time is played in fixed stretches, and the hero is teleported in or out of reach to start
 * and stop a trap. Expected positions are worked out from the paths and times given in the level
 * text.
 */
#include "engine/render/tile_map.h"
#include "level/hero/obstacles.h"
#include "support/level_test.h"

namespace stone {
namespace {

using TrapTest = LevelTest;

TEST_F(TrapTest, EachTrapHurtsByItsDamage) {
    const std::pair<std::string, int> cases[] = {
        {"spikes, position: [5.5, 0]", 20},        {"pillar, position: [5.5, 0]", 20},
        {"pillar-piston, position: [5.5, 0]", 20}, {"falling-spike, position: [5.5, 7]", 20},
        {"mace, position: [5.5, 7]", 30},          {"saw, ObjectSaw: {m_path: [[1, 1], [9, 1]], m_healthReduce: 7}", 7},
        {"lava, position: [5.5, 1.5]", 100},       {"water, position: [5.5, 1.5]", 100},
        {"kill-floor, position: [5.5, 0]", 100},
    };
    for (const auto& [trap, damage] : cases) {
        SCOPED_TRACE(trap);
        Play(kFlatGround, "trap: {extends: " + trap + "}");
        // Stops at the first loss of health, so that a trap which would strike again is still
        // measured by a single hit.
        ASSERT_TRUE(RunUntil([] { return Health() < 100; }));
        EXPECT_EQ(Health(), 100 - damage);
    }
}

TEST_F(TrapTest, LavaKillsAHeroWhoEnteredJustAfterAHit) {
    Play(kFlatGround, "lava: {extends: lava, position: [20, 1.5]}");
    // The small hit comes first and shields the hero for a moment, so 99 still stands after 0.2
    // seconds. The lava has to strike later without a new entry, as the hero does not leave it.
    GameController::UpdateHealth(-1);
    Teleport({20, 0});
    RunFor(0.2f);
    EXPECT_EQ(Health(), 99);
    RunFor(0.5f);
    EXPECT_EQ(Health(), 0);
}

TEST_F(TrapTest, SpikesThrowTheHeroOff) {
    Play(kFlatGround, "strip: {extends: spikes, position: [20, 0], ObjectFlax: {m_width: 6}}");
    Teleport({22.5, 0});
    RunFor(0.3f);
    EXPECT_GT(HeroAt().y, 1);
    EXPECT_LT(HeroAt().y, 3);
}

TEST_F(TrapTest, AFallingSpikeThatMissesShattersOnTheGround) {
    Play(kFlatGround, "spike: {extends: falling-spike, position: [20, 12]}");
    RunFor(2);
    ASSERT_TRUE(Level().Find("spike"));
    // Close enough to set the spike off, yet 1.5 to the side of where it falls.
    Teleport({18.5, 0});
    RunFor(2);
    EXPECT_FALSE(Level().Find("spike"));
    EXPECT_EQ(Health(), 100);
}

TEST_F(TrapTest, AMacePoundsWhileTheHeroIsNearAndThenRests) {
    Play(kFlatGround, "mace: {extends: mace, position: [9, 7]}");
    int shakes = 0;
    GameController::shakeCameraEvent.Add(m_stage.Get(), [&shakes] { ++shakes; });
    RunFor(6.3f);
    // Each blow on the ground shakes the camera once, so the shakes count the blows.
    EXPECT_EQ(shakes, 2);

    Teleport({30, 0});
    EXPECT_TRUE(RunUntil([this] { return Named("mace/head").Position().y < 0.05f; }));
    RunFor(4.5f);
    EXPECT_EQ(shakes, 2);
    EXPECT_NEAR(Named("mace/head").Position().y, 4.8, 0.01);
}

TEST_F(TrapTest, AMaceOverNothingStaysAtRest) {
    // The collider is widened so that the hero is within reach, although there is no ground under
    // the head to strike.
    Play(kFlatGround, "mace: {extends: mace, position: [-2, 7], BoxCollider: {size: [20, 9]}}");
    RunFor(1.8f);
    EXPECT_NEAR(Named("mace/head").Position().y, 4.8, 0.01);
}

TEST_F(TrapTest, ASawTurnsBackOrClosesItsLoop) {
    Play(kFlatGround, R"(
        open: {extends: saw, ObjectSaw: {m_path: [[20, 5], [24, 5], [24, 8]], m_moveTime: 7}}
        closed: {extends: saw, ObjectSaw: {m_path: [[20, 5], [24, 5], [24, 8]], m_moveTime: 12, m_isLoop: true}})");
    // Both blades move one step a second: the open path is 4 + 3 = 7 long, and closing it adds a
    // side of 5, which makes 12. After 9.4 seconds each is about 2.4 past the corner at (24, 8),
    // one on its way back down, the other on the slanting side.
    RunFor(9.4f);
    EXPECT_LT(Distance(Named("open/blade").Position(), {24, 5.5}), 0.1);
    EXPECT_LT(Distance(Named("closed/blade").Position(), {22, 6.5}), 0.1);
}

TEST_F(TrapTest, HiddenTilesFadeWhileTheHeroIsAmongThem) {
    Play(kFlatGround, "cover: {extends: hidden-tiles, TileCollider: {origin: [20, 0], rows: ['##', '##']}}");
    for (const bool inside : {true, false}) {
        Teleport({inside ? 21 : 10, 0});
        // Longer than the fade, so that the opacity has reached exactly 0 or 1.
        RunFor(1.1f);
        EXPECT_EQ(Named<HiddenArea>("cover").active, inside);
        EXPECT_EQ(Named<TileMap>("cover").color.a, inside ? 0 : 1);
    }
}

}  // namespace
}  // namespace stone
