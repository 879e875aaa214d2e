/*
 * Puts bosses through what surrounds a fight: boosts on offer, the intro, a repeated signal and a
 * stop. Each test builds its arena with `Enter` or `Fight`, drives the game through
 * `GameController`, and reads the outcome from the boss, the hero and the fixture's counters.
 * `m_announced` counts announcements and `m_lostHealth` sums the hero's losses. Both go back to
 * zero in `Enter`, so a loop can run several fights in one test.
 */
#include "bosses/boss_test.h"

namespace stone {
namespace {

// The rows cover all four combinations. With a boss damage of 45 the halved hit is 22, as the
// fraction of 22.5 is dropped; a hit of 7 on the boss becomes 14.
TEST_F(BossTest, EachOfferDoesItsOwnPartAloneDoublingTheDamageDealtOrHalvingTheDamageTaken) {
    const struct {
        bool damage, health;
        int dealt, taken;
    } rows[] = {{false, false, 7, 45}, {true, false, 14, 45}, {false, true, 7, 22}, {true, true, 14, 22}};
    // An effect leaves the hero while it shows.
    const auto shown = [this](std::string_view effect) {
        const Object& hero = Hero().Owner();
        const Object* found = hero.Find(effect);
        // `Find` gives null for an effect that has left, which is then looked up beside the hero,
        // under the same parent.
        return (found ? found : &hero.Parent()->Child(effect))->IsActive();
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "damage " << row.damage << ", health " << row.health);
        Enter("boss-1", "ObjectBoss1: {health: 100, bossDamage: 45}");
        std::vector<BoostOffer> offers;
        GameController::activeBoostItemEvent.Add(m_stage.Get(),
                                                 [&](const BoostOffer& offer) { offers.push_back(offer); });
        Wake();
        ASSERT_TRUE(RunUntil([&] { return offers.size() == 2; }));
        for (const BoostOffer& offer : offers) {
            if (std::holds_alternative<BoostDamageItem>(offer) ? row.damage : row.health) {
                GameController::UseBoostItem(offer);
            }
        }
        // The hero shows the boosts that were taken, one after the other, damage first.
        GameController::BoostItem();
        Frame();
        EXPECT_EQ(shown("boost-damage"), row.damage);
        // One frame in, just the first boost shows, so health is visible only if damage was not
        // taken.
        EXPECT_EQ(shown("boost-health"), row.health && !row.damage);

        TheBoss().Hurt(7, false, 0);
        EXPECT_EQ(100 - TheBoss().currentHp(), row.dealt);
        TheBoss().HurtHero(Hero().GetCollider());
        EXPECT_EQ(m_lostHealth, row.taken);
    }
}

TEST_F(BossTest, AChallengeIntroGivesTheCameraBackWhateverInterruptsIt) {
    for (const bool killed : {false, true}) {
        Enter("challenge-boss-1");
        Wake();
        // Far enough in for the intro to hold the camera, so the hit or the stop lands in the
        // middle of it.
        RunFor(1.5f);
        const Ref<Object> rig = Named("boss/camera");
        ASSERT_TRUE(rig->IsActive());
        killed ? WoundTo(0) : GameController::StopPlayer();
        EXPECT_TRUE(RunUntil([this] { return m_announced == 1; }));
        EXPECT_FALSE(rig->IsActive());
        // When an announcement brings no offers, the fixture's listener calls `ReadyPlay`, which
        // undoes the stop. A living boss then attacks within 4 seconds, a killed one does not.
        EXPECT_EQ(RunTo("attack_3_1", 4), !killed);
    }
}

TEST_F(BossTest, ASignalThatIsOffIntroducesAChallengeBossWithoutAFight) {
    Enter("challenge-boss-1");
    // With the value false the intro runs up to its announcement, yet no attack follows. The boss
    // can still be woken later.
    GameController::DoTrigger("boss", false);
    EXPECT_FALSE(RunTo("attack_3_1", 12));
    EXPECT_EQ(m_announced, 1);
    Wake();
    EXPECT_TRUE(RunTo("attack_3_1", 12));
}

TEST_F(BossTest, ASecondSignalRepeatsTheIntroOverAFightThatGoesOn) {
    Fight("challenge-boss-1");
    WoundTo(0.5f);
    // The listener joins after the wound, so the 0.5 expected below has to be reported again.
    // Starting from 0 makes a silent bar fail too.
    float fullest = 0;
    GameController::updateBossHpEvent.Add(m_stage.Get(), [&](float remain) { fullest = std::max(fullest, remain); });
    ASSERT_TRUE(RunTo("attack_3_1"));
    Wake();
    ASSERT_TRUE(RunTo(TheBoss().animWin, 2));
    EXPECT_TRUE(RunTo("attack_3_1", 2.5f));
    // `Fight` has already seen one announcement, so the repeated intro makes two.
    EXPECT_TRUE(RunUntil([this] { return m_announced == 2; }));
    // The bar goes on telling the truth.
    EXPECT_EQ(fullest, 0.5f);

    // A stop cuts the fight short, and the intro too, which still gives the camera back.
    Wake();
    RunFor(1.5f);
    const Ref<Object> rig = Named("boss/camera");
    ASSERT_TRUE(rig->IsActive());
    GameController::StopPlayer();
    EXPECT_TRUE(RunUntil([this] { return m_announced == 3; }));
    EXPECT_FALSE(rig->IsActive());
}

TEST_F(BossTest, AStoppedChallengeBossKeepsWhatItShowsButDoesNoHarm) {
    struct Row {
        std::string boss;
        float health;
        std::string phase;
        std::string shown;  ///< After the stop
        bool stunned;
    };
    // Four rows keep the animation in which they are stopped. The last one falls back from its
    // stun to idling, without the stun effect.
    for (const Row& row : {Row{"challenge-boss-1", 1, "stun", "stun", true},
                           {"challenge-boss-6", 0.25f, "idle_overheated", "idle_overheated", false},
                           {"challenge-boss-dragon", 1, "fly_attack_L_R", "fly_attack_L_R", false},
                           {"challenge-boss-warden", 1, "attack_2", "attack_2", false},
                           {"challenge-boss-2", 1, "stun", "idle", false}}) {
        SCOPED_TRACE(row.boss);
        Fight(row.boss);
        if (row.health < 1) WoundTo(row.health);
        ASSERT_TRUE(RunTo(row.phase));
        RunFor(0.05f);
        GameController::StopPlayer();
        // Cleared after the stop, so that hits from the fight before it do not count.
        m_lostHealth = 0;
        RunFor(3);
        EXPECT_EQ(TheBoss().spine->Playing().Name(), row.shown);
        EXPECT_EQ(TheBoss().effectStun->IsActive(), row.stunned);
        EXPECT_EQ(m_lostHealth, 0);
    }
}

}  // namespace
}  // namespace stone
