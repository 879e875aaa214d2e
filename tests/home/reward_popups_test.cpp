#include <algorithm>
#include <set>

#include "core/game_utils.h"
#include "core/main_controller.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/home_test.h"

namespace stone {
namespace {

constexpr int kDay = 24 * 60 * 60;

class Rewards : public HomeTest {
protected:
    Rewards() { Play("set map-level 5"); }

    static bool Owns(int weapon) { return std::ranges::count(MainModel::unlockWeapons, weapon) > 0; }

    /// Launches that many days later, when the calendar opens by itself.
    void ComeBackAfter(int days) {
        Play("clock " + std::to_string(days * kDay));
        GoHome();
    }

    void Open(PopupType type) {
        MainController::OpenPopup(type);
        Play("wait 0.6");
    }

    void OpenChests(int first, int last) {
        for (int chest = first; chest <= last; ++chest) DoubleTap("treasure/chest-" + std::to_string(chest));
    }
};

TEST_F(Rewards, TheFirstWeekGivesSevenWeaponsAndTheEighthDayCoinsAndHearts) {
    for (const int weapon : {5, 8, 15, 10, 14, 26, 28}) {
        ComeBackAfter(weapon == 10 ? 3 : 1);  // Missed days cost nothing.
        if (weapon == 15) Play("shot daily-first.png");
        EXPECT_FALSE(Owns(weapon));
        EXPECT_FALSE(m_session.IsShown("button-claim-x2"));
        DoubleTap("button-claim-weapon");
        Play("wait 1");
        EXPECT_TRUE(Owns(weapon));
        EXPECT_EQ(m_session.IsShown("daily-reward/close"), weapon != 28);
    }
    EXPECT_EQ(StoredInt("user-coin"), 0);

    ComeBackAfter(1);
    Play("shot daily-later.png");
    DoubleTap("daily-reward/button-claim");
    Play("wait 2\nuntil shown button-play\nlaunch\nuntil scene Main\nwait 2");
    EXPECT_EQ(StoredInt("user-coin"), 1000);
    EXPECT_EQ(StoredInt("user-heart"), 4);
    EXPECT_TRUE(Owns(5) && Owns(28));
    Play("tap button-daily-reward\nwait 3.5");
    EXPECT_FALSE(m_session.IsShown("daily-reward/button-claim"));
    EXPECT_TRUE(m_session.IsShown("day-1/check"));
}

TEST_F(Rewards, AVideoDoublesTheStandardSeventhDayWhoseHeartsAreSavedWithItsCoinsAndFlyInAfterThePopup) {
    Play("remote SHOW_ALTERNATIVE_DAILY_REWARD false\nset daily-rewards-count 5");
    ComeBackAfter(1);
    Play("shot daily-standard.png\ntap button-claim-x2\nvideo\nwait 0.1");
    EXPECT_EQ(StoredInt("daily-rewards-count"), 6);
    EXPECT_EQ(StoredInt("user-coin"), 20000);
    EXPECT_EQ(StoredInt("user-heart"), 23);
    Play("wait 0.5\ntap daily-reward/close");
    EXPECT_EQ(Text("top-bar/hearts/text"), "3");
    Play("wait 5");
    EXPECT_EQ(Text("top-bar/hearts/text"), "23");
}

TEST_F(Rewards, EveryStopOfTheWheelPaysTheSliceUnderTheArrow) {
    const std::map<std::string, std::pair<int, int>> worth{{"100", {100, 0}}, {"200", {200, 0}}, {"500", {500, 0}},
                                                           {"+1", {0, 1}},    {"+2", {0, 2}},    {"500+2", {500, 2}},
                                                           {"GUN", {0, 0}}};
    Play("set spin-quantity 100");
    GoHome();
    Play("tap button-lucky-spin\nwait 1\nshot wheel.png");
    std::set<std::string> met;
    for (int spin = 0; met.size() < 10; ++spin) {
        ASSERT_LT(spin, 100) << "after 100 spins the wheel has stopped on only " << met.size() << " of its 10 slices";
        const int coins = MainModel::totalCoin, hearts = MainModel::totalHeart, spins = MainModel::spinQuatity;
        DoubleTap("button-spin");
        Play("wait 9");

        const auto slices = m_session.Find("machine/wheel")->Children();
        const Object& top = *std::ranges::max(slices, {}, [](const Object* slice) { return slice->Position().y; });
        EXPECT_NEAR(top.Position().x, m_session.Find("machine/arrow")->Position().x, 0.02f);
        const std::string seen = top.Child<Label>("text").text;
        EXPECT_EQ(std::pair(StoredInt("user-coin") - coins, StoredInt("user-heart") - hearts), worth.at(seen));
        EXPECT_EQ(StoredInt("spin-quantity"), spins - 1);
        EXPECT_EQ(Text("lucky-spin/coins/text"), GameUtils::CoinToString(StoredInt("user-coin")));
        EXPECT_EQ(Text("lucky-spin/hearts/text"), std::to_string(StoredInt("user-heart")));
        met.insert(top.Name());
        if (seen == "GUN") Play("shot wheel-gun.png");
        Play(seen == "GUN" ? "tap button-got\nwait 0.4" : "tap button-no-thanks\nwait 0.4");
    }
    EXPECT_GT(StoredList("unlock-weapons").size(), 1u);
}

TEST_F(Rewards, WithNoSpinLeftAVideoTurnsTheWheelAndAnotherRepeatsThePrize) {
    Play("set spin-quantity 0");
    GoHome();
    Play("tap button-lucky-spin\nwait 1\ntap button-spin-ads\nvideo\nwait 7\nshot wheel-result.png");
    const int coins = MainModel::totalCoin, hearts = MainModel::totalHeart - 3;
    ASSERT_GT(coins + hearts, 0);
    Play(
        "tap lucky-spin/button-x2\nvideo\nwait 0.5\ntap lucky-spin/close\ntap button-spin-ads\nuntil shown "
        "button-play");
    EXPECT_EQ(StoredInt("user-coin"), 2 * coins);
    EXPECT_EQ(StoredInt("user-heart"), 3 + 2 * hearts);
    EXPECT_EQ(StoredInt("spin-quantity"), 0);
    Play("tap button-lucky-spin\nwait 1\nshot wheel-again.png\ntap lucky-spin/close\nuntil shown button-play");
}

TEST_F(Rewards, TheFreeChestPaysOnceForEachCountdown) {
    GoHome();
    Play("tap button-chest\nwait 3.5\nshot chest-waiting.png");
    EXPECT_FALSE(m_session.IsShown("chest/button-x3") || m_session.IsShown("chest/button-claim"));

    Play("clock 301");
    GoHome();
    Play("tap button-chest\nwait 1");
    EXPECT_FALSE(m_session.IsShown("chest/button-claim"));
    Play("wait 2.8\nshot chest.png");
    DoubleTap("chest/button-claim");
    EXPECT_EQ(StoredInt("user-coin"), 1000);

    Play("clock 301");
    GoHome();
    Play("tap button-chest\nwait 3.5\ntap button-x3\nvideo\ntap chest/button-claim");
    GoHome();
    EXPECT_EQ(StoredInt("user-coin"), 4000);
    Play("tap button-chest\nwait 0.5\ntap chest/close");
}

TEST_F(Rewards, TheTreasureHoldsItsWeaponBackAndLetsGoWhenKeysAreLeftOver) {
    Play("set key-quantity 4\nremote CHEST_HAVE_BEST_PRIZE 9");
    GoHome();
    ComeBackFrom(6, true);
    Play("until shown treasure/chest-1\nwait 2");
    EXPECT_FALSE(m_session.IsShown("treasure/close"));
    OpenChests(1, 5);
    Play("wait 1.5\nshot treasure.png");
    EXPECT_TRUE(m_session.IsShown("chest-5/cover"));
    Play("tap button-keys\nvideo");
    OpenChests(5, 7);
    Play("tap button-keys\nvideo");
    OpenChests(8, 8);
    EXPECT_EQ(StoredList("unlock-weapons").size(), 1u);
    OpenChests(9, 9);
    Play("wait 2\nshot treasure-won.png");

    int shownCoins = 0, shownHearts = 0;
    for (int chest = 1; chest <= 8; ++chest) {
        const int amount = std::stoi(Text("chest-" + std::to_string(chest) + "/fx/text"));
        (amount >= 100 ? shownCoins : shownHearts) += amount;
    }
    EXPECT_EQ(StoredInt("key-quantity"), 1);
    Play("tap treasure/close\nwait 0.5");
    GoHome();
    EXPECT_EQ(StoredInt("key-quantity"), 0);
    EXPECT_EQ(StoredInt("user-coin"), shownCoins);
    EXPECT_EQ(StoredInt("user-heart"), 3 + shownHearts);
    EXPECT_EQ(std::ranges::count_if(MainModel::storeConfig.premium_weapons_id, Owns), 1);
}

TEST_F(Rewards, TheFirstThreeChestsOfEveryShowingHoldOnlyCoinsAndHearts) {
    GoHome();
    // Without the hold-back a third of these showings would give the weapon.
    for (int showing = 0; showing < 10; ++showing) {
        MainController::UpdateKeyTreasure(3);
        Open(PopupType::Treasure);
        OpenChests(1, 3);
        Play("tap treasure/close\nuntil hidden treasure");
    }
    EXPECT_EQ(StoredList("unlock-weapons"), std::vector{1});
    EXPECT_EQ(StoredInt("key-quantity"), 0);
}

TEST_F(Rewards, TheSpecialOfferGivesItsCoinsOnceAndSellsHeartsOnlyForTheirPrice) {
    GoHome();
    Open(PopupType::Shop);
    Play("shot shop.png\ntap item-heart/button\ntap item-coins/button\nvideo\ntap item-coins/button\nwait 6");
    EXPECT_EQ(StoredInt("user-coin"), std::stoi(Text("item-coins/name")));

    MainController::UpdateCoin(std::stoi(Text("item-heart/button/text")) - MainModel::totalCoin);
    DoubleTap("item-heart/button");
    EXPECT_EQ(StoredInt("user-coin"), 0);
    EXPECT_EQ(StoredInt("user-heart"), 4);

    Open(PopupType::WatchAds);
    Play("shot watch-ads.png\ntap button-watch\nvideo\nuntil hidden watch-ads\ntap shop/close");
    EXPECT_EQ(StoredInt("user-coin"), 500);
}

TEST_F(Rewards, TheSpecialOffersSkinIsTheOneShownAndIsGivenOnceForAWatchedVideo) {
    GoHome();
    Open(PopupType::Shop);
    const auto& button = m_session.Find("item-skin/button")->Require<Button>();
    const auto shownSkin = [this] { return m_session.Find("item-skin")->Child<Image>("icon").sprite->name; };
    const std::string offered = shownSkin();
    Play("tap item-skin/button\nwait 1\ntap advert-video/close\nwait 0.5");
    EXPECT_EQ(StoredList("unlock-skins"), std::vector{1}) << "a video cut short gives nothing";
    EXPECT_TRUE(button.interactable);

    Play("tap item-skin/button\nvideo");
    ASSERT_EQ(StoredList("unlock-skins").size(), 2U);
    EXPECT_EQ(offered, fmt::format("avatars/avatar-{}.png", StoredList("unlock-skins").back()));
    EXPECT_FALSE(button.interactable);

    Play("tap shop/close\nuntil shown button-play");
    Open(PopupType::Shop);
    EXPECT_NE(shownSkin(), offered);
    Play("tap item-skin/button\nwait 1");
    EXPECT_FALSE(m_session.IsShown("advert-video")) << "taken once, it stays taken while the home screen lasts";
}

TEST_F(Rewards, OnlyFourStarsOrMoreLeadToTheStorePage) {
    GoHome();
    std::vector<std::string> opened;
    m_session.Machine().platform = Platform::Android;
    m_session.Machine().openUrlEvent.Add(m_session.Find("rate-us"),
                                         [&](const std::string& url) { opened.push_back(url); });

    Open(PopupType::RateUs);
    Play("tap star-5\ntap star-3\nshot rate.png\nuntil shown button-play");
    Open(PopupType::RateUs);
    Play("tap star-1\ntap star-4\nwait 1\nshot rate-thanks.png\ntap rate-us/button-ok\nuntil shown button-play");
    EXPECT_EQ(opened, std::vector{"market://details?id=" + m_session.Machine().identifier});
}

}  // namespace
}  // namespace stone
