/*
 * Checks the rules of a level from outside: calls on GameController change health, hearts, keys
 * and coins, and the tests look at the model, the stored settings and the events that follow. Much
 * of it is about order and timing, such as what is announced first at a death or how long a
 * revival takes, so the waits between calls are part of what is tested. Listeners are tied to the
 * stage. MainModel is shared static state, which tests set before they play.
 */
#include <functional>

#include <gmock/gmock.h>

#include "challenge/challenge_controller.h"
#include "core/main_controller.h"
#include "engine/physics/collider.h"
#include "support/level_test.h"

namespace stone {
namespace {

using testing::ElementsAre;
using LevelRules = LevelTest;

TEST_F(LevelRules, AHitBringsHalfASecondOfImmortalityThatHealsPassThrough) {
    Play();
    GameController::UpdateHealth(-30);
    RunFor(0.3f);
    GameController::UpdateHealth(-30);
    GameController::UpdateHealth(10);
    // 100 - 30 + 10: the second hit came 0.3 s after the first and is ignored, but the heal
    // counts.
    EXPECT_EQ(Health(), 80);

    RunFor(0.3f);
    // 0.6 s after the first hit the hero can be hurt again, which takes 80 to 50. The heal of 500
    // then stops at the full 100.
    GameController::UpdateHealth(-30);
    EXPECT_EQ(Health(), 50);
    GameController::UpdateHealth(500);
    EXPECT_EQ(Health(), 100);
    RunFor(1);
    // The figure must not be left half transparent once the immortality is over.
    EXPECT_EQ(Named<Figure>("hero/figure").color.a, 1);
}

TEST_F(LevelRules, DeathStopsThePlayerBeforeItIsAnnouncedAndIsFinal) {
    Play();
    std::vector<std::string> heard;
    GameController::stopPlayerEvent.Add(m_stage.Get(), [&] { heard.emplace_back("stop"); });
    GameController::updateHealthEvent.Add(m_stage.Get(), [&] { heard.emplace_back("health"); });
    GameController::UpdateHealth(-130);
    GameController::UpdateHealth(50);
    // Exactly two entries: the stop comes first, and the heal after the death announces nothing.
    // Health ends at 0, not at -30.
    EXPECT_THAT(heard, ElementsAre("stop", "health"));
    EXPECT_EQ(Health(), 0);
}

TEST_F(LevelRules, EachDeathSpendsAHeartOnTheCheckpointUntilARevivalMustBeOffered) {
    Play();
    MainModel::totalHeart = 2;
    GameController::SavePoint({20, 0});
    int offered = 0;
    GameController::reviveEvent.Add(m_stage.Get(), [&](int seconds) { offered = seconds; });

    for (const int heartsLeft : {1, 0}) {
        GameController::UpdateHealth(-100);
        // Covers the whole death and the return to the checkpoint.
        RunFor(3.5f);
        EXPECT_EQ(Health(), 100);
        // The default of -1 tells a heart count that was never stored from a stored 0.
        EXPECT_EQ(m_settings.GetInt("user-heart", -1), heartsLeft);
        EXPECT_TRUE(IsNear(HeroAt(), {20, 0}, 0.05f));
        EXPECT_EQ(Named<Figure>("hero/figure").color.a, 1);
        Hold(Key::Right, 0.5f);
        // Half a second of running from 20 is about 4.5 units, which proves that the controls are
        // back.
        EXPECT_GT(HeroAt().x, 24);
    }
    EXPECT_EQ(offered, 0);

    GameController::UpdateHealth(-100);
    RunFor(3.5f);
    // With no hearts left the game offers a revival for 10 s instead, and the hero stays dead
    // until it is accepted. Accepting leaves the hearts at 0.
    EXPECT_EQ(offered, 10);
    EXPECT_TRUE(Hero().isDead());
    GameController::Revive();
    RunFor(2);
    EXPECT_TRUE(IsNear(HeroAt(), {20, 0}, 0.05f));
    EXPECT_EQ(MainModel::totalHeart, 0);
}

TEST_F(LevelRules, ADeathWithoutACheckpointRestartsTheLevel) {
    Play();
    GameController::UpdateHealth(-100);
    RunFor(1.4f);
    // Without a checkpoint the quit comes between 1.4 and 1.6 s after the death, and no heart is
    // spent.
    EXPECT_FALSE(m_quit);
    RunFor(0.2f);
    EXPECT_EQ(m_quit, QuitGameReason::Restart);
    EXPECT_EQ(MainModel::totalHeart, 2);
    EXPECT_TRUE(MainModel::reviveNoSavePoint);
}

TEST_F(LevelRules, TheHeroLandsWalksIntoTheGoalAndCompletesTheLevel) {
    Play();
    // The hero is running and in the air when the goal is reached, and right stays held. It must
    // land and walk back by itself, so the player's input may not interfere.
    Press(Key::Right);
    Tap(Key::Space);
    GameController::Finish({3, 0}, {3, 2});
    GameController::UpdateHealth(-100);  // What catches it on its way down can no longer cost the won level.
    ASSERT_TRUE(RunUntil([this] { return m_quit.has_value(); }));
    EXPECT_EQ(Health(), 100);
    EXPECT_EQ(m_quit, QuitGameReason::NextLevel);
    EXPECT_TRUE(IsNear(HeroAt(), {3, 0}, 0.05f));
    EXPECT_EQ(Hero().direction(), -1);
    EXPECT_FALSE(Hero().GetCollider().IsEnabled());

    // Nothing that protected the winner may carry over into the next level.
    Play();
    GameController::UpdateHealth(-30);
    EXPECT_EQ(Health(), 70) << "the next level's hero is open to harm again";
}

TEST_F(LevelRules, CompletionPaysCoinsAndKeysAndChoosesWhereToGo) {
    struct Case {
        ModeType mode;
        int finishedLevel;
        QuitGameReason reason;
        int paid;
    };
    for (const Case& test :
         {Case{ModeType::Normal, 1, QuitGameReason::NextLevel, 35}, Case{ModeType::Normal, 2, QuitGameReason::Win, 35},
          Case{ModeType::Challenge, 0, QuitGameReason::Win, 35}}) {
        SCOPED_TRACE(test.finishedLevel);
        MainModel::modePlaying = test.mode;
        // Set anew for each case, because the previous one has already been paid into the same
        // static totals.
        MainModel::totalCoin = 100;
        MainModel::keyQuantity = 1;
        Play();
        MainModel::SaveMapLevel(test.finishedLevel);
        GameController::UpdateCoin(7);
        GameController::UpdateKeyTreasure(1, {}, 1);
        GameController::CompleteLevel();
        EXPECT_EQ(m_quit, test.reason);

        // A second completion must not pay again. The 7 coins picked up are worth 35, so 100
        // becomes 135, and 1 key becomes 2.
        GameController::CompleteLevel();
        EXPECT_EQ(m_settings.GetInt("user-coin"), 100 + test.paid);
        EXPECT_EQ(m_settings.GetInt("key-quantity"), 2);
    }
    // The result keeps the total from before the payment and the number of coins picked up, not
    // their worth.
    EXPECT_EQ(MainModel::levelResult->oldCoin, 100);
    EXPECT_EQ(MainModel::levelResult->coin, 7);
}

TEST_F(LevelRules, OnlyAHeldKeyIsSentToItsLock) {
    Play();
    int sent = 0;
    GameController::keyActiveEvent.Add(m_stage.Get(), [&] { ++sent; });
    GameController::PickupKey("red");
    GameController::PickupKey("red");
    GameController::ActiveKey("blue", {});
    // Two red keys were picked up and each round uses one, so the third finds none. The blue key
    // was never held and is not sent either.
    for (int i = 0; i < 3; ++i) {
        GameController::ActiveKey("red", {});
        GameController::RemoveKey("red");
    }
    EXPECT_EQ(sent, 2);
}

TEST_F(LevelRules, EachBoostBoughtDelaysPlayByItsShow) {
    const std::vector<BoostOffer> offers{BoostHealthItem{}, BoostDamageItem{}};
    // Goes through none, one and two boosts, for delays of 0, 1.5 and 3 s. The boosts must be used
    // before BoostItem starts the countdown to play.
    for (std::size_t bought = 0; bought <= offers.size(); ++bought) {
        Load(kFlatGround);
        for (std::size_t i = 0; i < bought; ++i) GameController::UseBoostItem(offers[i]);
        const float start = Time::Now();
        GameController::BoostItem();
        ASSERT_TRUE(RunUntil([] { return MainModel::playBegun; }));
        EXPECT_NEAR(Time::Now() - start, 1.5f * static_cast<float>(bought), 0.05f);
        Hold(Key::Right, 0.2f);
        EXPECT_GT(HeroAt().x, At('H').x + 1);
    }
}

TEST_F(LevelRules, ALentWeaponIsHeldUntilItsTimeRunsOutAndThenGivesWayToTheHerosOwn) {
    const struct {
        ModeType mode;
        std::function<void()> lend;
        std::function<void(int)> setTime;
        const char* lent;
        const char* own;
    } modes[] = {
        {ModeType::Normal, [] { MainController::TryWeapon(12, false); }, GameController::UpdateTryWeaponTime, "gun_12",
         "gun_1"},
        {ModeType::Challenge,
         [] {
             ChallengeController::SelectWeaponChallenge(4);
             ChallengeController::TryWeaponChallenge(20);
         },
         ChallengeController::UpdateTryWeaponChallengeTime, "gun_20", "gun_4"},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.lent);
        MainModel::modePlaying = mode.mode;
        Play();
        // A reference to the figure's own list, so it shows each change of weapon without being
        // fetched again.
        const auto& skins = Named<Figure>("hero/figure").Skins();
        mode.lend();
        mode.setTime(1);
        EXPECT_THAT(skins, ElementsAre("31", mode.lent));
        mode.setTime(0);
        EXPECT_THAT(skins, ElementsAre("31", mode.own));
    }
}

}  // namespace
}  // namespace stone
