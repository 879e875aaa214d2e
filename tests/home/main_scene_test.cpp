/*
 * Plays through the home scene as a user would: returning from won and lost levels, collecting
 * rewards, opening popups, watching countdowns and losing the connection. Scripts passed to Play
 * tap, wait and move the clock, while direct calls to MainController and MainModel set up what a
 * script does not reach. Results are read from the labels on screen and from the stored values,
 * which may differ while a reward is still on its way. Config and save values are mostly set
 * before the visit or return that reads them. Tests about popup requests remove the popups from
 * the scene and close them by calling ShowMainUI themselves.
 */
#include <gmock/gmock.h>

#include "core/main_controller.h"
#include "core/remote_config.h"
#include "engine/animation/figure.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text_input.h"
#include "level/game_controller.h"
#include "level/level_config.h"
#include "support/home_test.h"

namespace stone {

namespace {

using testing::ElementsAre;
using enum PopupType;

// Adds a recorder for popup requests and short forms for what the tests read most.
class Home : public HomeTest {
protected:
    /// From the next visit on the test stands in for the popup manager.
    void RecordRequests() {
        // Runs at every change of scene, so each new visit loses its popups before they can
        // answer. A request is then only noted, and nothing closes it until the test calls
        // ShowMainUI.
        World::Get().sceneChangedEvent.Add(&listener, [this] { DestroyNow(m_session.Find("canvas/popups")); });
        MainController::openPopupEvent.Add(&listener, [this](PopupType type) { requests.push_back(type); });
    }
    bool IsShown(std::string_view path) const { return m_session.IsShown(path); }
    std::string Coins() const { return Text("top-bar/coins/text"); }

    Trackable listener;
    // In the order of arrival, with repeats kept, so ElementsAre also fails when a popup is
    // requested twice.
    std::vector<PopupType> requests;
};

// Each of the 27 coins picked up is worth 5, so the total goes from 100 to 235 and, doubled, to
// 370. The counter still shows 100 on arrival because it follows the rain.
TEST_F(Home, AWinRainsItsCoinsDoublesThemOnceAndLeadsToTheNextLevel) {
    Play("set user-coin 100");
    GoHome();
    LevelConfig::instance->UpdateSortDefault({"sample", "sample", "sample", "sample", "boss-1"});
    ComeBackFrom(2, true, 27);  // 135 coins do not share out evenly among 20 pieces
    EXPECT_EQ(Text("text-level"), "Level 2");
    EXPECT_EQ(Coins(), "100");
    EXPECT_FALSE(IsShown("button-play"));
    Play("wait 0.6\nshot opening.png\nwait 1.6\nshot firework.png\nwait 1.4\nshot rain.png\nwait 6");
    EXPECT_EQ(Coins(), "235");
    EXPECT_TRUE(IsShown("button-x2-reward/hand"));
    EXPECT_TRUE(IsShown("text-nothanks"));

    Play("tap button-x2-reward");
    // The button is dead right after the first tap, which keeps the reward from being doubled
    // twice.
    EXPECT_FALSE(m_session.CanTap("button-x2-reward"));
    Play("wait 1.3\nshot doubled.png\nwait 3");
    EXPECT_EQ(Coins(), "370");
    EXPECT_EQ(StoredInt("user-coin"), 370);
    // The second tap on the play button must not start or skip anything: winning level 2 leads to
    // level 3 and no further.
    Play("tap button-play\ntap button-play\nuntil scene Level\nuntil control");
    EXPECT_EQ(MainModel::mapLevel, 3);
}

TEST_F(Home, PlayOpensALevelForASaveFarPastTheList) {
    Play("set map-level 40000");
    GoHome();
    Play("tap button-play\nuntil scene Level\nuntil control");
    // The level number is far beyond the list, so the name only has to be one that the list holds.
    EXPECT_THAT(LevelConfig::instance->levels, testing::Contains(MainModel::mapLevelName));
}

TEST_F(Home, TheLevelsCoinsAreSavedBeforeTheyRainAndKeptWhenTheRainIsLeftAtOnce) {
    GoHome();
    ComeBackFrom(2, true, 20);
    // 20 coins at 5 each are stored before any of them has landed. Leaving during the rain must
    // neither lose them nor add them a second time, so the later check expects the same 100.
    EXPECT_EQ(StoredInt("user-coin"), 100);
    Play("until shown text-nothanks\ntap text-nothanks\nuntil scene Level");
    EXPECT_EQ(StoredInt("user-coin"), 100);
}

// Level 10 is made due for several popups at once, so that only their order decides what the
// player sees first.
TEST_F(Home, ThePopupsOfALevelAreRequestedInOrder) {
    Play("set key-quantity 3");
    GoHome();
    RemoteConfig::unlockWeapons = {{10, 3}};
    RemoteConfig::levelShowLuckySpin = 10;
    RemoteConfig::levelsSpecialShop = {"10"};
    // Set after the first visit, so it is the return from level 10 that finds the daily reward
    // due.
    MainModel::dailyRewardTime = 0;
    RecordRequests();
    ComeBackFrom(10, true, 4);
    // These three have been requested by the time ComeBackFrom returns. The other three follow
    // within the next 3 seconds, and the list then still begins with the same three.
    EXPECT_THAT(requests, ElementsAre(UnlockSkin, Treasure, DailyReward));
    Play("wait 3");
    EXPECT_THAT(requests, ElementsAre(UnlockSkin, Treasure, DailyReward, RateUs, LuckySpin, Shop));
}

TEST_F(Home, LaterWinsAreDoubledByAVideoOnceThePopupsHaveClosed) {
    GoHome();
    // Called after GoHome, so it takes hold with the scene change that ComeBackFrom brings.
    RecordRequests();
    ComeBackFrom(10, true, 4);
    Play("wait 2.1");
    EXPECT_FALSE(IsShown("button-x2-reward-ads")) << "the rating is due";
    Play("wait 1");
    EXPECT_THAT(requests, ElementsAre(RateUs));
    // Stands in for the player closing the rating popup, which is what lets the celebration go on.
    MainController::ShowMainUI();
    Play("wait 6\nshot won.png\ntap button-x2-reward-ads");
    // The win's 4 coins make 20. Tapping the button alone adds nothing; only the video that
    // follows doubles them to 40.
    EXPECT_EQ(StoredInt("user-coin"), 20);
    Play("video\nwait 4");
    EXPECT_EQ(Coins(), "40");

    // Returning to the main screen once more must not offer the doubling again.
    MainController::ShowMainUI();
    EXPECT_FALSE(IsShown("button-x2-reward-ads")) << "a win is celebrated once";
}

TEST_F(Home, ALostLevelCanBeSkippedUnlessItIsBeingRetried) {
    GoHome();
    ComeBackFrom(3, false);
    EXPECT_EQ(Text("text-level"), "Level 3");
    // Retry is tapped first, so the skip that follows it must be ignored and the level stays 3.
    Play("wait 2\nshot lost.png\ntap button-retry\ntap button-skip\nuntil scene Level");
    EXPECT_EQ(MainModel::GetMapLevel(), 3);

    GoHome();
    ComeBackFrom(3, false);
    // Here the skip is the only choice, and the video carries it out: the level moves on from 3 to
    // 4.
    Play("wait 2\ntap button-skip\nvideo\nuntil scene Level");
    EXPECT_EQ(MainModel::GetMapLevel(), 4);
}

TEST_F(Home, AChallengeRunEndsInItsOwnPopupAndNoCampaignResult) {
    GoHome();
    RecordRequests();
    for (const bool won : {true, false}) {
        // Drops what the previous round recorded, as each round has to request exactly one popup.
        requests.clear();
        // Set in each round before the return, because the mode decides which kind of result the
        // home screen shows.
        MainModel::modePlaying = ModeType::Challenge;
        ComeBackFrom(5, won, 8);
        Play("wait 3");
        EXPECT_THAT(requests, ElementsAre(ResultChallenge));
        MainController::ShowMainUI();
        EXPECT_TRUE(IsShown("button-play"));
        EXPECT_FALSE(IsShown("main-panel/complete") || IsShown("main-panel/fail"));
    }
}

TEST_F(Home, TheStripKeepsItsOrderWhereTheLevelListWraps) {
    GoHome();
    // A list of only five names brings the strip to the place where the list starts over as soon
    // as level 4 is won.
    LevelConfig::instance->UpdateSortDefault({"a", "b", "boss-1", "c", "d"});
    ComeBackFrom(4, true);
    std::vector<std::string> nodes;
    for (const Object* node : m_session.Find("level/path/nodes")->Children()) {
        // Nodes that are switched off are spare ones and do not belong to the strip. The
        // background's sprite tells the state of a node.
        if (node->IsActiveSelf()) nodes.push_back(node->Child<Image>("bg").sprite->name);
    }
    EXPECT_THAT(nodes, ElementsAre("hud/node-done", "hud/node-done", "hud/node-current", "hud/node-ahead"));
}

TEST_F(Home, PlayCanBePressedWhileTheCircleIsStillOpening) {
    // The tap comes one second after the scene has appeared. The mask must still be on screen
    // afterwards, and the level has to open all the same.
    Play("launch\nuntil scene Main\nwait 1\ntap button-play\nwait 1.2");
    EXPECT_TRUE(IsShown("transition/mask"));
    Play("until scene Level");
}

TEST_F(Home, CountersEndOnTheSavedTotalsWhenRewardsAndPurchasesOverlap) {
    GoHome();
    MainController::BonusCoin(503);
    MainController::BonusHeart(3);
    // Waits just long enough for the rewards to be under way, so that the purchase and the second
    // reward fall in the middle of the first count.
    Play("wait 1.2\nshot rewards.png");
    MainController::UpdateCoin(-200);
    MainController::BonusCoin(7);
    Play("wait 4\ntap button-heart-ads\nvideo\nwait 2");
    // 503 - 200 + 7 = 310. A counter that ran on to a total fixed when its reward began would end
    // elsewhere.
    EXPECT_EQ(Coins(), "310");
    EXPECT_EQ(Text("top-bar/hearts/text"), "7");
    EXPECT_FALSE(IsShown("notices/coins") || IsShown("notices/hearts"));
    // Every flying piece has to be gone once the counters have settled.
    EXPECT_EQ(m_session.Find("reward-effects/flights")->ChildCount(), 0);
}

TEST_F(Home, TheChestCountsOnWhileTheGameIsClosedAndStartsOverWhenClaimed) {
    // Moves the clock, starts the game anew and reads the chest's label, so the time passes while
    // no game is running.
    const auto relaunchAfter = [this](const std::string& seconds) {
        Play("clock " + seconds + "\nlaunch\nuntil scene Main\nwait 0.1");
        return Text("button-chest/text");
    };
    EXPECT_EQ(relaunchAfter("0"), "05:00");
    // The countdown lasts 300 seconds, so 180 are left after 120. With the clock a day back the
    // wait starts over, instead of growing by that day.
    EXPECT_EQ(relaunchAfter("120"), "03:00");
    EXPECT_EQ(relaunchAfter("-86400"), "05:00") << "a clock that was set back";
    EXPECT_EQ(relaunchAfter("300"), "CHEST");
    EXPECT_TRUE(IsShown("button-chest/noti"));
    MainController::ClaimChestReward(1);
    EXPECT_EQ(Text("button-chest/text"), "05:00");
    EXPECT_FALSE(IsShown("button-chest/noti"));
}

TEST_F(Home, TheCountdownsFollowTheCalendarWhileTheScreenStaysOpen) {
    GoHome();
    MainController::UpdateSpin(-1);
    Play("clock 100\nwait 1.1");  // The chest started 6 s before the spin.
    // 300 - 106 - 1.1 leaves 192.9 seconds, shown rounded up as 193, or 03:13. For the spin 43200
    // - 101.1 gives 43099, or 11:58:19.
    EXPECT_EQ(Text("button-chest/text"), "03:13");
    EXPECT_EQ(Text("button-lucky-spin/text"), "11:58:19");

    // The computer slept, and the chest is opened at once on waking.
    Play("clock 300\ntap button-chest");
    // The popup is opened before a full second has passed on screen, so it has to look at the
    // clock itself and not at a countdown that has yet to tick.
    EXPECT_FALSE(IsShown("chest/time"));
    EXPECT_EQ(Text("button-chest/text"), "CHEST");
    Play("wait 3.5\nshot chest-after-sleep.png\ntap chest/button-claim\nwait 0.5");
    EXPECT_EQ(Text("button-chest/text"), "05:00");

    // Time passes in the background, and the labels must be right as soon as the game returns,
    // with no wait in between. Twelve hours end both countdowns and grant one spin.
    m_session.Machine().SetInBackground(true);
    Play("clock 43200");
    m_session.Machine().SetInBackground(false);
    EXPECT_EQ(Text("button-lucky-spin/text"), "LUCKY");
    EXPECT_EQ(StoredInt("spin-quantity"), 1);
    EXPECT_EQ(Text("button-chest/text"), "CHEST");
}

TEST_F(Home, OneSpinCountdownRunsAndGrantsOneSpin) {
    Play("set lucky-spin-countdown-time \"3\"");
    GoHome();
    // Three calls in a row must share one countdown. If each had started its own, more than one
    // spin would be stored when they run out.
    for (int i = 0; i < 3; ++i) MainController::UpdateSpin(-1);
    EXPECT_EQ(Text("button-lucky-spin/text"), "00:00:03");
    EXPECT_FALSE(IsShown("button-lucky-spin/noti"));
    Play("wait 4");
    EXPECT_EQ(StoredInt("spin-quantity"), 1);
    EXPECT_EQ(Text("button-lucky-spin/text"), "LUCKY");
    EXPECT_TRUE(IsShown("button-lucky-spin/noti"));

    GoHome();
    MainController::UpdateSpin(-1);
    // The short countdown served the first visit only, and a new one takes the full twelve hours.
    EXPECT_EQ(Text("button-lucky-spin/text"), "12:00:00");
}

TEST_F(Home, TheOtherLayoutHasItsOwnDotsAndGoingOfflineStopsTheScreen) {
    Play("remote SHOW_ALTERNATIVE_BTN_PLACEMENT true\nset map-level 4\nset user-coin 2000");
    GoHome();
    EXPECT_FALSE(IsShown("default-btn-placement"));
    EXPECT_TRUE(IsShown("remote-btn-placement/button-skin/noti"));
    EXPECT_TRUE(IsShown("button-challenge/hand"));
    MainController::ShowNotice(GameConstant::MESSAGE_NO_ADS);
    Play("wait 1\nshot other-layout.png\nwait 3");

    m_session.Machine().reachable = false;
    Play("until shown no-internet\nwait 0.5\nshot offline.png");
    // A time scale of 0 holds the scene still, and it must return to 1 when the connection does.
    EXPECT_EQ(Time::Scale(), 0);
    MainController::ShowNotice(GameConstant::MESSAGE_NO_ADS);
    Play("wait 1.5");
    // The notice was requested while the screen was stopped. It is neither shown nor dropped, but
    // appears after the connection is back.
    EXPECT_FALSE(IsShown("notice-banner")) << "the notice waits with the screen";
    m_session.Machine().reachable = true;
    Play("until hidden no-internet");
    EXPECT_EQ(Time::Scale(), 1);
    Play("until shown notice-banner\nuntil hidden notice-banner");
}

TEST_F(Home, TheHeroHoldsThePagedWeaponAndShowsOffNowAndThen) {
    GoHome();
    const Figure& hero = m_session.Find("room/hero")->Require<Figure>();
    MainController::TryWeaponUI(4);
    EXPECT_THAT(hero.Skins(), ElementsAre("31", "gun_4"));
    // Waits for the idle animation, then for another one, then for idle again, so the hero must
    // both start to show off and come back from it.
    for (const bool idle : {true, false, true}) {
        m_session.Until([&] { return (hero.Playing().Name() == "idle") == idle; }, "the next animation", 6);
    }
}

TEST_F(Home, TheDeveloperShortcutsAreOpenOnlyWithTheDevelopersOption) {
    // Holds the key for a moment so that a frame sees it pressed, then releases it, so that the
    // next press counts as a new one.
    const auto pressB = [this] {
        Input::Get().SetKey(Key::B, true);
        Play("wait 0.1");
        Input::Get().SetKey(Key::B, false);
        Play("wait 1");
    };
    // The round without the option comes first, before the other one has granted the three keys
    // that are checked at the end.
    for (const bool developer : {false, true}) {
        // Set before going home, so that the scene starts with the option already decided.
        m_session.Machine().developer = developer;
        GoHome();
        EXPECT_EQ(m_session.CanTap("cheat-taps/left"), developer);
        EXPECT_EQ(m_session.CanTap("cheat-taps/right"), developer);
        pressB();
        EXPECT_EQ(IsShown("treasure/chest-1"), developer);
        EXPECT_EQ(MainModel::keyQuantity, developer ? 3 : 0);
    }
}

TEST_F(Home, TheDeveloperPopupJumpsToALevelButNotToANegativeOne) {
    m_session.Machine().developer = true;
    GoHome();
    Play("tap cheat-taps/left\ntap cheat-taps/center\ntap cheat-taps/right\nshot developer.png");
    for (const char* level : {"-1", "twelve", "12"}) {
        // Checked before each entry, so the second and third rounds prove that \"-1\" and
        // \"twelve\" changed nothing. The jump to 12 is checked after the loop.
        EXPECT_EQ(MainModel::GetMapLevel(), 0);
        m_session.Find("cheat/panel/level")->Require<TextInput>().text = level;
        Play("tap cheat/button-ok\nwait 0.1");
    }
    EXPECT_EQ(Text("text-level"), "Level 12");
}

}  // namespace

}  // namespace stone
