/*
 * Runs the twin-gun bosses through the shared checks, then times one sweep of `boss-5` along the
 * floor and tries its drop in the middle and beside both walls.
 */
#include "bosses/boss_test.h"

namespace stone {
namespace {

const std::vector<std::string> kCycle{"ready_attack", "aim_shot_loop", "stun", "at1_jump4", "at1_jump5", "at1_jump6"};

INSTANTIATE_TEST_SUITE_P(TwinGun, EveryBoss,
                         testing::Values(BossCase{"boss-5", 2, kCycle}, BossCase{"challenge-boss-5", 2, kCycle}));

TEST_F(BossTest, TheGunnerRakesTheFloorUpToTheWall) {
    Fight("boss-5");
    ASSERT_TRUE(RunTo("aim_shot_loop"));
    const float start = Time::Now();
    // The sweep starts three units before the boss, at 21.5 - 3, and ends at the left wall, x = 1.
    EXPECT_NEAR(Named("boss/aim-right").Position().x, 18.5f, 0.3f);
    ASSERT_TRUE(RunTo("aim_shot_end"));
    EXPECT_NEAR(Time::Now() - start, 1.75f, 0.05f);
    EXPECT_TRUE(IsNear(Named("boss/aim-left").Position(), {1, 0}, 0.1f));
    RunFor(1);
    EXPECT_GT(m_lostHealth, 0);
}

TEST_F(BossTest, TheGunnerDropsOnTheHeroWithoutBuryingEitherOfThem) {
    // Half a unit from either wall there is little room for both, hence the tolerance of 2.5 for
    // the boss. The hero must stay above the floor and between x = 1 and 31.
    for (const float x : {1.5f, 15.0f, 30.5f}) {
        SCOPED_TRACE(x);
        Fight("boss-5");
        ASSERT_TRUE(RunTo("at1_jump5"));
        Teleport({x, 0});
        m_lostHealth = 0;
        ASSERT_TRUE(RunTo("at1_jump6", 5));
        RunFor(1);
        EXPECT_NEAR(TheBoss().Position().x, x, 2.5f);
        EXPECT_NEAR(TheBoss().Position().y, 0, 0.05f);
        EXPECT_GT(m_lostHealth, 0);
        EXPECT_GT(HeroAt().y, -0.1f);
        EXPECT_GT(HeroAt().x, 1);
        EXPECT_LT(HeroAt().x, 31);
    }
}

}  // namespace
}  // namespace stone
