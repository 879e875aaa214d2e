/*
 * Drives the popup manager through MainController's static open and close calls, on a small object
 * tree built from text. Results are read from the tree itself: a popup counts as open while its
 * child of the root is active. Opening and closing take time, so most checks first move the clock
 * with RunFor, and the checks made without such a wait demand an effect at once.
 */
#include "home/popups/popup_manager.h"

#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/animation/clip_player.h"
#include "engine/base/time.h"
#include "support/engine_test.h"

namespace stone {

namespace {

using enum PopupType;

class Popups : public EngineTest {
protected:
    Popups() {
        // The clip lasts a full second, so it is still playing when the wheel test looks for it
        // just after the popup opens.
        Define("clips", "test-wheel: {LuckySpin_Open: {length: 1, panel.turn: 0 90}}");
        root = &Build(R"(
PopupManager: {m_store: store, m_dailyReward: daily, m_luckySpin: wheel, m_watchAds: ads, m_tryWeapon: try, m_cheat: cheat}
children:
  store: {active: false, children: {panel: {}}}
  daily: {active: false, children: {panel: {}}}
  wheel: {active: false, ClipPlayer: {clips: test-wheel}, children: {panel: {}}}
  ads: {active: false, children: {panel: {}}}
  try: {active: false, children: {panel: {}}}
  cheat: {active: false}
)");
        // Counts how often the manager asks for the main panel; the step table reads and clears
        // this count row by row.
        MainController::showMainUIEvent.Add(root, [this] { ++mainPanelReturns; });
    }

    /// From the bottom up.
    std::string Shown() const {
        // Names come in child order, which is the order of the tree text, not the order in which
        // popups were opened.
        std::string names;
        for (const Object* popup : root->Children()) {
            if (popup->IsActive()) names += (names.empty() ? "" : " ") + popup->Name();
        }
        return names;
    }

    Object* root;
    int mainPanelReturns = 0;
};

// Each row is one request, the popups up 0.3 seconds later, and the main panel returns since the
// row before. The daily reward waits behind the store, yet joins the wheel at once; the ads popup
// goes on top of the store, while a store requested during ads waits. A request for a type without
// an object leaves an open popup alone, but with nothing open it brings the main panel back.
TEST_F(Popups, RequestsTakeTurnsAndTheMainPanelComesBackWhenNothingIsOpen) {
    constexpr bool kOpen = true;
    constexpr bool kClose = false;
    const struct {
        bool open;
        PopupType type;
        const char* shown;
        int returns;
    } steps[] = {
        {kOpen, Store, "store", 0},       {kOpen, Treasure, "store", 0},  // has no object
        {kOpen, DailyReward, "store", 0}, {kOpen, WatchAds, "store ads", 0}, {kClose, WatchAds, "store", 0},
        {kClose, Store, "daily", 0},      {kClose, DailyReward, "", 1},      {kOpen, Treasure, "", 1},
        {kOpen, WatchAds, "ads", 0},      {kOpen, WatchAds, "ads", 0},       {kClose, WatchAds, "", 1},
        {kOpen, WatchAds, "ads", 0},      {kOpen, Store, "ads", 0},          {kClose, WatchAds, "store", 0},
        {kClose, Store, "", 1},           {kOpen, LuckySpin, "wheel", 0},    {kOpen, DailyReward, "wheel daily", 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        (step.open ? MainController::OpenPopup : MainController::ClosePopup)(step.type);
        // Long enough for one panel to shrink away and the next in the queue to open.
        RunFor(0.3f);
        EXPECT_EQ(Shown(), step.shown);
        // The exchange zeroes the counter, so a return is charged only to the row that caused it.
        EXPECT_EQ(std::exchange(mainPanelReturns, 0), step.returns);
    }
}

TEST_F(Popups, AQueuedWheelWaitsForTheShrinkingPanelAndPlaysItsClip) {
    MainController::OpenPopup(Store);
    RunFor(0.3f);
    MainController::ClosePopup(Store);
    MainController::OpenPopup(LuckySpin);
    RunFor(0.2f);
    // The store stays active 0.2 seconds after its close, because its panel is still shrinking; by
    // 0.3 seconds the queued wheel has replaced it.
    EXPECT_EQ(Shown(), "store");
    RunFor(0.1f);
    EXPECT_TRUE(root->Child<ClipPlayer>("wheel").IsPlaying("LuckySpin_Open"));
    MainController::ClosePopup(LuckySpin);
    // No time passes between this close and the check, so the wheel must vanish at once, unlike
    // the store.
    EXPECT_EQ(Shown(), "");
}

TEST_F(Popups, TheWeaponOfferHoldsTheGameUntilItIsAskedToClose) {
    MainController::OpenPopup(TryWeapon);
    RunFor(0.3f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(MainModel::paused);
    // Full size is expected although the time scale is 0, so the pause must not leave the panel
    // stuck half grown.
    EXPECT_TRUE(IsNear(root->Child("try/panel").LocalScale(), {1, 1}));
    MainController::ClosePopup(TryWeapon);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(MainModel::paused);
}

// Slow motion of 0.5 and the offer's 0 overlap. Whichever ends first, the other must still hold,
// and the scale is 1 only after both are gone.
TEST_F(Popups, TheWeaponOfferOverlapsOtherPausesAndEndsWithItsScene) {
    for (const bool offerEndsFirst : {true, false}) {
        SCOPED_TRACE(offerEndsFirst);
        std::optional<TimeWarp> slowMotion(0.5f);
        MainController::OpenPopup(TryWeapon);
        RunFor(0.3f);
        EXPECT_EQ(Time::Scale(), 0);
        if (offerEndsFirst) {
            MainController::ClosePopup(TryWeapon);
            EXPECT_EQ(Time::Scale(), 0.5f) << "the slow motion goes on";
            slowMotion.reset();
        } else {
            slowMotion.reset();
            EXPECT_EQ(Time::Scale(), 0) << "the offer still holds the game";
            MainController::ClosePopup(TryWeapon);
        }
        EXPECT_EQ(Time::Scale(), 1);
        // Lets the offer finish closing before the next pass opens it again.
        RunFor(0.3f);
    }

    // The level is left while the offer is up.
    MainController::OpenPopup(TryWeapon);
    // No close is requested here, so destroying the tree alone has to release the pause. The root
    // pointer is dead from here on.
    DestroyNow(root);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(MainModel::paused);
}

TEST_F(Popups, OnlyThreeQuickTapsInOrderRevealTheDeveloperPopup) {
    // Sends the three area clicks with a pause after each, then waits 1.1 seconds more so that an
    // unfinished sequence cannot run on into the next call. Gaps of 0.7 seconds pass although the
    // taps then span 1.4 seconds; gaps of 1.1 do not.
    const auto tap = [this](std::initializer_list<std::string> areas, float gap) {
        for (const std::string& area : areas) {
            root->Send("Cheat" + area + "Onclick");
            RunFor(gap);
        }
        RunFor(1.1f);
        return Shown();
    };
    EXPECT_EQ(tap({"Center", "Left", "Right"}, 0.2f), "");
    EXPECT_EQ(tap({"Left", "Center", "Right"}, 1.1f), "");
    EXPECT_EQ(tap({"Left", "Center", "Right"}, 0.7f), "cheat");
}

}  // namespace

}  // namespace stone
