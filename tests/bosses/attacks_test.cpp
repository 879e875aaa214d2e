/*
 * Checks the timing of two boss attacks in small levels built from text overrides. Bombs are
 * counted at set moments and again after the boss's death. Waves are timed by when the hero loses
 * health, with the number of hazards showing how many waves exist at once.
 */
#include "bosses/attacks/bomb_bursts.h"
#include "bosses/attacks/ground_waves.h"
#include "bosses/boss_test.h"
#include "enemies/projectiles/object_monster_bullet.h"

namespace stone {
namespace {

TEST_F(BossTest, BombsComeInBurstsUntilTheBossDies) {
    Enter("boss-1", "BombBursts: {m_boom: $boss-5-shot, m_maxBoom: 2.5}");
    const auto bombs = [this] { return Level().GetAllInChildren<ObjectMonsterBullet>().size(); };
    Named<BombBursts>("boss").Begin(5);
    RunFor(0.4f);
    EXPECT_EQ(bombs(), 0);
    // The runs add up: no bomb after 0.4 seconds, three after 1.8 and a fourth after 2.05. The
    // fourth shows that the attack is still going on, so a count that stays at 4 afterwards is due
    // to the death.
    RunFor(1.4f);
    EXPECT_EQ(bombs(), 3);
    RunFor(0.25f);
    EXPECT_EQ(bombs(), 4);
    WoundTo(0);
    RunFor(1);
    EXPECT_EQ(bombs(), 4);
}

TEST_F(BossTest, WavesRunOutwardOnePairAtATime) {
    for (const std::string waves : {"{extends: boss-waves}",
                                    "{extends: boss-waves, GroundWaves: {m_trailSfx: piece},"
                                    " children: {piece: {extends: boss-wave}}}"}) {
        // Each pair is a distance from x = 21.5 and the expected time of the hit: x = 18.7 after
        // 0.2 seconds, x = 27.4 after 0.8. Both sides are covered, and the farther place is hit
        // later.
        for (const auto& [distance, time] : {std::pair{-2.8f, 0.2f}, {5.9f, 0.8f}}) {
            Enter("boss-1", "children: {waves: " + waves + "}");
            Teleport({21.5f + distance, 0});
            RunFor(0.1f);
            // Hazards may exist before the attack, so the later counts are compared with this one
            // and not with zero.
            const int atRest = Hazards();
            const float start = Time::Now();
            Named<GroundWaves>("boss/waves").ShowTrail();
            ASSERT_TRUE(RunUntil([this] { return m_lostHealth > 0; }, 2));
            EXPECT_NEAR(Time::Now() - start, time, 0.08f);
            // Two more than at rest is a single pair. At the farther place this also shows that
            // earlier pairs have gone by the time of the hit.
            EXPECT_EQ(Hazards(), atRest + 2);
            RunFor(2);
            EXPECT_EQ(Hazards(), atRest);
        }
    }
}

}  // namespace
}  // namespace stone
