/*
 * Runs the shared boss suite on two wardens and adds scripted fights for the opening slam, the
 * walk and the aim line. A test starts a fight, places the hero by teleport, runs the game up to a
 * named animation, then reads the boss's position, animation counts or line points.
 */
#include "bosses/boss_test.h"
#include "enemies/projectiles/object_monster_bullet.h"
#include "engine/render/line_renderer.h"

namespace stone {
namespace {

const std::vector<std::string> kCycle{"walk", "attack_1", "attack_2"};

INSTANTIATE_TEST_SUITE_P(Warden, EveryBoss,
                         testing::Values(BossCase{"boss-warden", 1.2f, kCycle, {}, {}, {}, {"attack_1"}},
                                         BossCase{"challenge-boss-warden", 1.2f, kCycle, {}, {}, {}, {"attack_1"}}));

TEST_F(BossTest, TheWardenOpensWithASlamAndWalksTenUnitsAtMostOrUpToTheHero) {
    Fight("boss-warden");
    Teleport({3, 0});
    ASSERT_TRUE(RunTo("walk"));
    EXPECT_EQ(Played("attack_1"), 1);
    EXPECT_EQ(Played("attack_2"), 0);
    // The second walk covers 11.5 - 5.2 = 6.3 units, short of the ten-unit limit, because the hero
    // at x = 3 ends it.
    for (const float x : {11.5f, 5.2f}) {
        ASSERT_TRUE(RunTo("attack_1"));
        EXPECT_NEAR(TheBoss().Position().x, x, 0.15f);
    }
}

TEST_F(BossTest, ARestartBeforeTheOpeningSlamHasEndedOpensWithItAgain) {
    Fight("boss-warden");
    ASSERT_TRUE(RunTo("attack_1"));
    GameController::checkPointEvent.Raise(HeroAt());
    ASSERT_TRUE(RunTo("attack_1", 1));
    EXPECT_EQ(Played("walk"), 0);
    ASSERT_TRUE(RunTo("walk"));
    GameController::checkPointEvent.Raise(HeroAt());
    RunFor(1.1f);
    // The count stays at the two openings: a restart during the walk must not bring a third slam.
    EXPECT_EQ(Played("attack_1"), 2);
    EXPECT_TRUE(RunTo("walk", 0.2f));
}

TEST_F(BossTest, TheWardensAimFollowsALowHeroUntilTheFirstShotAndGoesWithAStop) {
    Fight("challenge-boss-warden");
    // A reference, so the later checks read the live points and not a copy from before the aim.
    const auto& line = TheBoss().Owner().GetAllInChildren<LineRenderer>().front()->points;
    ASSERT_TRUE(RunTo("attack_2"));
    Teleport({4, 0});
    RunFor(0.3f);
    ASSERT_EQ(line.size(), 2u);
    const Vec2 aim = line.back();
    EXPECT_TRUE(IsNear(aim, HeroAt() + Vec2{0.4f, 0.9f}, 0.05f));

    Teleport({8, 16});
    RunFor(0.3f);
    EXPECT_TRUE(IsNear(line.back(), aim, 0.001f));
    Teleport({4, 0});
    // Cleared here so that the last check counts only health lost from this point on.
    m_lostHealth = 0;
    ASSERT_TRUE(RunUntil([this] { return !Level().GetAllInChildren<ObjectMonsterBullet>().empty(); }));
    EXPECT_TRUE(line.empty());
    RunFor(1);
    EXPECT_GT(m_lostHealth, 0);

    Teleport({25, 0});
    ASSERT_TRUE(RunTo("attack_2"));
    RunFor(0.3f);
    ASSERT_FALSE(line.empty());
    GameController::StopPlayer();
    RunFor(0.1f);
    EXPECT_TRUE(line.empty());
}

}  // namespace
}  // namespace stone
