/*
 * Checks the popups that give weapons or multiply coins in return for a video: the trial offer in
 * a level, the unlock after a level and the bonus shot. The fixture fills in MainModel and opens a
 * popup directly, while ComeBackFrom takes the longer way through a finished level. Video results
 * come from the local advert service, whose outcome a test can choose. Coins are followed through
 * the popup's label, the level result and the stored balance, which must agree.
 */
#include "core/config/config_loader.h"
#include "core/main_controller.h"
#include "core/remote_config.h"
#include "engine/animation/figure.h"
#include "engine/base/time.h"
#include "home/store/trade.h"
#include "level/game_controller.h"
#include "level/level_config.h"
#include "platform/services/local_services.h"
#include "support/home_test.h"

namespace stone {

namespace {

class WeaponOffers : public HomeTest {
protected:
    void OfferInLevel(int weapon) {
        // The weapon is set before the popup opens, so that the popup finds the right one; the
        // player is stopped afterwards, as the level is still running underneath.
        MainModel::m_objTryWeaponAds = weapon;
        MainController::OpenPopup(PopupType::TryWeapon);
        GameController::StopPlayer();
    }

    void OpenBonus(int levelCoins) {
        // A fresh result comes first, so there is a value to write the coins into and nothing
        // remains from an earlier round.
        MainModel::levelResult = LevelResult{};
        MainModel::levelResult->coin = levelCoins;
        MainController::OpenPopup(PopupType::BonusCoin);
    }
};

TEST_F(WeaponOffers, EachOfferInALevelShowsItsOwnWeaponAndGivesTheGameBack) {
    GoHome();
    Play("tap button-play\nuntil scene Level\nuntil control\nwait 1");
    OfferInLevel(12);
    Play("wait 2.65\nshot try-weapon.png");
    const int pieces = m_session.Find("try-weapon/bullets")->ChildCount();
    EXPECT_TRUE(pieces > 0 && pieces < 3) << pieces << ": it fires, and clears up, while the game is paused";
    Play("tap try-weapon/button-no-thanks\nuntil hidden try-weapon\nuntil control");
    EXPECT_EQ(MainModel::currentWeapon(), 1);

    // An offer with no real weapon id must still open and let the player out.
    OfferInLevel(-1);
    Play("wait 0.4\ntap try-weapon/button-no-thanks\nuntil hidden try-weapon");

    OfferInLevel(7);
    Play("wait 0.4");
    EXPECT_EQ(Text("try-weapon/text-gun"), "Prospector");
    // The whole list is compared, so a gun left over from the offers before would fail here.
    EXPECT_EQ(m_session.Find("try-weapon/gun")->Require<Figure>().Skins(), std::vector<std::string>{"gun_7"});
    Play("tap try-weapon/button-get-free\nvideo\nuntil hidden try-weapon\nuntil control");
    EXPECT_EQ(MainModel::m_tryWeapon, 7);
    // The offer paused the level, so time has to run at full speed again once it is gone.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WeaponOffers, TheWeaponListedForALevelIsUnlockedForGoodByAVideo) {
    GoHome();
    // Maps level 1 to weapon 24, which is why the hero comes back from level 1 below.
    RemoteConfig::unlockWeapons = {{1, 24}};
    ComeBackFrom(1, /*won=*/true);
    Play("wait 2.4\nshot unlock-weapon.png");
    EXPECT_EQ(Text("unlock-skin/text-gun"), ConfigLoader::instance->weapons->GetWeapon(24)->name);
    EXPECT_EQ(m_session.Find("unlock-skin/gun")->Require<Figure>().Skins(), std::vector<std::string>{"gun_24"});
    Play("tap unlock-skin/button-get-free\nvideo\nwait 4");
    EXPECT_FALSE(m_session.IsShown("unlock-skin/button-no-thanks")) << "there is nothing left to refuse";
    Play("tap unlock-skin/button-select\nuntil hidden unlock-skin");
    // Home is loaded again so that ownership and the current weapon are read back from storage.
    GoHome();
    EXPECT_TRUE(trade::OwnsWeapon(24));
    EXPECT_EQ(Saved("unlock-weapons"), "1,24");
    EXPECT_EQ(MainModel::currentWeapon(), 24);
}

TEST_F(WeaponOffers, TheBonusShotPaysWhatItsLabelShows) {
    // With three levels done the free shot is not used up, with four it is. The second tap comes
    // after 0.9 or 1.2, so the two shots stop the moving target at different moments.
    for (const auto& [levelsDone, staysFree] : {std::pair{3, true}, {4, false}}) {
        GoHome();
        MainModel::SaveMapLevel(levelsDone - 1);
        OpenBonus(40);
        Play("wait 0.3\ntap button-claim-free\nwait " + std::to_string(levelsDone * 0.3));
        Play("shot bonus.png\ntap button-claim-free\nwait 0.6\nshot bonus-hit.png");
        const int shown = std::stoi(Text("bonus-coin/text-coin-value"));
        Play("until hidden bonus-coin");
        EXPECT_GT(MainModel::levelBonusCoinRatio, 1);
        // A level coin is worth 5 in the balance, so the label counts from 40 * 5 = 200 while the
        // result stays in level coins. A ratio of 3 gives 600 on the label and 120 in the result.
        EXPECT_EQ(shown, 200 * MainModel::levelBonusCoinRatio);
        EXPECT_EQ(MainModel::levelResult->coin, 40 * MainModel::levelBonusCoinRatio);
        EXPECT_EQ(StoredInt("first-bonus-coin") == 1, staysFree);
    }
}

TEST_F(WeaponOffers, AWonCoinHoardBringsTheBonusShotHomeFreeOnceThenForAVideo) {
    std::vector<int> hoards;
    GoHome();
    // The bonus levels are looked up in the configuration, so the test does not depend on where
    // they stand. Two are needed, one for the free shot and one for the paid one.
    for (int level = 0; level < static_cast<int>(LevelConfig::instance->levels.size()); ++level) {
        if (LevelConfig::IsBonusLevel(LevelConfig::instance->GetLevelName(level))) hoards.push_back(level);
    }
    ASSERT_GE(hoards.size(), 2);
    ASSERT_GT(hoards[0], 3) << "the first shot is to use up the free one";
    const auto shotCoins = [this] { return std::stoi(Text("bonus-coin/text-coin-value")); };

    ComeBackFrom(2, /*won=*/true, 8);
    Play("wait 2");
    EXPECT_FALSE(m_session.IsShown("bonus-coin")) << "an ordinary level has no shot";
    EXPECT_TRUE(m_session.IsShown("button-x2-reward"));
    int coins = StoredInt("user-coin");

    GoHome();
    ComeBackFrom(hoards[0], /*won=*/true, 8);
    // The 8 coins are paid as 40 on coming home, before any shot is fired.
    EXPECT_EQ(Saved("user-coin"), std::to_string(coins + 40));
    Play("until shown bonus-coin\nwait 1.2");
    EXPECT_FALSE(m_session.IsShown("button-claim-ads"));
    Play("tap button-claim-free\nwait 0.6");
    const int shot = shotCoins();
    EXPECT_GT(shot, 40);
    // The shot's amount includes the 40 already paid. At a ratio of 3 it shows 120, and the
    // balance ends 120 above the start, not 160.
    EXPECT_EQ(Saved("user-coin"), std::to_string(coins + shot)) << "paid as the shot lands";
    EXPECT_EQ(Saved("first-bonus-coin"), "0");
    Play("until hidden bonus-coin\nwait 0.3");
    EXPECT_EQ(Text("reward-effects/notices/coins/text-coin-value"), "+" + std::to_string(shot)) << "the rain";
    // Waits out the falling coins, then checks that they moved just the label and did not pay a
    // second time.
    Play("wait 8");
    coins += shot;
    EXPECT_EQ(Text("top-bar/coins/text"), std::to_string(coins));
    EXPECT_EQ(Saved("user-coin"), std::to_string(coins)) << "the rain pays nothing more";
    EXPECT_FALSE(m_session.IsShown("button-x2-reward-ads")) << "the shot was this level's multiplier";
    EXPECT_TRUE(m_session.IsShown("button-play"));

    GoHome();
    ComeBackFrom(hoards[1], /*won=*/true, 8);
    Play("until shown bonus-coin\nwait 1.2");
    EXPECT_FALSE(m_session.IsShown("button-claim-free"));
    Play("tap button-claim-ads\nvideo\nwait 0.6");
    EXPECT_EQ(Saved("user-coin"), std::to_string(coins + shotCoins()));
}

TEST_F(WeaponOffers, AVideoThatDoesNotPayLeavesAWayOutOfTheBonusShot) {
    using enum LocalAdverts::Outcome;
    GoHome();
    // Uses up the free shot, so that the popup asks for a video.
    MainModel::UpdateFirstBonusCoin();
    // In none of these cases may the coins be multiplied. The claim button has to come back for
    // another try, and refusing must lead home with the 40 unchanged.
    for (const auto outcome : {ClosedEarly, FailsToShow, NeverOpens, Unavailable}) {
        m_session.Services().adverts.outcome = outcome;
        OpenBonus(40);
        Play("wait 1.5\ntap button-claim-ads\nwait 1");
        EXPECT_TRUE(m_session.IsShown("button-claim-ads"));
        Play("tap bonus-coin/button-no-thanks\nuntil shown main-panel");
        EXPECT_EQ(MainModel::levelResult->coin, 40);
    }
}

}  // namespace

}  // namespace stone
