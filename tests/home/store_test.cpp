/*
 * Drives the home scene's store with short text scripts and checks the buttons that show, the
 * stored values and what MainModel holds. Stored values are put in place before GoHome, which
 * brings the home scene up from them; Open then has to come before taps inside the store. A second
 * GoHome plays the restart, so what is checked after it has survived in storage. Handlers on
 * openPopupEvent record popups where the number opened matters, and waits give panels and counts
 * time to settle.
 */
#include "core/main_controller.h"
#include "engine/animation/figure.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "home/store/trade.h"
#include "support/home_test.h"

namespace stone {

namespace {

class Store : public HomeTest {
protected:
    void Open() { Play("tap button-skin\nwait 0.8"); }
    void Show(const std::string& tab) { Play("tap toggles/" + tab + "\nwait 0.4"); }

    /// The action buttons that show.
    std::string Buttons(const std::string& within) const {
        std::string shown;
        // The names are joined in this fixed order, whatever the layout, so an expected string has
        // to follow it: "buy try" can match, "try buy" never can. No button at all gives an empty
        // string.
        for (const std::string name : {"select", "buy", "get-free", "try", "ads"}) {
            if (m_session.IsShown(within + "/button-" + name)) shown += (shown.empty() ? "" : " ") + name;
        }
        return shown;
    }

    // The screen point is worked out once, before the first tap, so the second tap lands on the
    // same spot even if the first has moved or hidden the target. The path must name an object
    // that sits under a Canvas.
    void DoubleTap(std::string_view path) {
        const Vec2 point =
            m_session.Find(path)->GetInParents<Canvas>()->SceneToScreen(m_session.Find(path)->Position());
        m_session.TapAt(point);
        m_session.TapAt(point);
    }

    // The gun is the last entry in the hero's list of skins, so this relies on it being put on
    // after the others.
    std::string GunInHand() const { return m_session.Find("room/hero")->Require<Figure>().Skins().back(); }
};

TEST_F(Store, AWeaponThatIsBoughtAndSelectedIsFiredInTheNextLevelAfterARestart) {
    // Exactly the price of item 3, so the purchase must leave 0 and not be refused at the limit.
    Play("set user-coin 2000");
    GoHome();
    Open();
    EXPECT_EQ(Buttons("tab-weapons"), "ads");
    Play("tap tab-weapons/item-3\nwait 0.5\nshot store-weapons.png");
    EXPECT_EQ(Buttons("tab-weapons"), "buy try");
    Play("tap tab-weapons/button-buy");
    EXPECT_EQ(Text("store/coins/text"), "0");
    EXPECT_FALSE(m_session.IsShown("item-3/lock"));
    // Buying unlocks the weapon but leaves the current one in hand; it takes the separate tap on
    // select to change it.
    EXPECT_EQ(MainModel::currentWeapon(), 1);
    Play("tap tab-weapons/button-select");
    EXPECT_EQ(Buttons("tab-weapons"), "ads");

    GoHome();
    EXPECT_EQ(StoredInt("user-coin"), 0);
    EXPECT_EQ(GunInHand(), "gun_3");
    Open();
    EXPECT_EQ(Text("tab-weapons/text-name"), "Gravel Spitter");
    Play("tap store/close\nuntil shown main-panel\ntap button-play\nuntil scene Level\nuntil control");
    Play("press fire\nwait 0.3");
    EXPECT_TRUE(m_session.Find("player-bullet/bullet-3"));
}

TEST_F(Store, NothingIsSoldOneCoinShortOrPaidTwiceOnADoubleTap) {
    struct Case {
        std::string tab;
        int item;
        int price;
        const char* owned;
    };
    // For the weapon the balance runs 1999 (refused), then 1999 + 2001 = 4000, then 2000 after the
    // sale. The second balance is twice the price on purpose: a double tap that paid twice could
    // afford it and would leave 0.
    for (const Case& sale : {Case{"weapons", 3, 2000, "unlock-weapons"}, Case{"skins", 2, 1500, "unlock-skins"}}) {
        SCOPED_TRACE(sale.tab);
        GoHome();
        // UpdateCoin takes a difference, not a new total, so the present total is subtracted to
        // land on price - 1 whatever the earlier pass left.
        MainController::UpdateCoin(sale.price - 1 - MainModel::totalCoin);
        Open();
        Show(sale.tab);
        std::vector<PopupType> opened;
        // Declared after the vector that the handler writes to, so it is destroyed before that
        // vector at the end of the pass.
        Trackable listener;
        MainController::openPopupEvent.Add(&listener, [&opened](PopupType type) { opened.push_back(type); });
        const std::string buy = "tab-" + sale.tab + "/button-buy";
        Play("tap tab-" + sale.tab + "/item-" + std::to_string(sale.item) + "\ntap " + buy);
        EXPECT_FALSE(StoredListHolds(sale.owned, sale.item));
        EXPECT_EQ(StoredInt("user-coin"), sale.price - 1);
        // Comparing the whole list checks that the refusal opened the video offer once and opened
        // no other popup.
        EXPECT_EQ(opened, std::vector{PopupType::WatchAds});

        // The offer is closed and given time to go before the double tap, which is aimed at a
        // screen point and needs the buy button clear.
        MainController::ClosePopup(PopupType::WatchAds);
        MainController::UpdateCoin(sale.price + 1);
        Play("wait 0.5");
        DoubleTap(buy);
        EXPECT_TRUE(StoredListHolds(sale.owned, sale.item));
        EXPECT_EQ(StoredInt("user-coin"), sale.price);
    }
}

TEST_F(Store, CoinsFlyingInCountOnFromTheLastCountAndNotFromATotalWrittenMeanwhile) {
    Play("set user-coin 2000");
    GoHome();
    Open();
    Play("tap tab-weapons/item-3\nwait 0.5\ntap tab-weapons/button-buy");
    EXPECT_EQ(Text("store/coins/text"), "0");
    // The purchase wrote 0 to the label directly, while the running count last stood at 2,000. The
    // new count therefore starts from 2,000 and arrives at 500 within the wait of 1.1.
    MainController::UpdateFakeCoin(500);
    EXPECT_EQ(Text("store/coins/text"), "2,000");
    Play("wait 1.1");
    EXPECT_EQ(Text("store/coins/text"), "500");
}

TEST_F(Store, ARewardWeaponIsNotSoldAndLeadsToTheCalendarOnce) {
    Play("set user-coin 9000");
    GoHome();
    Open();
    int calendars = 0;
    Trackable listener;
    // The comparison is made first and adds 1 or 0, so popups of other types do not disturb the
    // count.
    MainController::openPopupEvent.Add(&listener, [&](PopupType type) { calendars += type == PopupType::DailyReward; });
    Play("tap tab-weapons/item-4");
    EXPECT_EQ(Text("tab-weapons/button-buy/text-price"), "REWARD");
    DoubleTap("tab-weapons/button-buy");
    Play("until hidden popups/store");
    EXPECT_EQ(calendars, 1);
    EXPECT_EQ(StoredInt("user-coin"), 9000);
}

TEST_F(Store, SkinTabsOfferWhatTheSkinsStateAllowsAndTheStoreReopensOnWeapons) {
    Play("set map-level 5");
    GoHome();
    Open();
    const struct {
        std::string tab, item, buttons;
    } cases[] = {
        {"premium", "31", "ads"}, {"premium", "9", "select ads"},  {"skins", "3", "buy try"},
        {"rescue", "7", "try"},   {"rescue", "6", "get-free try"},
    };
    // At map level 5 the rescue skins differ: item 6 is within reach and offers get-free, while
    // item 7 opens at level 14 and can just be tried.
    for (const auto& [tab, item, buttons] : cases) {
        Show(tab);
        Play("tap tab-" + tab + "/item-" + item + "\nshot store-" + tab + ".png");
        EXPECT_EQ(Buttons("tab-" + tab), buttons) << tab << " " << item;
    }
    EXPECT_FALSE(m_session.IsShown("item-6/text-unlock"));
    EXPECT_EQ(Text("item-7/text-unlock"), "UNLOCK\nAT LEVEL 14");

    // The store is closed on the rescue tab, so finding the weapons tab afterwards shows that the
    // last tab is not remembered.
    Play("tap store/close\nuntil shown main-panel");
    Open();
    EXPECT_FALSE(m_session.IsShown("tab-rescue"));
    EXPECT_EQ(Buttons("tab-weapons"), "ads");
}

TEST_F(Store, AVideoPaysForWhatWasSelectedAtThePressAndOnlyWhenWatched) {
    Play("set map-level 5");
    GoHome();
    Open();
    Play("tap toggles/rescue");
    // The message goes straight to the tab, right after the switch and before any wait, to reach
    // the moment when no cell is selected. A tap on the button could come too late for that.
    m_session.Find("tab-rescue")->Send("OnClickGetFree");
    Play("wait 0.4");
    EXPECT_FALSE(m_session.IsShown("advert-video")) << "no cell was selected yet";

    // Closing the video early must not pay, so item 6 stays locked.
    Play("tap tab-rescue/button-get-free\nwait 1\ntap advert-video/close\nwait 0.5");
    EXPECT_FALSE(StoredListHolds("unlock-skins", 6));
    Play("tap tab-rescue/button-get-free");
    // Item 7's click is raised on the button itself while the video is up, changing the selection
    // between press and reward. The reward must still go to item 6, which was selected at the
    // press.
    m_session.Find("tab-rescue/item-7")->Require<Button>().clickEvent.Raise();
    Play("video");
    EXPECT_TRUE(StoredListHolds("unlock-skins", 6));
    EXPECT_FALSE(StoredListHolds("unlock-skins", 7));

    const int before = MainModel::totalCoin;
    // Two quick taps must lead to one payment: the balance grows by 500, not 1000.
    DoubleTap("store/packages");
    Play("video\nwait 5");
    EXPECT_EQ(StoredInt("user-coin"), before + 500);
    // The store label puts a comma into thousands, as in "2,000", and to_string does not, so this
    // comparison needs a total below 1000.
    EXPECT_EQ(Text("store/coins/text"), std::to_string(before + 500));
}

TEST_F(Store, TheWeaponListScrollsByDragBetweenItsEndsWithoutSelectingAndReopensAtItsTop) {
    GoHome();
    Open();
    const Object& list = *m_session.Find("tab-weapons/list");
    const auto& items = list.Child<RectTransform>("items");
    const Object& first = items.Owner().ChildAt(0);
    const Object& last = items.Owner().ChildAt(items.Owner().ChildCount() - 1);
    // The furthest scroll is the height of the content less that of the window: content 1500 high
    // in a window of 600 could move by 900. The assertion below makes sure that there is enough to
    // scroll for the drags to mean something.
    const float end = items.Area().Size().y - list.Require<RectTransform>().Area().Size().y;
    ASSERT_GT(end, 100);
    EXPECT_FALSE(Interface::Get().TapPointOf(last)) << "the window clips what lies beyond it";

    Play("drag tab-weapons/item-5 0 700\nwait 1.5");
    EXPECT_NEAR(items.AnchoredPosition().y, end, 1) << "it stops at its bottom";
    EXPECT_FALSE(Interface::Get().TapPointOf(first));
    EXPECT_TRUE(Interface::Get().TapPointOf(last));
    EXPECT_EQ(Text("tab-weapons/text-name"), "Pebble Popper") << "a drag must not click the cell it began on";
    // There is no wait between the quick drag and the tap, so the tap meets a list that is still
    // moving and must stop it without selecting item 14.
    Play("drag tab-weapons/item-20 0 -100 0.08\ntap tab-weapons/item-14");
    EXPECT_EQ(Text("tab-weapons/text-name"), "Pebble Popper") << "a tap that stops a flick selects nothing";

    // This pulls far past the top; the wait gives the list time to spring back to 0.
    Play("drag tab-weapons/item-20 0 -900 0.4\nwait 1.5");
    EXPECT_NEAR(items.AnchoredPosition().y, 0, 1) << "it springs back to its top";
    // The list is left at its bottom when the store closes. The wait after reopening is just 0.1,
    // against 1.5 for settling above, so the list has to be at its top from the start.
    Play("drag tab-weapons/item-5 0 700\ntap store/close\nuntil shown main-panel\ntap button-skin\nwait 0.1");
    EXPECT_NEAR(items.AnchoredPosition().y, 0, 1);
    EXPECT_EQ(Text("tab-weapons/text-name"), "Pebble Popper");
}

TEST_F(Store, BuyingTheWeaponOnTrialEndsTheTrialWithThatWeaponInHand) {
    // Sets the length of the trial to 12, which the waits in the level are measured against.
    Play("set user-coin 2000\nremote TIME_TRY_WEAPON 12");
    GoHome();
    Open();
    Play("tap tab-weapons/item-3\nwait 0.5\ntap tab-weapons/button-try\nvideo");
    EXPECT_EQ(Saved("try-weapon-skin"), "3");
    Play("tap tab-weapons/button-buy");
    EXPECT_EQ(Buttons("tab-weapons"), "ads");
    // Buying the weapon on trial also makes it the current one, with no tap on select, and clears
    // the trial to -1 with no time left.
    const struct {
        std::string key, value;
    } saved[] = {
        {"unlock-weapons", "1,3"}, {"current-weapon", "3"}, {"try-weapon-skin", "-1"}, {"try-weapon-time", "0"}};
    for (const auto& [key, value] : saved) EXPECT_EQ(Saved(key), value) << key;

    Play("tap store/close\nuntil shown main-panel\ntap button-play\nuntil scene Level\nuntil control\nwait 5");
    EXPECT_FALSE(m_session.IsShown("corner/gun"));
    EXPECT_FALSE(m_session.IsShown("button-keep")) << "no offer to keep a weapon that is owned";
    // With the 5 waited above this makes 14, longer than the trial's 12, so a trial still running
    // would have taken the weapon away by now.
    Play("wait 9\npress fire\nwait 0.3");
    EXPECT_TRUE(m_session.Find("player-bullet/bullet-3")) << "the weapon stays in hand past the trial's end";
}

TEST_F(Store, ThePreviewFansAVolleyOverTheWeaponsSpread) {
    GoHome();
    Open();
    Play("tap tab-weapons/item-8\nwait 0.1");
    std::vector<float> angles;
    for (const Object* bullet : m_session.Find("tab-weapons/bullets")->Children()) {
        // Bullets are picked by name, so others in the container are left out, and angles are
        // rounded so that small float errors do not break the exact comparison below.
        if (bullet->Name() == "bullet-8") angles.push_back(std::round(bullet->LocalRotation()));
    }
    EXPECT_EQ(angles, (std::vector<float>{8, 0, -8}));
    Show("skins");
    Play("wait 1");
    // Leaving the weapons tab must clear its bullets. The container is reached by its path from
    // the store because its tab no longer shows.
    EXPECT_EQ(m_session.Find("store")->Child("panel/tab-weapons/stage/bullets").ChildCount(), 0);
}

TEST_F(Store, TheCarouselPagesFromLockedThroughCurrentToOwnedAndJumpsToATrial) {
    Play("set unlock-weapons \"1,6\"");
    GoHome();
    // The row runs 28, 1, 6, 3: the owned weapon 6 comes right after the current one and before
    // locked weapon 3, and a step left from 1 wraps round to 28. The current weapon has no
    // buttons.
    const struct {
        std::string arrow, gun, buttons;
    } pages[] = {{"left", "gun_28", "try"}, {"right", "gun_1", ""},      {"right", "gun_6", "select"},
                 {"right", "gun_3", "try"}, {"left", "gun_6", "select"}, {"right", "gun_3", "try"}};
    for (const auto& [arrow, gun, buttons] : pages) {
        Play("tap try-weapon-ui/button-" + arrow);
        EXPECT_EQ(GunInHand(), gun);
        EXPECT_EQ(Buttons("try-weapon-ui"), buttons) << gun;
    }
    // Paging changes the gun the hero holds, but not the weapon in the model.
    EXPECT_EQ(MainModel::currentWeapon(), 1);

    Play("shot carousel.png\ntap try-weapon-ui/button-try\nvideo");
    EXPECT_EQ(MainModel::m_tryWeapon, 3);
    EXPECT_EQ(Buttons("try-weapon-ui"), "");
    Play("tap try-weapon-ui/button-right\ntap try-weapon-ui/button-select");
    EXPECT_EQ(MainModel::currentWeapon(), 1) << "selecting ends the trial";
}

}  // namespace

}  // namespace stone
