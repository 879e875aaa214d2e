/*
 * Plays small levels with real monsters and checks what a player would notice: damage, movement,
 * coins, deaths and the end of a wave. A parameterized test takes a table of foes through one
 * life, from the first hit on the hero to the last coin, and the tests after it pin down single
 * behaviours. A test places its foes through level text, lets time pass with RunFor, RunUntil or
 * Frame, and changes the world between those steps. A Ref to a monster turns false once its object
 * is destroyed, which is how removal is observed.
 */
#include <set>

#include <gmock/gmock.h>

#include "enemies/flyers/object_monster_fly.h"
#include "enemies/object_base.h"
#include "enemies/projectiles/object_monster_bullet.h"
#include "enemies/projectiles/object_monster_fire_bullet.h"
#include "objects/pickups/object_coin.h"
#include "support/level_test.h"

namespace stone {
namespace {

class Monsters : public LevelTest {
protected:
    /// The hero stands at x = 5.5 on flat ground.
    void Meet(const std::string& body) { Play(kFlatGround, "foe: {" + body + "}"); }

    // Goes by the isDead flag, not by presence: a dead monster whose object is still in the world
    // is left out, while copies born from a death are counted.
    static int Living() {
        const auto all = World::Get().FindAll<ObjectBase>();
        return static_cast<int>(std::ranges::count(all, false, &ObjectBase::isDead));
    }
    // Adds the coins still lying in the level to those the hero has, so the sum does not depend on
    // whether he has picked them up yet.
    static int CoinsPaid() { return Coins() + static_cast<int>(World::Get().FindAll<ObjectCoin>().size()); }

    /// Keeps the hero alive, facing right and firing.
    bool ShootUntil(const std::function<bool()>& done) {
        Press(Key::S);
        const bool ended = RunUntil(
            [&] {
                // A foe that keeps hitting would otherwise kill the hero before he is done. Tests
                // that compare health must do so before they call this.
                MainModel::health = 100;
                return done();
            },
            30);
        // Reached on a timeout as well, so the key is not left held for the steps that follow.
        Release(Key::S);
        return ended;
    }
};

// The place is pasted into the foe's description after its name, so it may carry component fields
// as well as a position.
struct Foe {
    const char* name;
    const char* place;  ///< From which it gets at a hero who stands still.
    bool moves;
    int damage;
    int coins;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Foe's namespace. It makes
// a failed case show the monster's name.
void PrintTo(const Foe& foe, std::ostream* stream) {
    *stream << foe.name;
}

class EveryMonster : public Monsters, public testing::WithParamInterface<Foe> {};

TEST_P(EveryMonster, GetsAtTheHeroDiesOfBulletsAndPays) {
    const Foe& foe = GetParam();
    Meet(fmt::format("extends: {}, {}", foe.name, foe.place));
    const Vec2 start = Named("foe").Position();
    const Ref<Object> monster = Named("foe");
    float travelled = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Measured inside the condition because a foe that destroys itself as it strikes is
            // gone after the loop; the last distance seen is kept.
            if (monster) travelled = std::max(travelled, Distance(monster->Position(), start));
            return Health() < 100;
        },
        15));
    // The run stops at the first loss of health, so this is the first blow alone: a walker's 15
    // leaves 85.
    EXPECT_EQ(Health(), 100 - foe.damage);
    EXPECT_EQ(travelled > 0.4f, foe.moves) << travelled;

    // ShootUntil fires to the right, so the hero has to stand to the left of the foe.
    if (monster) Teleport({monster->Position().x - 4, 0});
    ASSERT_TRUE(ShootUntil([] { return Living() == 0; }));
    RunFor(2.5f);
    EXPECT_FALSE(monster);
    // Some foes, such as a slime, can leave living copies a while after their death. This round
    // shoots those too, and their coins belong to the total below.
    ASSERT_TRUE(ShootUntil([] { return Living() == 0; }));
    RunFor(1.5f);
    EXPECT_EQ(CoinsPaid(), foe.coins);
}

// A row gives name, place, moves, damage and coins. The walker must come more than 0.4 from x =
// 12, leave the hero 85 health and pay 3 coins. A new row needs a place from which the foe hurts a
// hero at x = 5.5 within 15 seconds.
INSTANTIATE_TEST_SUITE_P(
    , EveryMonster,
    testing::Values(
        Foe{"walker", "position: [12, 0]", true, 15, 3}, Foe{"walker-hoarder", "position: [14, 0]", true, 15, 14},
        Foe{"roller", "position: [14, 0.7]", true, 20, 5}, Foe{"bomber", "position: [14, 0]", true, 25, 4},
        Foe{"spitter", "position: [13, 0]", false, 15, 4}, Foe{"lobber", "position: [12, 0]", false, 15, 4},
        Foe{"brute", "position: [12, 0]", true, 25, 8}, Foe{"raider", "position: [12, 0]", true, 15, 4},
        Foe{"gunman", "position: [14, 0]", true, 15, 5}, Foe{"rifleman", "position: [14, 0]", true, 15, 7},
        Foe{"urchin", "position: [6.4, 0]", false, 15, 3}, Foe{"spider", "position: [5.5, 6]", false, 15, 4},
        Foe{"gazer", "position: [16, 3], ObjectMonsterFireInRange: {m_path: [[16, 3], [9, 3]]}", true, 15, 5},
        Foe{"dripper", "position: [5.6, 4]", false, 15, 4},
        Foe{"bat", "position: [16, 3], ObjectMonsterFly2: {m_path: [[16, 3], [9, 3]]}", true, 15, 3},
        Foe{"slime", "position: [13, 0], ObjectMonsterPathReborn: {m_path: [[13, 0], [9, 0]]}", true, 15, 6}));

TEST_F(Monsters, ScaledPatrollersKeepToTheirLedge) {
    for (const char* name : {"walker", "raider", "brute"}) {
        // The ledge covers columns 13 to 18 and its top is at y = 2, two tiles above the ground. A
        // patroller that stepped off would end up lower, so its height alone tells whether it
        // stayed.
        Play({"               f      ", "             ######   ", "  H                   ", "######################"},
             fmt::format("foe: {{extends: {}, scale: 0.8, position: [15.5, 2]}}", name));
        RunFor(12);
        EXPECT_NEAR(Named("foe").Position().y, 2, 0.05) << name;
    }
}

TEST_F(Monsters, AHitDoesNotStopAnAttackerForGood) {
    // Hit as its attack ends, a raider walks on after a hero who has gone. Hit while it rests between bursts, a gunman
    // runs at the hero.
    const struct {
        const char* foe;
        bool heroLeaves;
        float settle;
        float seconds;
        float least;  ///< To the left, at the hero, when the hero stays; else either way.
    } foes[] = {
        {"extends: raider, position: [12, 0]", true, 1, 0.4f, 0.2f},
        {"extends: gunman, position: [14, 0], ObjectStick2: {m_timeShoot: 9}", false, 0, 1, 1},
    };
    for (const auto& foe : foes) {
        SCOPED_TRACE(foe.foe);
        Meet(foe.foe);
        ASSERT_TRUE(RunUntil([] { return Health() < 100; }));
        Named<ObjectBase>("foe").Hurt(1, false, 0);
        if (foe.heroLeaves) Teleport({50, 0});
        RunFor(foe.settle);
        const float x = Named("foe").Position().x;
        RunFor(foe.seconds);
        const float moved = Named("foe").Position().x - x;
        // The raider may go either way, so only its distance counts. A move to the left is
        // negative, so the sign is turned for the gunman, who must come more than 1 closer.
        EXPECT_GT(foe.heroLeaves ? std::abs(moved) : -moved, foe.least);
    }
}

TEST_F(Monsters, ABurstIsFiredToItsEndTowardsWhereTheHeroWas) {
    Meet("extends: rifleman, position: [14, 0]");
    // Shots whose object is inactive are left out, so the size is the number in flight.
    const auto shots = [] {
        auto all = World::Get().FindAll<ObjectMonsterFireBullet>();
        std::erase_if(all, [](const Component* shot) { return !shot->Owner().IsActive(); });
        return all;
    };
    ASSERT_TRUE(RunUntil([&] { return !shots().empty(); }));
    // Beyond the left end of its stretch, its patrol would turn it to the right.
    Named("foe").SetPosition({11, 0});
    // With the foe at x = 11 and the hero at x = 50, a fresh aim would point to the right. The
    // shot compared below must still be on the left, where the burst began.
    Teleport({50, 0});
    ASSERT_TRUE(RunUntil([&] { return shots().size() == 3; }));
    EXPECT_LT(shots().back()->Position().x, Named("foe").Position().x);
}

TEST_F(Monsters, ASpiderUnderFireKeepsItsCycle) {
    // The 120 hits of 1 below cannot use up 9999 health, so the spider lives through the 12
    // seconds.
    Meet("extends: spider, position: [30, 6], ObjectMonsterSpider: {health: 9999}");
    int drops = 0;
    bool down = false;
    for (int i = 0; i < 120; ++i) {
        Named<ObjectBase>("foe").Hurt(1, false, 0);
        RunFor(0.1f);
        const bool low = Named("foe/hanging").Position().y < 3;
        // Counts the crossings below y = 3, not the steps spent there: high, low, low, high, low
        // gives 2. While low is false the && skips the exchange, so the assignment after it is
        // what records the way up.
        drops += low && !std::exchange(down, low) ? 1 : 0;
        down = low;
    }
    EXPECT_GE(drops, 3);
}

TEST_F(Monsters, ABomberThatSightsTheHeroAgainWhileItWaitsAfterAChargeChargesAgain) {
    Meet("extends: bomber, position: [14, 0]");
    const Ref<Object> bomber = Named("foe");
    ASSERT_TRUE(RunUntil([&] { return bomber->Position().x < 9; }));
    Teleport({40, 0});
    // The charge has to carry on to the left although the hero is now far to the right.
    ASSERT_TRUE(RunUntil([&] { return bomber->Position().x < 6; }));
    RunFor(0.1f);
    // Behind it, in sight but out of its reach.
    Teleport({bomber->Position().x + 4, 0});
    EXPECT_TRUE(RunUntil([&] { return !bomber; }, 3));
}

TEST_F(Monsters, ADripperHitAsItAttacksGoesOnAlongItsPath) {
    Meet("extends: dripper, position: [20, 4], ObjectMonsterFireAuto: {m_path: [[20, 4], [30, 4]]}");
    Object& glow = Named("foe/glow");
    // The glow marks the attack, so its going out is a fixed point in the cycle. With 1.2 s of
    // flight between attacks, 1.1 s later the next one is about 0.1 s away, which is why the glow
    // gets only 0.2 s to appear.
    ASSERT_TRUE(RunUntil([&] { return glow.IsActiveSelf(); }));
    ASSERT_TRUE(RunUntil([&] { return !glow.IsActiveSelf(); }));
    // A reaction begins just before the next attack, and a hit during the attack cuts it short.
    RunFor(1.1f);
    Named<ObjectBase>("foe").Hurt(1, false, 0);
    ASSERT_TRUE(RunUntil([&] { return glow.IsActiveSelf(); }, 0.2f));
    Named<ObjectBase>("foe").Hurt(1, false, 0);
    ASSERT_TRUE(RunUntil([&] { return !glow.IsActiveSelf(); }));

    RunFor(0.2f);
    const float x = Named("foe").Position().x;
    RunFor(0.5f);
    EXPECT_GT(std::abs(Named("foe").Position().x - x), 0.5f);
}

TEST_F(Monsters, ABurrIsKnockedOutByOneShotAndRemovedEvenWhenItMissesTheGround) {
    // The second floor is 7 tiles long, so a burr at x = 9 has nothing beneath it and must vanish
    // without landing.
    for (const std::string floor : {"########################################", "#######"}) {
        Play({"   H", floor}, "foe: {extends: burr, position: [9, 0.9]}");
        const Ref<ObjectMonsterFly1> burr = Named<ObjectMonsterFly1>("foe");
        ASSERT_TRUE(ShootUntil([&] { return burr->IsDead(); }));
        EXPECT_TRUE(RunUntil([&] { return !burr; }, 5));
        EXPECT_EQ(CoinsPaid(), 0);
    }
}

TEST_F(Monsters, ASlimesCopyKeepsItsOwnFollowSpeedAfterAHit) {
    Meet(R"(extends: slime, position: [30, 0], ObjectMonsterPathReborn: {
        m_slimeRebornCount: 1, m_speedFollowPlayer: 1, m_path: [[30, 0], [34, 0]],
        m_slimeData: {slimePowerRatio: 0.55, followPlayer: true, rangeFollow: 40, speed: 4, speedFollow: 8, pathCount: 2}})");
    Named<ObjectBase>("foe").Hurt(999, false, 0);
    RunFor(1.5f);
    auto copies = World::Get().FindAll<ObjectBase>();
    // The dead parent may still be in the world, so it is dropped before the copies are counted.
    std::erase_if(copies, &ObjectBase::isDead);
    ASSERT_EQ(copies.size(), 1u);
    const Ref<ObjectBase> copy = copies.front();

    // Its parent was slower, and a hit must not give it its parent's speed.
    copy->Hurt(1, false, 0);
    RunFor(0.4f);
    const float x = copy->Position().x;
    RunFor(0.5f);
    // At 8 a second the copy covers 4 in this half second, at its parent's 1 only 0.5, so a limit
    // of 1.5 tells the two speeds apart.
    EXPECT_LT(copy->Position().x, x - 1.5f);
}

TEST_F(Monsters, AWaveIsClearedOnlyWithRebornCopiesAndAlsoByThoseWhoKillThemselves) {
    MainModel::modePlaying = ModeType::Challenge;
    Play(kFlatGround, R"(
        wave:
          WaveChallenge: {m_isEndWave: true, m_keyDoorHome: done}
          children:
            brittle: {extends: urchin-brittle, position: [6.4, 0]}
            bomber: {extends: bomber, position: [1, 0], ObjectMonsterMoveFlat: {m_direction: Right}}
            mother: {extends: walker-mother, position: [40, 0]})");
    bool cleared = false;
    GameController::triggerEvent.Add(m_stage.Get(), [&] { cleared = true; });
    RunFor(4);
    // The brittle urchin and the bomber must have died without being shot, which leaves the
    // mother.
    ASSERT_EQ(Living(), 1);

    // Losing the focus must not keep the mother's copies from being born.
    m_application.focusEvent.Raise(false);
    Named<ObjectBase>("wave/mother").Hurt(999, false, 0);
    RunFor(1.5f);
    ASSERT_EQ(Living(), 3);
    // The flag is read before each kill, so it must still be false when two of the three copies
    // are dead. No frame runs after the last kill, so the wave has to notice that death within
    // Hurt.
    for (ObjectBase* copy : World::Get().FindAll<ObjectBase>()) {
        EXPECT_FALSE(cleared);
        EXPECT_EQ(copy->health, 24);
        copy->Hurt(999, false, 0);
    }
    EXPECT_TRUE(cleared);
}

TEST_F(Monsters, AWaveIsClearedOfThoseWhoFallBelowTheLevel) {
    MainModel::modePlaying = ModeType::Challenge;
    // Each kind is alone in its wave, so the failure names the one whose fall did not count as a
    // death. The doubled braces in the text are fmt's escape for single ones.
    for (const char* name : {"walker", "bomber", "roller", "spitter", "raider", "slime"}) {
        // Beyond the end of the floor, with nothing under it.
        Play(kFlatGround, fmt::format(R"(
            wave:
              WaveChallenge: {{m_isEndWave: true, m_keyDoorHome: done}}
              children:
                foe: {{extends: {}, position: [64, 1]}})",
                                      name));
        bool cleared = false;
        GameController::triggerEvent.Add(m_stage.Get(), [&] { cleared = true; });
        EXPECT_TRUE(RunUntil([&] { return cleared; }, 5)) << name;
    }
}

TEST_F(Monsters, NothingIsRebornOrScatteredWhenTheLevelIsLeft) {
    Play(kFlatGround,
         "a: {extends: walker-mother, position: [30, 0]}\nb: {extends: walker-hoarder, position: [40, 0]}");
    // Quitting has to come before the two are destroyed, and the focus event raised after it must
    // not bring copies or coins back.
    GameController::QuitLevel();
    m_application.focusEvent.Raise(true);
    Destroy(Named("a"));
    Destroy(Named("b"));
    RunFor(0.5f);
    EXPECT_EQ(Living(), 0);
    EXPECT_EQ(CoinsPaid(), 0);
}

TEST_F(Monsters, AShotThatLeavesTheLevelIsRemoved) {
    Play({"  H", "#####"}, "foe: {extends: dripper, position: [20, 3]}");
    const auto shots = [] { return World::Get().FindAll<ObjectMonsterBullet>(); };
    RunFor(60);
    // A shot leaves the muzzle at y = 2.3 and falls at 7 a second until it is 20 below the ground: 22.3 / 7 = 3.2 s.
    // The dripper shoots once in a cycle of 2 s (1.2 s of flight, then its attack), so one or two are ever in the air.
    const auto others = [&] { return Level().ChildCount() - static_cast<int>(shots().size()); };
    // Whatever the level holds besides shots must stay constant, so a shot that left something
    // behind on its removal would show as growth.
    const int stayers = others();
    std::set<std::size_t> inTheAir;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Frame();
        inTheAir.insert(shots().size());
        // The extra step allows for a shot that passes -20 in the middle of a frame.
        for (const ObjectMonsterBullet* shot : shots()) ASSERT_GE(shot->Position().y, -20 - 7 * Time::kStep);
        ASSERT_EQ(others(), stayers);
    }
    // A set is sorted and free of duplicates, so both 1 and 2 must have occurred and no other
    // number, not even 0.
    EXPECT_THAT(inTheAir, testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace stone
