/*
 * Plays the game's reward popups in full sessions and checks that the player is paid what the
 * popup shows, once, or more after a video. Where a prize is drawn at random or comes from a
 * table, the expected amount is read from the label and picture on screen and compared with the
 * change in the saved totals. Buttons are often tapped twice in a row, so a claim that pays for
 * both taps fails. A new game starts with 3 hearts and weapon 1, which the sums take into account.
 */
#include <algorithm>
#include <set>
#include <sstream>

#include "core/game_utils.h"
#include "core/main_controller.h"
#include "engine/animation/figure.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/home_test.h"

namespace stone {
namespace {

// In seconds, the unit of the clock step.
constexpr int kDay = 24 * 60 * 60;

class Rewards : public HomeTest {
protected:
    // Saved before any launch; level 5 is far enough for the daily calendar to open by itself,
    // which ComeBackAfter relies on.
    Rewards() { Play("set map-level 5"); }

    // Reads the live model, not the save file, so it reflects a claim without a new launch.
    static bool Owns(int weapon) { return std::ranges::count(MainModel::unlockWeapons, weapon) > 0; }

    /// Launches that many days later, when the calendar opens by itself.
    void ComeBackAfter(int days) {
        // The clock moves on from where it stands, so repeated calls add up. It has to move before
        // GoHome, because the calendar opens on the way to the home screen.
        Play("clock " + std::to_string(days * kDay));
        GoHome();
    }

    void Open(PopupType type) {
        // Opens the popup without its button, so it also works for popups that the home screen
        // would not offer at that moment.
        MainController::OpenPopup(type);
        Play("wait 0.6");
    }

    // Both ends are included. A chest tapped without a key left stays shut, so a range may reach
    // past the keys on purpose.
    void OpenChests(int first, int last) {
        for (int chest = first; chest <= last; ++chest) DoubleTap("treasure/chest-" + std::to_string(chest));
    }
};

TEST_F(Rewards, TheFirstWeekGivesSevenWeaponsAndTheEighthDayCoinsAndHearts) {
    // The weapons of days one to seven, in the order in which they must come. Each must be new on
    // its day, so a repeated or skipped day fails before the claim.
    for (const int weapon : {5, 8, 15, 10, 14, 26, 28}) {
        // The fourth claim comes after three days instead of one and must still give the fourth
        // weapon.
        ComeBackAfter(weapon == 10 ? 3 : 1);  // Missed days cost nothing.
        if (weapon == 15) Play("shot daily-first.png");
        EXPECT_FALSE(Owns(weapon));
        EXPECT_FALSE(m_session.IsShown("button-claim-x2"));
        DoubleTap("button-claim-weapon");
        Play("wait 1");
        EXPECT_TRUE(Owns(weapon));
        // The close button must be up after every claim but the seventh.
        EXPECT_EQ(m_session.IsShown("daily-reward/close"), weapon != 28);
    }
    EXPECT_EQ(StoredInt("user-coin"), 0);

    ComeBackAfter(1);
    Play("shot daily-later.png");
    DoubleTap("daily-reward/button-claim");
    // Launching again before the sums are read proves that the payout was saved and that a new
    // start does not repeat it.
    Play("wait 2\nuntil shown button-play\nlaunch\nuntil scene Main\nwait 2");
    EXPECT_EQ(StoredInt("user-coin"), 1000);
    // The 3 hearts of a new game plus 1 from the eighth day.
    EXPECT_EQ(StoredInt("user-heart"), 4);
    EXPECT_TRUE(Owns(5) && Owns(28));
    Play("tap button-daily-reward\nwait 3.5");
    EXPECT_FALSE(m_session.IsShown("daily-reward/button-claim"));
    // The eighth day is the first cell of the next table, so the check mark belongs on day 1
    // again.
    EXPECT_TRUE(m_session.IsShown("day-1/check"));
}

TEST_F(Rewards, AVideoDoublesTheStandardSeventhDayWhoseHeartsAreSavedWithItsCoinsAndFlyInAfterThePopup) {
    // A stored count of 5 makes the next day's reward the seventh; the claim then raises the count
    // to 6.
    Play("remote SHOW_ALTERNATIVE_DAILY_REWARD false\nset daily-rewards-count 5");
    ComeBackAfter(1);
    Play("shot daily-standard.png\ntap button-claim-x2\nvideo\nwait 0.1");
    EXPECT_EQ(StoredInt("daily-rewards-count"), 6);
    // Twice the day's 10,000 coins, and below it 3 hearts plus twice 10. Only 0.1 seconds have
    // passed since the video, so the whole payout must be saved before anything flies on screen.
    EXPECT_EQ(StoredInt("user-coin"), 20000);
    EXPECT_EQ(StoredInt("user-heart"), 23);
    Play("wait 0.5\ntap daily-reward/close");
    // The top bar still shows the old 3 although 23 are saved; it catches up only after the popup
    // has closed and the hearts have flown in.
    EXPECT_EQ(Text("top-bar/hearts/text"), "3");
    Play("wait 5");
    EXPECT_EQ(Text("top-bar/hearts/text"), "23");
}

TEST_F(Rewards, EachKindOfDayPaysWhatItsCellShowsOnceOrTwiceOver) {
    enum Claim { Plain, Video, Weapon };
    const struct {
        const char* kind;
        const char* table;  ///< "standard", "first-week" or "later"
        int day;
        Claim claim;
    } rows[] = {{"coins with a firework", "standard", 1, Video},
                {"coins", "standard", 4, Plain},
                {"hearts", "standard", 3, Video},
                {"coins and hearts", "standard", 7, Plain},
                {"coins and hearts", "later", 4, Video},
                {"a weapon", "standard", 2, Weapon},
                {"a weapon", "first-week", 3, Weapon}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.kind << ", " << row.table << " day " << row.day);
        // The steps that follow must be in place before a launch, so the running session has to
        // end first.
        m_session.Quit();
        // As a string_view the name is compared by its characters; comparing the plain pointers
        // with the literals would compare addresses.
        const std::string_view table = row.table;
        // The stored count lags the day by two: day 1 needs -1 and day 7 needs 5, after which one
        // day's wait makes that day due.
        Play(
            fmt::format("remote SHOW_ALTERNATIVE_DAILY_REWARD {}\nset daily-rewards-first7day {}\nset "
                        "daily-rewards-count {}",
                        table != "standard", table == "first-week" ? 1 : 0, row.day - 2));
        ComeBackAfter(1);
        const Object& icon = m_session.Find(fmt::format("day-{}", row.day))->Child(table);
        // The cell has a child for each table, so the active one proves that the intended table is
        // in use before its text is trusted.
        ASSERT_TRUE(icon.IsActive());
        // "1,000 coins", "10 hearts", both on two lines, or a weapon's name under its picture.
        int coins = 0, hearts = 0;
        // "1,000 coins" loses its comma and becomes "1000 coins", of which stoi reads the leading
        // 1000. A weapon's name matches no ending and leaves both amounts at 0.
        std::istringstream shown(icon.Child<Label>("text-description").text);
        for (std::string line; std::getline(shown, line);) {
            std::erase(line, ',');
            if (line.ends_with(" coins")) coins = std::stoi(line);
            if (line.ends_with(" heart") || line.ends_with(" hearts")) hearts = std::stoi(line);
        }
        const std::string picture = icon.Require<Image>().sprite ? icon.Require<Image>().sprite->name : "";

        const int ratio = row.claim == Video ? 2 : 1;
        // Taken just before the claim, because only the difference counts and not what the save
        // already held.
        const int coinsBefore = StoredInt("user-coin"), heartsBefore = StoredInt("user-heart");
        Play(row.claim == Video   ? "tap button-claim-x2\nvideo"
             : row.claim == Plain ? "wait 3.1\ntap daily-reward/button-claim"
                                  : "tap button-claim-weapon");
        Play("wait 2");
        // For a weapon both amounts are 0, so these two lines also check that no coins or hearts
        // come with it.
        EXPECT_EQ(StoredInt("user-coin") - coinsBefore, ratio * coins);
        EXPECT_EQ(StoredInt("user-heart") - heartsBefore, ratio * hearts);
        if (row.claim == Weapon) {
            const std::string owned = m_session.Stored().GetString("unlock-weapons");
            // The newest weapon is the last in the list: "1,5" gives "5". Without a comma, rfind
            // returns npos, and adding 1 wraps to 0, which takes the whole string.
            const std::string weapon = owned.substr(owned.rfind(',') + 1);
            EXPECT_EQ(picture, "weapons/weapon-" + weapon + ".png");
            EXPECT_EQ(icon.Child<Label>("text-description").text,
                      MainModel::storeConfig.GetWeapon(std::stoi(weapon))->name);
        } else {
            // Without this, a label that could not be read would give 0 and match a claim that
            // paid nothing.
            EXPECT_GT(coins + hearts, 0);
        }
    }
}

TEST_F(Rewards, EveryStopOfTheWheelPaysTheSliceUnderTheArrowAsShownAndAVideoPaysItAgain) {
    struct Prize {
        int coins, hearts;
        const char* icon;  ///< Of the result
        std::string text;  ///< Under it
    };
    // Keyed by the text on the slice. A text missing here makes the lookup throw, so a changed
    // slice cannot go unnoticed.
    const std::map<std::string, Prize> worth{{"100", {100, 0, "icon-coin", "+100 COINS"}},
                                             {"200", {200, 0, "icon-coin", "+200 COINS"}},
                                             {"500", {500, 0, "icon-coin", "+500 COINS"}},
                                             {"+1", {0, 1, "icon-heart", "+1 HEART"}},
                                             {"+2", {0, 2, "icon-heart", "+2 HEARTS"}},
                                             {"500+2", {500, 2, "icon-coin-heart", "+500 COINS\n+2 HEARTS"}},
                                             {"GUN", {0, 0, "skin", ""}}};
    // As many spins as the loop may use, so the wheel never has to fall back on a video.
    Play("set spin-quantity 100");
    GoHome();
    Play("tap button-lucky-spin\nwait 1\nshot wheel.png");
    const auto paid = [this] { return std::pair(StoredInt("user-coin"), StoredInt("user-heart")); };
    std::set<std::string> met;
    // Runs until every slice has come up at least once. Stops are random, so the limit of 100
    // turns a slice that never comes into a failure instead of an endless loop.
    for (int spin = 0; met.size() < 10; ++spin) {
        ASSERT_LT(spin, 100) << "after 100 spins the wheel has stopped on only " << met.size() << " of its 10 slices";
        const auto [coins, hearts] = paid();
        const int spins = MainModel::spinQuatity;
        DoubleTap("button-spin");
        Play("wait 9");

        const auto slices = m_session.Find("machine/wheel")->Children();
        // The slices turn with the wheel, so the highest one is the one that stopped at the top,
        // under the arrow.
        const Object& top = *std::ranges::max(slices, {}, [](const Object* slice) { return slice->Position().y; });
        // The wheel must stop with a slice centred under the arrow, not on the border between two.
        EXPECT_NEAR(top.Position().x, m_session.Find("machine/arrow")->Position().x, 0.02f);
        const std::string seen = top.Child<Label>("text").text;
        const Prize& prize = worth.at(seen);
        SCOPED_TRACE(seen);
        // The double tap may start only one spin: one prize is paid here, and the spin count below
        // drops by exactly one.
        EXPECT_EQ(paid(), std::pair(coins + prize.coins, hearts + prize.hearts));
        for (const char* icon : {"icon-coin", "icon-heart", "icon-coin-heart", "skin"}) {
            EXPECT_EQ(m_session.IsShown(std::string("result/") + icon), icon == std::string_view(prize.icon)) << icon;
        }
        EXPECT_EQ(Text("result/text-result"), prize.text);
        EXPECT_EQ(StoredInt("spin-quantity"), spins - 1);
        EXPECT_EQ(Text("lucky-spin/coins/text"), GameUtils::CoinToString(StoredInt("user-coin")));
        EXPECT_EQ(Text("lucky-spin/hearts/text"), std::to_string(StoredInt("user-heart")));
        // Counted by object name, because the ten slices share only seven different texts.
        met.insert(top.Name());
        if (seen == "GUN") {
            // A weapon is added to the owned ones even when it is owned already.
            const std::string owned = m_session.Stored().GetString("unlock-weapons");
            const std::string& picture = m_session.Find("skin/icon-skin")->Require<Image>().sprite->name;
            EXPECT_EQ(picture, "weapons/weapon-" + owned.substr(owned.rfind(',') + 1) + ".png");
            // A weapon cannot be doubled, so this slice is left by its own button.
            EXPECT_FALSE(m_session.IsShown("lucky-spin/button-x2"));
            Play("shot wheel-gun.png\ntap button-got\nwait 0.4");
        } else {
            Play("tap lucky-spin/button-x2\nvideo\nwait 0.4");
            // Measured from the totals before the spin: the prize itself plus the same again for
            // the video.
            EXPECT_EQ(paid(), std::pair(coins + 2 * prize.coins, hearts + 2 * prize.hearts));
        }
    }
    // By now every slice has come up, the weapon's among them, so the list must have grown beyond
    // the first weapon.
    EXPECT_GT(StoredList("unlock-weapons").size(), 1u);
}

TEST_F(Rewards, WithNoSpinLeftAVideoTurnsTheWheelAndAnotherRepeatsThePrize) {
    Play("set spin-quantity 0");
    GoHome();
    Play("tap button-lucky-spin\nwait 1\ntap button-spin-ads\nvideo\nwait 7\nshot wheel-result.png");
    // Any prize may come up, so the amounts are taken from the totals; the 3 starting hearts are
    // not part of it.
    const int coins = MainModel::totalCoin, hearts = MainModel::totalHeart - 3;
    // Doubling nothing would satisfy the checks below, so the spin must have paid coins or hearts.
    ASSERT_GT(coins + hearts, 0);
    Play(
        "tap lucky-spin/button-x2\nvideo\nwait 0.5\ntap lucky-spin/close\ntap button-spin-ads\nuntil shown "
        "button-play");
    // Exactly twice the prize also shows that the spin button, tapped after the popup was closed,
    // started no further spin.
    EXPECT_EQ(StoredInt("user-coin"), 2 * coins);
    EXPECT_EQ(StoredInt("user-heart"), 3 + 2 * hearts);
    EXPECT_EQ(StoredInt("spin-quantity"), 0);
    Play("tap button-lucky-spin\nwait 1\nshot wheel-again.png\ntap lucky-spin/close\nuntil shown button-play");
}

TEST_F(Rewards, TheFreeChestPaysWhatItShowsOnceForEachCountdownOrThriceAfterAVideo) {
    Play("remote CHEST_REWARD 700");
    GoHome();
    Play("tap button-chest\nwait 3.5\nshot chest-waiting.png");
    // The countdown has only just begun, so neither way of claiming may be offered.
    EXPECT_FALSE(m_session.IsShown("chest/button-x3") || m_session.IsShown("chest/button-claim"));

    // One second more than the chest's 300-second countdown.
    Play("clock 301");
    GoHome();
    Play("tap button-chest\nwait 1");
    // The popup has been open for one second, and the plain claim must still be held back; it is
    // there after 2.8 seconds more.
    EXPECT_FALSE(m_session.IsShown("chest/button-claim"));
    Play("wait 2.8\nshot chest.png");
    EXPECT_EQ(Text("chest/amount"), "+700");
    DoubleTap("chest/button-claim");
    EXPECT_EQ(StoredInt("user-coin"), 700);

    // The claim started a new countdown, which has to run out before the chest pays again.
    Play("clock 301");
    GoHome();
    Play("tap button-chest\nwait 3.5");
    EXPECT_EQ(Text("chest/amount"), "+700");
    // The plain claim is tapped after the tripled one and must add nothing: 700 + 3 × 700 = 2800.
    Play("tap button-x3\nvideo\ntap chest/button-claim");
    EXPECT_EQ(StoredInt("user-coin"), 700 + 3 * 700);
    GoHome();
    // Read again after coming home, where the total must be neither lost nor paid a second time.
    EXPECT_EQ(StoredInt("user-coin"), 700 + 3 * 700);
    Play("tap button-chest\nwait 0.5\ntap chest/close");
}

TEST_F(Rewards, TheTreasureHoldsItsWeaponBackAndLetsGoWhenKeysAreLeftOver) {
    // Four keys for nine chests, with the weapon held back to the ninth. Each of the two videos
    // adds three keys, so 4 + 3 + 3 = 10, one more than is needed.
    Play("set key-quantity 4\nremote CHEST_HAVE_BEST_PRIZE 9");
    GoHome();
    ComeBackFrom(6, true);
    Play("until shown treasure/chest-1\nwait 2");
    // While keys are left the popup offers no way out.
    EXPECT_FALSE(m_session.IsShown("treasure/close"));
    OpenChests(1, 5);
    Play("wait 1.5\nshot treasure.png");
    // The fifth chest was tapped as well, but the four keys were spent, so its cover must still be
    // on.
    EXPECT_TRUE(m_session.IsShown("chest-5/cover"));
    Play("tap button-keys\nvideo");
    OpenChests(5, 7);
    Play("tap button-keys\nvideo");
    OpenChests(8, 8);
    // Eight chests are open and only the first weapon is owned.
    EXPECT_EQ(StoredList("unlock-weapons").size(), 1u);
    OpenChests(9, 9);
    Play("wait 2\nshot treasure-won.png");

    // Each chest pays what its picture and its text show.
    int shownCoins = 0, shownHearts = 0;
    for (int chest = 1; chest <= 8; ++chest) {
        const std::string gift = "chest-" + std::to_string(chest) + "/fx";
        const std::string picture = m_session.Find(gift + "/icon")->Require<Image>().sprite->name;
        const int amount = std::stoi(Text(gift + "/text"));
        SCOPED_TRACE(picture + " " + std::to_string(amount));
        // A coin pile may carry any amount; otherwise the single heart must stand for exactly 1
        // and the other picture for more.
        EXPECT_TRUE(picture == "rewards/coin-pile" || (picture == "rewards/heart") == (amount == 1));
        (picture == "rewards/coin-pile" ? shownCoins : shownHearts) += amount;
    }
    const std::string prize = m_session.Find("chest-9/fx/icon")->Require<Image>().sprite->name;
    // Takes the number between the dash and the dot and builds the skin name from it:
    // "weapons/weapon-24.png" gives "gun_24".
    const std::string gun = "gun_" + prize.substr(prize.find('-') + 1, prize.find('.') - prize.find('-') - 1);
    EXPECT_EQ(m_session.Find("best-prize/weapon")->Require<Figure>().Skins(), std::vector{gun}) << "the preview";
    EXPECT_EQ(StoredInt("key-quantity"), 1);
    Play("tap treasure/close\nwait 0.5");
    GoHome();
    // The tenth key is still saved while the popup is up, and is gone once the player has left it
    // and come home.
    EXPECT_EQ(StoredInt("key-quantity"), 0);
    EXPECT_EQ(StoredInt("user-coin"), shownCoins);
    EXPECT_EQ(StoredInt("user-heart"), 3 + shownHearts);
    // Exactly one premium weapon, so neither the preview nor a second chest has given another.
    EXPECT_EQ(std::ranges::count_if(MainModel::storeConfig.premium_weapons_id, Owns), 1);
    const std::string owned = m_session.Stored().GetString("unlock-weapons");
    EXPECT_EQ(prize, "weapons/weapon-" + owned.substr(owned.rfind(',') + 1) + ".png");
}

TEST_F(Rewards, TheFirstThreeChestsOfEveryShowingHoldOnlyCoinsAndHeartsAsShown) {
    GoHome();
    // Without the hold-back a third of these showings would give the weapon.
    // And each pays what its picture and its text show: coins, one heart, or more.
    struct Gift {
        bool coins;
        int fewest, most;
    };
    const std::map<std::string, Gift> worth{
        {"rewards/coin-pile", {true, 100, 500}}, {"rewards/heart", {false, 1, 1}}, {"rewards/hearts", {false, 2, 3}}};
    // Ten showings make a missing hold-back hard to overlook: if a third of them gave the weapon,
    // all ten would miss it only about once in 58 runs.
    for (int showing = 0; showing < 10; ++showing) {
        // Three keys for three chests; the count of 0 at the end shows that each showing used up
        // its own.
        MainController::UpdateKeyTreasure(3);
        Open(PopupType::Treasure);
        for (int chest = 1; chest <= 3; ++chest) {
            const int coins = StoredInt("user-coin"), hearts = StoredInt("user-heart");
            // Opened one at a time, so that the change in the totals belongs to this chest alone.
            OpenChests(chest, chest);
            Play("wait 1.5");
            const std::string gift = "chest-" + std::to_string(chest) + "/fx";
            const std::string picture = m_session.Find(gift + "/icon")->Require<Image>().sprite->name;
            const int amount = std::stoi(Text(gift + "/text"));
            SCOPED_TRACE(picture + " " + std::to_string(amount));
            const Gift& shown = worth.at(picture);
            EXPECT_TRUE(amount >= shown.fewest && amount <= shown.most);
            // Both totals are compared together, so a chest that pays hearts along with its coins
            // fails too.
            EXPECT_EQ(std::pair(StoredInt("user-coin") - coins, StoredInt("user-heart") - hearts),
                      shown.coins ? std::pair(amount, 0) : std::pair(0, amount));
        }
        // The popup must be fully gone before the next keys are given and it is opened again.
        Play("tap treasure/close\nuntil hidden treasure");
    }
    EXPECT_EQ(StoredList("unlock-weapons"), std::vector{1});
    EXPECT_EQ(StoredInt("key-quantity"), 0);
}

TEST_F(Rewards, TheSpecialOfferGivesItsCoinsOnceAndSellsHeartsOnlyForTheirPrice) {
    GoHome();
    Open(PopupType::Shop);
    // The heart is tapped first with no coins to pay for it, and the coins are tapped again after
    // they were given; neither tap may change anything.
    Play("shot shop.png\ntap item-heart/button\ntap item-coins/button\nvideo\ntap item-coins/button\nwait 6");
    EXPECT_EQ(StoredInt("user-coin"), std::stoi(Text("item-coins/name")));
    EXPECT_EQ(StoredInt("user-heart"), 3) << "the coins come alone";
    EXPECT_EQ(StoredList("unlock-skins"), std::vector{1});

    // Adds the difference between the price and the balance, which leaves exactly the price of one
    // heart. The double tap below can then buy one and finds nothing left for a second.
    MainController::UpdateCoin(std::stoi(Text("item-heart/button/text")) - MainModel::totalCoin);
    DoubleTap("item-heart/button");
    EXPECT_EQ(StoredInt("user-coin"), 0);
    EXPECT_EQ(StoredInt("user-heart"), 4);

    Open(PopupType::WatchAds);
    Play("shot watch-ads.png\ntap button-watch\nvideo\nuntil hidden watch-ads\ntap shop/close");
    // The balance was 0 after the purchase, so all 500 come from the video.
    EXPECT_EQ(StoredInt("user-coin"), 500);
}

TEST_F(Rewards, TheSpecialOffersSkinIsTheOneShownAndIsGivenOnceForAWatchedVideo) {
    GoHome();
    Open(PopupType::Shop);
    // The reference is used again after the video to read the button's new state, so the home
    // screen must not be reloaded in between.
    const auto& button = m_session.Find("item-skin/button")->Require<Button>();
    // Looks the picture up on each call, because the offer changes when the shop is opened again.
    const auto shownSkin = [this] { return m_session.Find("item-skin")->Child<Image>("icon").sprite->name; };
    const std::string offered = shownSkin();
    Play("tap item-skin/button\nwait 1\ntap advert-video/close\nwait 0.5");
    EXPECT_EQ(StoredList("unlock-skins"), std::vector{1}) << "a video cut short gives nothing";
    EXPECT_TRUE(button.interactable);

    Play("tap item-skin/button\nvideo");
    ASSERT_EQ(StoredList("unlock-skins").size(), 2U);
    // The last skin in the saved list is the newest, and its number must lead back to the picture
    // that was offered.
    EXPECT_EQ(offered, fmt::format("avatars/avatar-{}.png", StoredList("unlock-skins").back()));
    EXPECT_EQ(std::pair(StoredInt("user-coin"), StoredInt("user-heart")), std::pair(0, 3)) << "the skin comes alone";
    EXPECT_FALSE(button.interactable);

    Play("tap shop/close\nuntil shown button-play");
    Open(PopupType::Shop);
    // A new offer is drawn for the next showing, since the first skin is now owned.
    EXPECT_NE(shownSkin(), offered);
    Play("tap item-skin/button\nwait 1");
    EXPECT_FALSE(m_session.IsShown("advert-video")) << "taken once, it stays taken while the home screen lasts";
}

TEST_F(Rewards, OnlyFourStarsOrMoreLeadToTheStorePage) {
    GoHome();
    std::vector<std::string> opened;
    m_session.Machine().platform = Platform::Android;
    // Records each address the game asks the system to open. The list is captured by reference, so
    // it must outlive every step below.
    m_session.Machine().openUrlEvent.Add(m_session.Find("rate-us"),
                                         [&](const std::string& url) { opened.push_back(url); });

    Open(PopupType::RateUs);
    // The later tap counts: five stars changed to three must not open the page. In the second
    // round one star changed to four must.
    Play("tap star-5\ntap star-3\nshot rate.png\nuntil shown button-play");
    Open(PopupType::RateUs);
    Play("tap star-1\ntap star-4\nwait 1\nshot rate-thanks.png\ntap rate-us/button-ok\nuntil shown button-play");
    // Exactly one entry covers both rounds: none from the first and a single opening from the
    // second.
    EXPECT_EQ(opened, std::vector{"market://details?id=" + m_session.Machine().identifier});
}

}  // namespace
}  // namespace stone
