/*
 * Takes the flying bosses through the shared checks, then measures their landing places, shots and
 * turns against the arena, whose inner walls are at x = 1 and x = 31. The tests wait for an
 * animation to begin, then read the boss's position, its bullets or the hero's losses. `Teleport`
 * puts the hero where he provokes the case in question.
 */
#include <algorithm>
#include <set>

#include "bosses/boss_test.h"
#include "enemies/projectiles/object_monster_bullet.h"

namespace stone {
namespace {

const std::vector<std::string> kDragonCycle{"idle_fly", "fly", "fly_stun", "stun", "stun_idle", "fly_attack_L_R"};

INSTANTIATE_TEST_SUITE_P(
    Flying, EveryBoss,
    testing::Values(BossCase{"boss-dragon", 2, kDragonCycle}, BossCase{"challenge-boss-dragon", 2, kDragonCycle},
                    BossCase{"boss-wither", 2, {"idle_fly", "fly_1", "stun", "stun_idle"}, {"attack"}}));

// Four units from the arena's walls
constexpr float kLeftPlace = 5;
// 31 - 4, as the left place is 1 + 4.
constexpr float kRightPlace = 27;

TEST_F(BossTest, TheDragonCrashesOnTheRightAndBreathesFromEachWallUntilItIsStopped) {
    Fight("challenge-boss-dragon");
    // In the order of the flight: `RunTo` waits for a new start, so the second breath is the one
    // from the right wall.
    const std::pair<const char*, float> stops[]{
        {"stun", kRightPlace}, {"fly_attack_L_R", kLeftPlace}, {"fly_attack_L_R", kRightPlace}};
    for (const auto& [animation, x] : stops) {
        ASSERT_TRUE(RunTo(animation));
        EXPECT_TRUE(IsNear(TheBoss().Position(), {x, 0}, 0.1f)) << animation;
    }

    // At 6.5 units from the boss, the breath reaches the hero between 0.8 and 1.1 seconds after
    // its animation begins.
    Teleport({kRightPlace - 6.5f, 0});
    m_lostHealth = 0;
    RunFor(0.8f);
    EXPECT_EQ(m_lostHealth, 0);
    RunFor(0.3f);
    EXPECT_EQ(m_lostHealth, TheBoss().bossDamage);

    const int breathing = Hazards();
    GameController::StopPlayer();
    RunFor(0.1f);
    // The stop switches off one hit box, and the others in the level stay on.
    EXPECT_EQ(Hazards(), breathing - 1);
}

TEST_F(BossTest, AFlierThatComesDownOnTheHeroStillReachesTheFloor) {
    for (const char* boss : {"boss-dragon", "challenge-boss-dragon"}) {
        Fight(boss);
        // Right under the dragon's landing place, where the hero could hold it up.
        Teleport({kRightPlace, 0});
        EXPECT_TRUE(RunTo("fly_stun", 12)) << boss;
    }
}

TEST_F(BossTest, TheChallengeDragonCannotBeHurtInItsSleep) {
    Enter("challenge-boss-dragon");
    // Nothing has called `Wake` yet, so the 50 points must take nothing off.
    TheBoss().Hurt(50, false, 0);
    EXPECT_EQ(TheBoss().currentHp(), TheBoss().health);
}

TEST_F(BossTest, FromExactlyHalfHealthTheWitherShootsIntoTheArenaFromEitherWall) {
    Fight("boss-wither", "ObjectBossWither: {m_timeFlyBoomBase: 2}");
    WoundTo(0.51f);
    ASSERT_TRUE(RunTo("stun"));
    EXPECT_EQ(Played("attack"), 0);

    WoundTo(0.5f);
    std::set<bool> sides;
    // Goes on until landings at both walls have been seen, with 12 as the limit.
    for (int landing = 0; landing < 12 && sides.size() < 2; ++landing) {
        // From a corner, the hero draws the boss past its landing place.
        Teleport({landing % 2 == 0 ? 1.5f : 30.5f, 0});
        ASSERT_TRUE(RunTo("attack"));
        RunFor(0.9f);
        // 16 is the middle of the arena, halfway between the two landing places.
        const bool onLeft = TheBoss().Position().x < 16;
        sides.insert(onLeft);
        EXPECT_NEAR(TheBoss().Position().x, onLeft ? kLeftPlace : kRightPlace, 0.1f);
        const auto shots = Level().GetAllInChildren<ObjectMonsterBullet>();
        ASSERT_EQ(shots.size(), 1u);
        const float x = shots.front()->Position().x;
        // The shot must be between 6 and 26. One fired from x = 5 towards the near wall would be
        // below 5.
        EXPECT_TRUE(x > kLeftPlace + 1 && x < kRightPlace - 1) << x;
    }
    EXPECT_EQ(sides.size(), 2u);
}

TEST_F(BossTest, TheWitherTurnsAtAWallInsteadOfFollowingTheHeroThroughIt) {
    Fight("boss-wither");
    Teleport({30.5f, 0});
    ASSERT_TRUE(RunTo("fly_1"));
    float farthest = 0;
    for (int frame = 0; frame < 240; ++frame) {
        Frame();
        farthest = std::max(farthest, TheBoss().Position().x);
    }
    // Allows 29.55 to 30.15, short of both the hero at 30.5 and the wall at 31.
    EXPECT_NEAR(farthest, 29.85f, 0.3f);
}

}  // namespace
}  // namespace stone
