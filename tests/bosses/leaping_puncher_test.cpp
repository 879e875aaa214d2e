/*
 * Follows the punching bosses from a leap at a marked spot through the run-up to the punch. The
 * landing place is fixed when the aimed leap begins, while the run-up goes to where the hero is
 * later, so the tests move him in between to tell the two apart.
 */
#include "bosses/boss_test.h"

namespace stone {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Puncher, EveryBoss,
    testing::Values(
        BossCase{"boss-4", 2.5f, {"at2_jump2_loop_layda", "at1_jump4", "at2_jump5", "at2_jump6", "at_punch2", "stun"}},
        BossCase{"challenge-boss-4", 2.5f, {"at2_jump1", "at2_jump2", "at2_jump3", "at_punch2", "stun"}}));

TEST_F(BossTest, ThePuncherLandsOnItsMarkerThenRunsUpAndPunches) {
    struct Row {
        std::string boss, marker, aimed, landing;
    };
    for (const Row& row : {Row{"boss-4", "boss-4-warning", "at2_jump5", "at2_jump6"},
                           Row{"challenge-boss-4", "boss-warning", "at2_jump1", "at2_jump3"}}) {
        SCOPED_TRACE(row.boss);
        Fight(row.boss);
        ASSERT_TRUE(RunTo(row.aimed));
        const Ref<Object> marker = Named(row.marker);
        EXPECT_TRUE(marker->IsActive());
        EXPECT_NEAR(marker->Position().x, 9.5f, 0.01f);

        // The marker is already set at 9.5, so the boss still lands there. It then runs to 24.5,
        // two units short of the hero.
        Teleport({26.5f, 0});
        ASSERT_TRUE(RunTo(row.landing));
        EXPECT_TRUE(IsNear(TheBoss().Position(), {9.5f, 0}, 0.01f));
        ASSERT_TRUE(RunTo("at_punch2"));
        // The reference turns false once the marker is destroyed.
        EXPECT_FALSE(marker);
        EXPECT_NEAR(TheBoss().Position().x, 24.5f, 0.01f);
        EXPECT_EQ(m_lostHealth, 0);
        ASSERT_TRUE(RunTo("stun"));
        EXPECT_EQ(m_lostHealth, TheBoss().bossDamage);
    }
}

TEST_F(BossTest, ThePunchersDustHurtsAtEveryLanding) {
    Fight("boss-4");
    for (int landing = 0; landing < 2; ++landing) {
        ASSERT_TRUE(RunTo("at2_jump5"));
        // Off the spot aimed at: 13.5 instead of 9.5 in the first pass. The second pass shows that
        // a later landing hurts as well.
        Teleport(HeroAt() + Vec2{4, 0});
        m_lostHealth = 0;
        ASSERT_TRUE(RunTo("idle"));
        EXPECT_EQ(m_lostHealth, TheBoss().bossDamage);
    }
}

TEST_F(BossTest, AChallengePuncherStoppedInItsLeapLandsAndRunsUpButHoldsItsPunch) {
    Fight("challenge-boss-4");
    ASSERT_TRUE(RunTo("at2_jump2"));
    GameController::StopPlayer();
    Teleport({26.5f, 0});
    ASSERT_TRUE(RunTo("run"));
    RunFor(8);
    EXPECT_EQ(Played("at_punch2"), 0);
    // Two units short of the hero again, but here no punch follows in 8 seconds.
    EXPECT_NEAR(TheBoss().Position().x, 24.5f, 0.01f);
    EXPECT_EQ(m_lostHealth, 0);
}

}  // namespace
}  // namespace stone
