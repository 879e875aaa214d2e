/*
 * Plays the whole game and checks what its display shows: the health bar, flying pickups, the fire
 * hint, the pause, the trial weapon and the level path. Text steps given to Play act as the player
 * would, while direct calls to controllers bring about what would take long to reach by playing.
 * Most tests call Begin first, which leaves the hero under control on the sample map with the
 * opening transition over. Displays animate, so a value is often checked twice, during the change
 * and after it.
 */
#include <gmock/gmock.h>

#include "core/main_controller.h"
#include "engine/animation/figure.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "level/hero/player.h"
#include "level/level_config.h"
#include "level/ui/display_test.h"

namespace stone {
namespace {

using testing::ElementsAre;

class CampaignDisplay : public DisplayTest {
protected:
    static Vec2 Hero() { return Player::Find()->Position(); }
    void SetReachable(bool reachable) {
        // Cuts or restores the simulated machine's network, then gives the game 0.4 s to notice.
        m_session.Machine().reachable = reachable;
        Play("wait 0.4");
    }
    /// The pictures of the level path's nodes.
    std::vector<std::string> PathNodes() const {
        std::vector<std::string> pictures;
        for (const Image* image : m_session.Find("path/nodes")->GetAllInChildren<Image>()) {
            // A node holds other images too; the one named bg is the picture that tells its state.
            // The order is that of the nodes along the path.
            if (image->Owner().Name() == "bg") pictures.push_back(image->sprite->name);
        }
        return pictures;
    }
};

TEST_F(CampaignDisplay, TheCircleOpensOnTheHeroAndFollowsIt) {
    // Does not use Begin, which would wait until the transition is hidden. Here the circle is
    // still open around the hero, who runs on in the meantime, so a circle fixed at the start
    // position would be left behind.
    Play("level sample\nuntil scene Level\nuntil control\npress right\nwait 0.4\nrelease right\nwait 0.6");
    EXPECT_LT((m_session.Find("transition/mask")->Position() - Hero() - Vec2{0, 1}).Length(), 0.1f);
}

TEST_F(CampaignDisplay, TheTrailAndTheRedEdgeFollowTheHealth) {
    Begin();
    const struct {
        int change;
        float fraction;
        std::string edge;
    } steps[] = {{-60, 0.4f, ""}, {-1, 0.39f, "hud/blood-light"}, {-30, 0.09f, "hud/blood-strong"}, {50, 0.59f, ""}};
    // From 100 the health goes to 40, 39, 9 and 59. The edge is absent at 0.4 exactly and appears
    // just below it.
    for (const auto& [change, fraction, edge] : steps) {
        GameController::UpdateHealth(change);
        EXPECT_FLOAT_EQ(At<Image>("player-bar/heath").fillAmount, fraction);
        // The white bar trails: it must still differ right after the change and agree 0.6 s later.
        // That wait also outlasts the half second of immortality after a hit, without which the
        // next loss would be ignored.
        EXPECT_NE(At<Image>("player-bar/heath-white").fillAmount, fraction);
        Play("wait 0.6");
        EXPECT_FLOAT_EQ(At<Image>("player-bar/heath-white").fillAmount, fraction);
        const Image& red = At<Image>("red-screen");
        EXPECT_EQ(red.IsEnabled() ? red.sprite->name : "", edge);
    }
}

TEST_F(CampaignDisplay, PickupsAreCountedWhenTheyHaveFlownIn) {
    Begin("set user-heart 3");
    EXPECT_FALSE(Shown("targets"));
    MainModel::remainPoint = 3;
    GameController::initUIEvent.Raise(3);
    GameController::UpdateTarget(TargetType::Star);

    for (const int taken : {1, 2}) {
        GameController::UpdatePoint(1, Hero(), 1);
        GameController::UpdateHeart(1, Hero());
        GameController::UpdateKeyTreasure(1, Hero(), -1);
        GameController::PickupKey("red");
        Play("wait 0.5");
        // After 0.5 s the pickups are still in flight, so the counters show the old values: 0/3
        // and 3 hearts in the first round, 1/3 and 4 in the second.
        EXPECT_EQ(Text("text_process"), std::to_string(taken - 1) + "/3");
        EXPECT_EQ(Text("lb-heart-value"), std::to_string(2 + taken));
        EXPECT_EQ(At<Image>("item-heart").color.a, 1);
        EXPECT_EQ(At<Image>("key-temp").color.a, 1);

        Play("wait 0.25\nshot pickups.png\nwait 1.5");
        EXPECT_EQ(Text("text_process"), std::to_string(taken) + "/3");
        EXPECT_EQ(Text("lb-heart-value"), std::to_string(3 + taken));
        // The number beside a key appears only from the second one of its kind.
        EXPECT_EQ(Shown("key-text"), taken > 1);
        EXPECT_EQ(At<CanvasGroup>("treasure-keys").alpha, 0);
    }
    EXPECT_EQ(Text("key-text"), "X2");
    // Two treasure keys were taken, so the second place is filled and the third is still empty.
    EXPECT_EQ(At<Image>("keys/second").sprite->name, "icon/treasure-key");
    EXPECT_EQ(At<Image>("keys/third").sprite->name, "icon/treasure-key-empty");
}

TEST_F(CampaignDisplay, TheAutoFireHintShowsOnItsLevelsUntilTheSwitchIsUsed) {
    Begin();
    // Stores the level before as finished and has the display set itself up again, without loading
    // the level.
    const auto hintsOn = [this](int level) {
        MainModel::SaveMapLevel(level - 1);
        GameController::initUIEvent.Raise(0);
        return Shown("auto-fire-hint");
    };
    EXPECT_FALSE(hintsOn(4));
    EXPECT_TRUE(hintsOn(3));
    GameController::ActiveBoss(nullptr, false);
    GameController::UpdateBossHp(0.6f);
    Play("wait 0.3\nshot hint.png\ntap auto-fire");
    EXPECT_FALSE(Shown("auto-fire-hint"));
    // Level 6 is one that teaches the switch, as the next test relies on, so only the use of it
    // can have kept the hint away.
    EXPECT_FALSE(hintsOn(6));
}

// The hint shows on the levels that teach it, whatever they hold: a boss fight on a flat floor, in which the hero backs
// against either wall and the boss comes to the edges of the screen, or a start on open ground. What the pad adds stays
// below the floor that the hero stands on, and a boss's bar stands in the middle.
TEST_F(CampaignDisplay, TheAutoFireSwitchKeepsUnderTheFloorAndABossBarInTheMiddle) {
    for (const int level : {3, 6}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        Play("level " + std::to_string(level));
        // Measured while the camera holds still: at the boost offer before a boss fight, or on open ground.
        const auto bossLevel = [] { return MainModel::mapLevelName.find("boss") != std::string::npos; };
        m_session.Until([&] { return Shown("boost/close") || (playtest::Session::HasControl() && !bossLevel()); },
                        "the boost offer or the way");
        // A boss level stops at the offer, which must be closed before the fight and its bar can
        // appear.
        Play(Shown("boost/close") ? "tap boost/close\nwait 1" : "wait 1");
        Play(fmt::format("shot auto-fire-{}.png", level));
        ASSERT_TRUE(Shown("auto-fire-hint"));
        const bool boss = Shown("boss-bar/portrait");
        ForEachScreen([this, boss] {
            // The lowest edge of the hero's picture stands for the floor.
            const float floor = Player::Find()->Owner().GetInChildren<Figure>()->Bounds().min.y;
            const Rect button = Box("auto-fire");
            const Rect jump = Box("pad/jump");
            // What the hand covers over a second, in which its clip plays once, drawn back to where the pad is now:
            // the camera, and the display with it, may move meanwhile.
            const Image& pointing = At<Image>("auto-fire-hint/hand/hand");
            const Vec2 pad = Box("pad").min;
            Rect hand = pointing.Bounds();
            for (int frame = 0; frame < 60; ++frame) {
                m_session.Frame();
                // If the pad has moved from 10 to 12 since the start, the shift is -2, and a hand
                // now at 15 counts as 13. The rectangle only grows, so it ends up holding each
                // place the hand has been.
                const Vec2 shift = pad - Box("pad").min;
                hand = hand.Including(pointing.Bounds().min + shift).Including(pointing.Bounds().max + shift);
            }
            for (const Rect& part : {button, Box("auto-fire-hint/bubble"), hand}) EXPECT_LT(part.max.y, floor);
            // The hand has to touch the switch that it points at without hiding the jump button.
            EXPECT_FALSE(hand.Overlaps(jump));
            EXPECT_TRUE(hand.Overlaps(button));
            // Leaves the check of this screen only; the remaining screens are still gone through.
            if (!boss) return;

            const Rect screen = m_session.Find("hud")->Require<RectTransform>().SceneBounds();
            // The portrait and the bar's border together are what has to stand in the middle,
            // within a hundredth of their width.
            const Rect bar = Box("boss-bar/portrait")
                                 .Including(Box("boss-bar/heath-border").min)
                                 .Including(Box("boss-bar/heath-border").max);
            EXPECT_NEAR(bar.Center().x, screen.Center().x, 0.01f * bar.Size().x);
            EXPECT_FALSE(bar.Overlaps(Box("player-bar")));
        });
    }
}

TEST_F(CampaignDisplay, F2HidesTheControlsUntilPressedAgainInThisLevelOrALaterOneAlsoWhenPaused) {
    Begin();
    // The key goes down and up with time after each, so that every call is seen as a new press.
    const auto pressF2 = [this] {
        Input::Get().SetKey(Key::F2, true);
        Play("wait 0.1");
        Input::Get().SetKey(Key::F2, false);
        Play("wait 0.1");
    };
    pressF2();
    EXPECT_FALSE(Shown("pad/jump"));
    EXPECT_FALSE(Shown("button-pause"));
    Play("level sample");
    AwaitOpening();
    // The choice outlives the change of level, and the next press brings the controls back.
    EXPECT_FALSE(Shown("pad/jump"));
    pressF2();
    EXPECT_TRUE(Shown("pad/jump"));

    Play("tap button-pause");
    pressF2();
    EXPECT_FALSE(Shown("pad/jump"));
    pressF2();
    EXPECT_TRUE(Shown("button-pause"));
    EXPECT_EQ(StoredInt("key_ui_show"), 1);
}

TEST_F(CampaignDisplay, LosingTheNetworkStopsTimeAndGivesBackTheScaleThatItHad) {
    Begin();
    // An unusual scale tells a true restore from a mere reset to 1.
    Time::SetScale(0.2f);
    Play("wait 0.2");
    EXPECT_EQ(Time::Scale(), 0.2f);

    SetReachable(false);
    Play("shot offline.png");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Shown("no-internet"));
    SetReachable(true);
    EXPECT_EQ(Time::Scale(), 0.2f);
    EXPECT_FALSE(Shown("no-internet"));

    // Two reasons to stand still overlap here. The network's return must not end the pause, and
    // the resume must still find 0.2 and not the 0 that was in force meanwhile.
    Play("tap button-pause");
    SetReachable(false);
    SetReachable(true);
    EXPECT_EQ(Time::Scale(), 0);
    Play("tap button-resume");
    EXPECT_EQ(Time::Scale(), 0.2f);
}

TEST_F(CampaignDisplay, ATrialWeaponCountsDownAndCanBeKeptOnce) {
    Begin("remote TIME_TRY_WEAPON 12");
    const int own = MainModel::currentWeapon();
    EXPECT_FALSE(Shown("corner/gun"));
    MainController::TryWeapon(7, false);
    Play("wait 0.5");
    EXPECT_EQ(Text("gun/text-time"), "00:12");
    EXPECT_FALSE(Shown("button-keep"));

    // An open popup holds the countdown. Of the 3 s that pass only the second already begun is
    // lost, which takes 12 to 11.
    MainModel::showingPopup = true;
    Play("wait 3");
    EXPECT_EQ(MainModel::timeTryWeapon, 11) << "only the second under way is spent";
    MainModel::showingPopup = false;

    Play("until shown button-keep\nwait 0.6\nshot trial.png");
    EXPECT_EQ(Text("gun/text-time"), "00:10");
    Play("tap button-keep\nvideo");
    // The offer came at 10 s left, so 11 or more shows that keeping the weapon added time.
    EXPECT_GE(MainModel::timeTryWeapon, 11);
    Play("wait 5");
    // The offer does not return during the added time, and when that has run out the hero has its
    // own weapon back.
    EXPECT_FALSE(Shown("button-keep"));
    Play("until hidden corner/gun");
    EXPECT_EQ(MainModel::currentWeapon(), own);
}

// As a chest in the level may: the trial ends with the weapon owned and in hand, and nothing offers to keep it.
TEST_F(CampaignDisplay, ATrialWeaponWonWhileItsKeepOfferShowsEndsTheTrialAndTheOffer) {
    Begin("remote TIME_TRY_WEAPON 12");
    MainController::TryWeapon(7, false);
    Play("until shown button-keep");
    MainController::BuyCoinWeapon(0, 7);
    Play("wait 0.5");
    EXPECT_FALSE(Shown("button-keep"));
    EXPECT_FALSE(Shown("corner/gun"));
    EXPECT_EQ(MainModel::currentWeapon(), 7);
}

TEST_F(CampaignDisplay, TheLevelPathLeadsToTheNextBossAndGrowsWhenItMust) {
    Begin();
    // The level being played becomes "a", the first of a chapter.
    const int played = MainModel::GetMapLevel();
    std::vector<std::string>& levels = LevelConfig::instance->levels;
    // Fills every place before the current level with a boss, so that "a" has the index of the
    // level being played and directly follows a boss.
    levels.assign(played, "earlier-boss-2");
    levels.insert(levels.end(), {"a", "b", "one-boss-1", "c", "d-bonus", "e-skin", "f", "two-boss-dragon"});
    GameController::Finish(Hero(), Hero());
    Play("wait 0.2");
    // The nodes stand for a and b; the boss that ends the chapter is a picture of its own and not
    // a node. The level just finished is the one marked as current.
    EXPECT_THAT(PathNodes(), ElementsAre("hud/node-current", "hud/node-ahead"));

    MainModel::SaveMapLevel(played + 4);
    Play("wait 0.9\nshot path.png");
    // The next chapter has four levels before its boss, so the path needs more nodes than before:
    // c is done, d-bonus is current, e-skin and f lie ahead.
    EXPECT_THAT(PathNodes(), ElementsAre("hud/node-done", "hud/node-current", "hud/node-ahead", "hud/node-ahead"));
    EXPECT_TRUE(Shown("nodes/node-skin"));
    // The picture follows from the end of the level's name, two-boss-dragon.
    EXPECT_EQ(At<Image>("path/boss").sprite->name, "boss-icons/boss-dragon");
}

}  // namespace
}  // namespace stone
