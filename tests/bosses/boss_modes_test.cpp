#include "bosses/boss_test.h"

namespace stone {
namespace {

TEST_F(BossTest, TheOffersDoubleTheDamageDealtAndHalveTheDamageTaken) {
    Enter("boss-1", "ObjectBoss1: {health: 100, bossDamage: 45}");
    std::vector<BoostOffer> offers;
    GameController::activeBoostItemEvent.Add(m_stage.Get(), [&](const BoostOffer& offer) { offers.push_back(offer); });
    Wake();
    ASSERT_TRUE(RunUntil([&] { return offers.size() == 2; }));
    TheBoss().Hurt(7, false, 0);
    EXPECT_EQ(TheBoss().currentHp(), 93);

    for (const BoostOffer& offer : offers) GameController::UseBoostItem(offer);
    TheBoss().Hurt(7, false, 0);
    EXPECT_EQ(TheBoss().currentHp(), 79);
    TheBoss().HurtHero(Hero().GetCollider());
    EXPECT_EQ(m_lostHealth, 22);
}

TEST_F(BossTest, AChallengeIntroGivesTheCameraBackWhateverInterruptsIt) {
    for (const bool killed : {false, true}) {
        Enter("challenge-boss-1");
        Wake();
        RunFor(1.5f);
        const Ref<Object> rig = Named("boss/camera");
        ASSERT_TRUE(rig->IsActive());
        killed ? WoundTo(0) : GameController::StopPlayer();
        EXPECT_TRUE(RunUntil([this] { return m_announced == 1; }));
        EXPECT_FALSE(rig->IsActive());
        EXPECT_EQ(RunTo("attack_3_1", 4), !killed);
    }
}

TEST_F(BossTest, ASignalThatIsOffIntroducesAChallengeBossWithoutAFight) {
    Enter("challenge-boss-1");
    GameController::DoTrigger("boss", false);
    EXPECT_FALSE(RunTo("attack_3_1", 12));
    EXPECT_EQ(m_announced, 1);
    Wake();
    EXPECT_TRUE(RunTo("attack_3_1", 12));
}

TEST_F(BossTest, ASecondSignalRepeatsTheIntroOverAFightThatGoesOn) {
    Fight("challenge-boss-1");
    WoundTo(0.5f);
    float fullest = 0;
    GameController::updateBossHpEvent.Add(m_stage.Get(), [&](float remain) { fullest = std::max(fullest, remain); });
    ASSERT_TRUE(RunTo("attack_3_1"));
    Wake();
    ASSERT_TRUE(RunTo(TheBoss().animWin, 2));
    EXPECT_TRUE(RunTo("attack_3_1", 2.5f));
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
        m_lostHealth = 0;
        RunFor(3);
        EXPECT_EQ(TheBoss().spine->Playing().Name(), row.shown);
        EXPECT_EQ(TheBoss().effectStun->IsActive(), row.stunned);
        EXPECT_EQ(m_lostHealth, 0);
    }
}

}  // namespace
}  // namespace stone
