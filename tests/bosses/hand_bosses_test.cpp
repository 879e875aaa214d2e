/*
 * Covers two families of bosses that strike with a hand from the floor: one under the hero's
 * current place, the other where he stood a second before. The hand is an object directly under
 * the level, not a part of the boss, so `HandBossTest` looks it up by name and it can outlast the
 * boss. The tests time a strike from the start of its animation, move the hero, and check the
 * hand's place and his losses.
 */
#include <optional>

#include "bosses/boss_test.h"

namespace stone {
namespace {

const std::vector<std::string> kCycle{"attack_1", "attack_3", "attack_2", "stun"};

INSTANTIATE_TEST_SUITE_P(SpikeHand, EveryBoss,
                         testing::Values(BossCase{"boss-2", 2, kCycle}, BossCase{"challenge-boss-2", 2, kCycle}));
INSTANTIATE_TEST_SUITE_P(DelayedHand, EveryBoss,
                         testing::Values(BossCase{"boss-3", 2, kCycle}, BossCase{"challenge-boss-3", 2, kCycle}));

class HandBossTest : public BossTest {
protected:
    // Gives the first match among the level's direct children, or null while no hand is out.
    Object* HandObject() const {
        for (Object* object : Level().Children()) {
            if (object->Name().starts_with("hand")) return object;
        }
        return nullptr;
    }
    // Empty while no hand is out, so a test can check its absence as well as its place.
    std::optional<Vec2> Hand() const {
        const Object* hand = HandObject();
        return hand ? std::optional(hand->Position()) : std::nullopt;
    }
    bool HandPlays(const std::string& animation) const {
        Object* hand = HandObject();
        return hand && hand->GetInChildren<Figure>()->Playing().Name() == animation;
    }
};

TEST_F(HandBossTest, TheSpikeHandComesFromTheFloorUnderTheHeroAndLeavesTimeToStepAside) {
    for (const auto& [boss, height] : {std::pair{"boss-2", 0.0f}, {"challenge-boss-2", 0.25f}}) {
        SCOPED_TRACE(boss);
        Fight(boss);
        ASSERT_TRUE(RunTo("attack_2"));
        RunFor(0.7f);
        EXPECT_FALSE(Hand());
        // The hand comes between 0.7 and 0.85 seconds into the strike. It takes its x from the
        // hero's new place but its height from the floor, though he is at y = 1.
        Teleport({14, 1});
        RunFor(0.15f);
        ASSERT_TRUE(Hand());
        EXPECT_TRUE(IsNear(*Hand(), {14, height}, 0.05f));

        RunFor(0.35f);
        // At 1.2 seconds into the strike, a step of two units still gets the hero away unhurt.
        Teleport({12, 0});
        RunFor(2);
        EXPECT_EQ(m_lostHealth, 0);
        EXPECT_FALSE(Hand());
    }
}

TEST_F(HandBossTest, TheDelayedHandComesWhereTheHeroStoodASecondEarlier) {
    struct Case {
        float movesAt;  ///< Seconds into the strike, whose hand comes at 2.6
        Vec2 to;
        float handX;
        bool hurt;
    };
    // The hand's place is settled about 1.6 seconds in. A move at 1.3 draws it to 14, and one at
    // 1.9 comes too late. The move at 1.5 is early enough, but goes to y = 60, far above the
    // arena, and the hand stays at 9.5.
    for (const Case& row :
         {Case{1.3f, {14, 0}, 14, true}, {1.9f, {14, 0}, 9.5f, false}, {1.5f, {14, 60}, 9.5f, false}}) {
        SCOPED_TRACE(row.movesAt);
        Fight("boss-3");
        ASSERT_TRUE(RunTo("attack_1"));
        RunFor(row.movesAt);
        Teleport(row.to);
        // Brings each row to 2.75 seconds, just after the hand has come.
        RunFor(2.75f - row.movesAt);
        ASSERT_TRUE(Hand());
        EXPECT_TRUE(IsNear(*Hand(), {row.handX, 0}, 0.05f));
        EXPECT_EQ(m_lostHealth > 0, row.hurt);
    }
}

TEST_F(HandBossTest, OnlyTheDelayedHandFlinchesInItsStunAndNeitherDoesInItsStrikes) {
    for (const auto& [boss, flinchesInStun] : {std::pair{"boss-2", false}, {"boss-3", true}}) {
        SCOPED_TRACE(boss);
        Fight(boss);
        for (const auto& [phase, flinches] : {std::pair{"idle", true}, {"attack_1", false}, {"stun", flinchesInStun}}) {
            SCOPED_TRACE(phase);
            // `Fight` leaves the boss idling, so that phase needs no wait. The `std::string` makes
            // this a comparison of text instead of pointers.
            ASSERT_TRUE(phase == std::string("idle") || RunTo(phase));
            RunFor(0.1f);
            m_played.clear();
            TheBoss().Hurt(1, false, 0);
            RunFor(0.8f);
            EXPECT_EQ(Played("hit"), flinches ? 1 : 0);
            // After a flinch the phase's own animation must resume. Without one nothing begins,
            // and the list stays empty.
            EXPECT_EQ(m_played.empty() ? phase : m_played.back(), phase);
        }
    }
}

TEST_F(HandBossTest, ARevivalTakesTheRisingHandsAndTheKillingHitLeavesThemHarmlessWhereTheyAre) {
    for (const char* boss : {"boss-2", "challenge-boss-3"}) {
        SCOPED_TRACE(boss);
        Fight(boss);
        ASSERT_TRUE(RunUntil([this] { return Hand().has_value(); }, 10));
        GameController::checkPointEvent.Raise(HeroAt());
        RunFor(0.05f);
        EXPECT_FALSE(Hand());

        // One that has begun to sink goes its own way.
        ASSERT_TRUE(RunUntil([this] { return HandPlays("close"); }, 20));
        GameController::checkPointEvent.Raise(HeroAt());
        RunFor(0.05f);
        EXPECT_TRUE(HandPlays("close"));
        EXPECT_TRUE(RunUntil([this] { return !Hand(); }, 2));

        ASSERT_TRUE(RunUntil([this] { return Hand().has_value(); }, 10));
        // Noted before the kill, to show that the hand neither moves nor goes away with the boss.
        const Vec2 risen = *Hand();
        WoundTo(0);
        ASSERT_TRUE(RunUntil([this] { return !m_boss; }, 5));
        RunFor(2);
        ASSERT_TRUE(Hand());
        EXPECT_TRUE(IsNear(*Hand(), risen, 0.01f));
        // Earlier strikes may have hit the hero; what counts is whether touching the hand hurts
        // now.
        m_lostHealth = 0;
        Teleport(risen);
        RunFor(0.5f);
        EXPECT_EQ(m_lostHealth, 0);
    }
}

}  // namespace
}  // namespace stone
