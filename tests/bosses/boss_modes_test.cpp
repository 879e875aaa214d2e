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

}  // namespace
}  // namespace stone
