/*
 * Runs the leaping bosses through the shared checks and follows `boss-1` leap by leap through one
 * cycle.
 */
#include "bosses/boss_test.h"

namespace stone {
namespace {

INSTANTIATE_TEST_SUITE_P(Jumping, EveryBoss,
                         testing::Values(BossCase{"boss-1", 2.5f, {"attack_3_1", "stun"}},
                                         BossCase{"challenge-boss-1", 2.5f, {"attack_3_1", "stun"}}));

TEST_F(BossTest, TheJumperClosesInByFiveUnitsALeapAndIsStunnedAfterThree) {
    Fight("boss-1");
    // From 21.5, two leaps of 5 lead to 11.5; the third covers the 2 units left to the hero.
    for (const float x : {16.5f, 11.5f, 9.5f}) {
        ASSERT_TRUE(RunTo("attack_3_1"));
        TheBoss().Hurt(1, false, 0);
        RunFor(1.1f);
        EXPECT_EQ(Played("hit"), 0) << "in mid-leap";
        EXPECT_TRUE(IsNear(TheBoss().Position(), {x, 0}, 0.05f));
    }
    EXPECT_EQ(Played("stun"), 1);

    // Unlike in a leap, the hit shows, and the stun resumes after it.
    TheBoss().Hurt(1, false, 0);
    RunFor(1);
    EXPECT_EQ(Played("hit"), 1);
    EXPECT_EQ(m_played.back(), "stun");
}

}  // namespace
}  // namespace stone
