/*
 * Checks a boss that flies from end to end of the arena and changes to overheated animations at
 * low health. The tests use its landings, which alternate between left and right, to tell one
 * flight from the next, and the hero's losses to count the hits of bombs and laser.
 */
#include "bosses/attacks/bomb_bursts.h"
#include "bosses/boss_test.h"

namespace stone {
namespace {

const std::string kGunner = "challenge-boss-6";

INSTANTIATE_TEST_SUITE_P(OverheatingBoss, EveryBoss,
                         testing::Values(BossCase{kGunner,
                                                  2,
                                                  {"tranf_1", "fly_tranf", "fly2", "tranf_2", "stun"},
                                                  {"idle_tranf_overheated", "shoot_L_overheated", "shoot_R_overheated",
                                                   "shoot_L_R_overheated", "stun_overheated"}}));

TEST_F(BossTest, TheFlierLandsAtAlternateEndsAndGetsOffTheHero) {
    Fight(kGunner);
    // Three units from the inner walls at 1 and 31.
    for (const float x : {4.0f, 28.0f}) {
        ASSERT_TRUE(RunTo("stun"));
        EXPECT_TRUE(IsNear(TheBoss().Position(), {x, 0}, 0.15f));
    }
    // The third landing is due on the left again, on top of the hero. The boss must end up on the
    // floor, not on him.
    Teleport({4, 0});
    ASSERT_TRUE(RunTo("stun", 20));
    RunFor(0.2f);
    EXPECT_NEAR(TheBoss().Position().y, 0, 0.05f);
}

TEST_F(BossTest, OverheatingEndsAFlightAtTheNextWallAndIsShownOnce) {
    Fight(kGunner);
    ASSERT_TRUE(RunTo("fly2"));
    // Given in mid-flight, the wound has to bring on the landing within 4 seconds, at the left end
    // where a first flight goes anyway.
    WoundTo(0.3f);
    ASSERT_TRUE(RunTo("tranf_2", 4));
    ASSERT_TRUE(RunTo("stun_overheated"));
    EXPECT_NEAR(TheBoss().Position().x, 4, 0.15f);

    GameController::checkPointEvent.Raise(HeroAt());
    ASSERT_TRUE(RunTo("stun_overheated"));
    EXPECT_NEAR(TheBoss().Position().x, 28, 0.15f);
    // Covers both landings, since `m_played` is not cleared between them.
    EXPECT_EQ(Played("idle_tranf_overheated"), 1);
}

TEST_F(BossTest, TheFliersBombsBurstOnTheFloorHarmlesslyAndOnTheHeroForTheBossDamage) {
    // Without gravity the boss stays 8 units up, where it is put. It is not woken; its bombs are
    // started directly.
    Enter(kGunner, "RigidBody: {gravityScale: 0}");
    TheBoss().Owner().SetPosition({15, 8});
    Named<BombBursts>("boss").Begin();
    RunFor(1.5f);
    EXPECT_EQ(m_lostHealth, 0);
    // From 5.5 units to the side, the hero moves right below the bombs.
    Teleport({15, 0});
    ASSERT_TRUE(RunUntil([this] { return m_lostHealth > 0; }, 2));
    EXPECT_EQ(m_lostHealth, TheBoss().bossDamage);
}

TEST_F(BossTest, TheLaserHitsAStandingHeroOnceMissesAJumpingOneAndEndsWithTheCycle) {
    Fight(kGunner);
    WoundTo(0.25f);
    Teleport({26, 0});
    ASSERT_TRUE(RunTo("shoot_L_overheated"));
    m_lostHealth = 0;
    ASSERT_TRUE(RunTo("shoot_R_overheated"));
    EXPECT_EQ(m_lostHealth, TheBoss().bossDamage);

    // Times the jump to the second shot. The sum is not cleared again, so a single boss damage at
    // the end means that nothing after the first shot hit.
    RunFor(0.55f);
    Hold(Key::Space, 0.5f);
    ASSERT_TRUE(RunTo("shoot_L_R_overheated"));
    EXPECT_TRUE(Named("boss/laser").IsActive());
    GameController::StopPlayer();
    RunFor(2);
    EXPECT_FALSE(Named("boss/laser").IsActive());
    EXPECT_EQ(m_lostHealth, TheBoss().bossDamage);
}

}  // namespace
}  // namespace stone
