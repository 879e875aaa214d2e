/*
 * Follows a charging boss through runs, wall stuns, gores and hops, and its challenge twin through
 * a different cycle. `RunOutOfReachTo` keeps the hero in the air, away from the attacks, while a
 * test waits for a phase; putting him back on the floor then sets up the encounter to be measured.
 * Animation counts tell which attacks came between two runs.
 */
#include <cmath>

#include "bosses/boss_test.h"

namespace stone {
namespace {

const std::string kRun = "charging_start";
const std::string kStun = "charging_stun_loop";
const std::string kSlump = "Red_Bull_2_stun_loop";
const std::string kGore = "Red_Bull_1";
const std::string kHop = "jump_2_loop";

// It would never leave a hero who stands still before it.
const std::string kBlind = "children: {detect: {active: false}}";

INSTANTIATE_TEST_SUITE_P(Ravager, EveryBoss,
                         testing::Values(BossCase{"boss-ravager", 3, {kRun, kStun, kGore}, {kHop}, "", kBlind},
                                         BossCase{"challenge-boss-ravager", 2.5f, {kHop, kSlump, "run", kGore}}));

class RavagerTest : public BossTest {
protected:
    /// Holds the hero where no attack reaches, so that every run ends at a wall.
    [[nodiscard]] bool RunOutOfReachTo(const std::string& animation) {
        const int before = Played(animation);
        return RunUntil(
            [&] {
                // Repeated at each poll, because the hero would otherwise fall from there to the
                // floor.
                Teleport({16, 12});
                return Played(animation) > before;
            },
            30);
    }
};

TEST_F(RavagerTest, EachPhaseBeginsAtExactlyItsHealthAndRunsFromWallToWall) {
    // 0.71 is still in the first phase, 0.7 opens the second and 0.4 the third. `gores` and `hops`
    // count the attacks between the stun and the next run, and `nextSpeed` belongs to that run.
    const struct {
        float health, stun;
        int gores, hops;
        float nextSpeed;
    } phases[]{{0.71f, 2.5f, 1, 0, 5}, {0.7f, 2.75f, 0, 1, 7.5f}, {0.4f, 1.75f, 0, 2, 10}};
    for (const auto& phase : phases) {
        SCOPED_TRACE(phase.health);
        Fight("boss-ravager", "ObjectBossRavager: {health: 1000}");
        // With 1000 points the limits are whole numbers. Rounding keeps 0.7 at exactly 700, where
        // `WoundTo` would cut a product just below it to 699.
        TheBoss().Hurt(1000 - static_cast<int>(std::lround(phase.health * 1000)), false, 0);
        ASSERT_TRUE(RunOutOfReachTo(kStun));
        // The first run goes left, from 21.5 to the wall.
        EXPECT_LT(TheBoss().Position().x, 3);

        const float stunnedAt = Time::Now();
        ASSERT_TRUE(RunOutOfReachTo(phase.hops > 0 ? kHop : kGore));
        EXPECT_NEAR(Time::Now() - stunnedAt, phase.stun, 0.1f);
        ASSERT_TRUE(RunOutOfReachTo(kRun));
        EXPECT_EQ(Played(kGore), phase.gores);
        EXPECT_EQ(Played(kHop), phase.hops);

        const float from = TheBoss().Position().x;
        Teleport({29, 0});
        RunFor(0.5f);
        // Half a second at a speed of 7.5 makes 3.75 units.
        EXPECT_NEAR(TheBoss().Position().x - from, phase.nextSpeed / 2, 0.3f);
    }
}

TEST_F(RavagerTest, ItKeepsGoringAHeroWhoStaysBeforeItsHorns) {
    Fight("boss-ravager");
    ASSERT_TRUE(RunOutOfReachTo(kRun));
    Teleport({9.5f, 0});
    ASSERT_TRUE(RunTo(kGore));
    // To the boss's left, the way it has been running, so the hero stays before it.
    Teleport(TheBoss().Position() - Vec2{2.6f, 0});
    m_lostHealth = 0;
    ASSERT_TRUE(RunTo(kGore));
    // Still the first run, so the second gore followed without another in between.
    EXPECT_EQ(Played(kRun), 1);
    EXPECT_EQ(m_lostHealth, TheBoss().bossDamage);
}

TEST_F(RavagerTest, TheTwinHopsThriceAndNeverGoresFromAfarAfterAStop) {
    Fight("challenge-boss-ravager");
    ASSERT_TRUE(RunTo(kSlump));
    EXPECT_EQ(Played(kHop), 3);
    EXPECT_NEAR(TheBoss().Position().x, 9.5f, 0.2f);

    GameController::StopPlayer();
    RunFor(0.5f);
    // High up and far away when the revival comes, so the gore in the new cycle must hit nobody.
    Teleport({25, 12});
    RunFor(0.1f);
    GameController::checkPointEvent.Raise(HeroAt());
    m_lostHealth = 0;
    ASSERT_TRUE(RunOutOfReachTo(kGore));
    ASSERT_TRUE(RunOutOfReachTo(kSlump));
    EXPECT_EQ(m_lostHealth, 0);
}

}  // namespace
}  // namespace stone
