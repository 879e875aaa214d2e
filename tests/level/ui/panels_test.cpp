/*
 * Plays scripted taps, key presses and waits in running levels to check the panels drawn over
 * them: the revival offer, the pause menu, the tutorial and the boost shop. Each test starts a
 * level through Begin, directly or by a fixture's helper, then mixes Play scripts with direct
 * GameController calls. Outcomes are read from the display, from MainModel, from stored numbers
 * and from m_quits, which gathers the reasons for leaving over a whole test, so later checks list
 * the earlier exits too. Waits are set around the panels' own delays, so the lengths and order of
 * the steps matter.
 */
#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "core/sound_manager.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "level/hero/player.h"
#include "level/ui/display_test.h"
#include "platform/services/local_services.h"

namespace stone {
namespace {

using playtest::Session;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kCheckpoint{8, 4};

// Death::choose takes a Dying& while Dying inherits from WithParamInterface<Death>, so one of the
// two must be declared ahead. A reference in a function signature does not need the full type.
class Dying;

/// How a death ends: the hero back at the checkpoint, the level started over, or the level lost.
enum class Ending { Revival, Restart, Loss };

// One case of EndsAsThePlayerChooses. The two heart numbers are the stored user-heart before the
// death and after the ending, so 2 and 1 mean that the death cost one heart.
struct Death {
    // Ends up in the test's name, where GoogleTest accepts only letters, digits and underscores,
    // and no duplicates.
    const char* name;
    int hearts;
    bool checkpoint;
    /// What the player does from the death on.
    std::function<void(Dying&)> choose;
    Ending ending;
    int heartsLeft;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; otherwise it
// would dump the bytes of the struct.
void PrintTo(const Death& death, std::ostream* stream) {
    *stream << death.name;
}

class Dying : public DisplayTest, public testing::WithParamInterface<Death> {
public:
    // A member of Dying, so that its lambdas may use protected members through a Dying&, and
    // public, so that the suite's instantiation outside the class can call it.
    static std::vector<Death> Deaths();

protected:
    // With hearts left this returns right after the death, with none only once the offer shows.
    // The waits in choose therefore count from the death in the first case and from the offer in
    // the second.
    void Die(int hearts, std::optional<Vec2> checkpoint) {
        Begin("set user-heart " + std::to_string(hearts));
        if (checkpoint) GameController::SavePoint(*checkpoint);
        GameController::UpdateHealth(-MainModel::S_MAX_HEALTH);
        if (hearts == 0) Play("until shown revive/content");
    }
};

std::vector<Death> Dying::Deaths() {
    return {
        {"AHeartBringsTheHeroBackAtTheCheckpoint", 2, true,
         [](Dying& test) {
             // The revival spends one heart while another is granted, so 2 - 1 + 1 leaves the
             // expected 2.
             test.Play("wait 2.6\nshot heart-flight.png");
             GameController::UpdateHeart(1, kCheckpoint);  // Its flight must not take the place of the revival's.
         },
         Ending::Revival, 2},
        {"WithoutACheckpointAHeartRestartsTheLevel", 2, false, [](Dying& /*test*/) {}, Ending::Restart, 1},
        {"AWatchedVideoRevivesWithoutAHeart", 0, true,
         [](Dying& test) {
             // 10 - 7.5 leaves 2.5 seconds, which the label shows rounded up.
             test.Play("wait 7.5\nshot revive.png");
             EXPECT_EQ(test.Text("revive/text-time"), "(3)");
             test.Play("tap button-revive\nvideo");
         },
         Ending::Revival, 0},
        {"TheOfferLapsesAfterTenSeconds", 0, true,
         [](Dying& test) {
             // The lapse is pinned from both sides: nothing has happened at 9.8 seconds, and at
             // 9.8 + 0.4 = 10.2 the level is lost.
             test.Play("wait 9.8");
             EXPECT_THAT(test.m_quits, IsEmpty());
             test.Play("wait 0.4");
             EXPECT_THAT(test.m_quits, ElementsAre(QuitGameReason::Fail));
         },
         Ending::Loss, 0},
        {"AVideoThatIsCutShortLeavesTheOfferStandingUntilItIsClosed", 0, true,
         [](Dying& test) {
             // 12 seconds exceed the whole countdown, so if it still ran after the broken-off
             // video, the level would be lost before the check.
             test.Play("tap button-revive\nwait 1\ntap advert-video/close\nwait 12");
             EXPECT_THAT(test.m_quits, IsEmpty());
             test.Play("tap revive/close");
         },
         Ending::Loss, 0},
    };
}

TEST_P(Dying, EndsAsThePlayerChooses) {
    const Death& death = GetParam();
    Die(death.hearts, death.checkpoint ? std::optional(kCheckpoint) : std::nullopt);
    death.choose(*this);
    // Each branch first waits for its ending to arrive and only then reads m_quits.
    switch (death.ending) {
        case Ending::Revival:
            Play("until control");
            EXPECT_NEAR(Player::Find()->Position().x, kCheckpoint.x, 0.1f);
            EXPECT_FALSE(Shown("revive/content"));
            // A revival goes on in the same level, so no exit may be recorded, unlike the restart
            // below.
            EXPECT_THAT(m_quits, IsEmpty());
            break;
        case Ending::Restart:
            AwaitReload();
            EXPECT_THAT(m_quits, ElementsAre(QuitGameReason::Restart));
            break;
        case Ending::Loss:
            Play("until scene Main");
            EXPECT_THAT(m_quits, ElementsAre(QuitGameReason::Fail));
            EXPECT_FALSE(MainModel::levelResult->isComplete);
            break;
    }
    EXPECT_EQ(StoredInt("user-heart"), death.heartsLeft);
    // After a loss the scene is Main; full health and the heart label matter only where play goes
    // on.
    if (death.ending == Ending::Loss) return;
    EXPECT_EQ(MainModel::health, MainModel::S_MAX_HEALTH);
    EXPECT_EQ(Text("lb-heart-value"), std::to_string(death.heartsLeft));
}

INSTANTIATE_TEST_SUITE_P(Deaths, Dying, testing::ValuesIn(Dying::Deaths()),
                         [](const testing::TestParamInfo<Death>& info) { return info.param.name; });

// GetParam has no value in a TEST_F, so this test passes its own arguments to Die.
TEST_F(Dying, ALevelLeftWhileTheHeroFallsSpendsNoHeartAndMakesNoOffer) {
    // Restart leaves a fresh result behind, and Skip the same one; the fall ends 1.5 s after the death either way.
    Die(2, std::nullopt);
    Play("tap button-pause\ntap button-restart\nwait 1.6");
    EXPECT_EQ(StoredInt("user-heart"), 2);
    AwaitReload();
    EXPECT_THAT(m_quits, ElementsAre(QuitGameReason::Restart));

    // Without hearts the second death would lead to the offer instead of spending a heart, so the
    // two halves rule out one consequence each.
    MainModel::UpdateHeart(-2);
    GameController::UpdateHealth(-MainModel::S_MAX_HEALTH);
    // 0.5 + 1.2 = 1.7 seconds reach past the end of the fall, when the offer would otherwise be on
    // its way.
    Play("wait 0.5\ntap button-pause\ntap button-skip\nvideo\nwait 1.2");
    EXPECT_FALSE(Shown("revive/content"));
    AwaitReload();
    EXPECT_THAT(m_quits, ElementsAre(QuitGameReason::Restart, QuitGameReason::Skip));
}

/// A meadow whose hero runs right over a star, a coin and the key into the rescue cage.
constexpr const char* kRescueRoom = R"(
templates:
  level-sample:
    extends: world-meadow
    children:
      floor: {tag: ground, layer: ground, BoxCollider: {size: [60, 4], offset: [0, -2]}}
      hero: {extends: hero}
      star: {extends: star, position: [2, 0.5]}
      coin: {extends: coin, position: [3, 0]}
      key: {extends: door-key, position: [4, 0], ObjectKey: {m_key: cage}}
      cage: {extends: rescue-cage, position: [9, 0]}
)";

// Tests use this through the aliases Pausing and Finishing, which give them suite names of their
// own without another fixture.
class RescueTest : public DisplayTest {
protected:
    /// Until the cage has stored the level as won.
    void RunToTheRescue() {
        // The stored number only reaches this value once the level is won, so equality marks the
        // rescue.
        const int level = MainModel::GetMapLevel();
        // The key is still down on return; a caller that wants the hero to stop has to release it.
        Play("press right");
        m_session.Until([this, level] { return StoredInt("map-level") == level; }, "the rescue");
    }
};

using Pausing = RescueTest;

// Right is held from the pause on, so an unchanged x proves that the game stands, and the same
// held key moves the hero again after resuming.
TEST_F(Pausing, HoldsTheGameAndKeepsTheSoundSwitches) {
    Begin();
    Play("tap button-pause\npress right\nwait 0.5\nshot pause.png");
    const float x = Player::Find()->Position().x;
    Play("tap music/switch\nwait 1");
    EXPECT_EQ(Player::Find()->Position().x, x);
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_TRUE(SoundManager::IsSoundOn());

    Play("tap button-resume\nwait 0.3");
    EXPECT_GT(Player::Find()->Position().x, x + 1);
    EXPECT_FALSE(MainModel::paused);
}

TEST_F(Pausing, RestartsSkipsAndLeaves) {
    Begin();
    const int level = MainModel::GetMapLevel();
    // The last tap falls between the choice to restart and the reload.
    Play("tap button-pause\nwait 0.4\ntap button-restart\ntap button-pause");
    EXPECT_FALSE(Shown("pause/content")) << "a level that is closing cannot be paused";
    AwaitReload();
    EXPECT_EQ(MainModel::GetMapLevel(), level);

    Play("tap button-pause\nwait 0.4\ntap button-skip\nvideo");
    AwaitReload();
    // Skipping counts the level as done, so the stored number now equals the one read at the
    // start.
    EXPECT_EQ(StoredInt("map-level"), level);
    EXPECT_EQ(Time::Scale(), 1);

    Play("tap button-pause\nwait 0.4\ntap button-home");
    // Read before waiting for Main, to show that the choice itself restores the time scale and not
    // the change of scene.
    EXPECT_EQ(Time::Scale(), 1);
    Play("until scene Main");
    EXPECT_THAT(m_quits, ElementsAre(QuitGameReason::Restart, QuitGameReason::Skip, QuitGameReason::Back));
}

TEST_F(Pausing, IsRefusedFromTheRescueOnSoThatTheWinIsPaidWithTheLevelStored) {
    Begin("", kRescueRoom);
    RunToTheRescue();
    Play("release right\ntap button-pause\nwait 0.3");
    EXPECT_FALSE(Shown("pause/content"));
    Play("until scene Main");
    EXPECT_THAT(m_quits, ElementsAre(QuitGameReason::Win));
    // The room holds a single coin, so the win pays the ratio once.
    EXPECT_EQ(StoredInt("user-coin"), GameConstant::COIN_RATIO);
}

using Finishing = RescueTest;

// No heart is owned, so a death would show up as the offer. The appended line is indented by six
// spaces to become one more child of the level, beside the cage.
TEST_F(Finishing, NothingHurtsTheHeroFromTheCageOnSoTheRescueIsPaidAndNeverFails) {
    // The spike drops on the hero as it stands at the cage, handing the key over.
    Begin("set user-heart 0", std::string(kRescueRoom) + "      spike: {extends: falling-spike, position: [6.5, 7]}\n");
    GameController::UpdateHealth(-80);  // Hurt on the way, so that the spike would kill it.
    RunToTheRescue();
    // Without this the checks below would also pass if the spike had not dropped yet.
    ASSERT_FALSE(m_session.Find("spike/body")) << "the spike has fallen";
    EXPECT_EQ(MainModel::health, 20);
    EXPECT_FALSE(Shown("revive/content"));
    Play("until scene Main");
    EXPECT_THAT(m_quits, ElementsAre(QuitGameReason::Win));
    EXPECT_EQ(StoredInt("user-coin"), GameConstant::COIN_RATIO);
}

TEST_F(Pausing, SaysSoWhenThereIsNoVideoToSkipWith) {
    Begin();
    m_session.Services().adverts.outcome = LocalAdverts::Outcome::Unavailable;
    Play("tap button-pause\nwait 0.4\ntap button-skip\nwait 1\nshot notice.png");
    const Object& notice = *m_session.Find("notice");
    EXPECT_LT(notice.LocalPosition().y, At<RectTransform>("hud").Area().max.y) << "it slides in although time stands";
    Play("until hidden notice");
    // Once the notice has gone, the level is neither left nor resumed: the pause still holds.
    EXPECT_THAT(m_quits, IsEmpty());
    EXPECT_EQ(Time::Scale(), 0);
}

using Tutorial = DisplayTest;

TEST_F(Tutorial, HoldsTheHeroUntilItIsClosedThreeSecondsLater) {
    Begin();
    GameController::ShowTutorial();
    // 2.8 seconds stop just short of the three; the 0.6 added below make 3.4, when the button can
    // be tapped.
    Play("wait 2.8");
    EXPECT_FALSE(Session::HasControl());
    EXPECT_FALSE(Shown("tutorial/button-close"));
    Play("wait 0.6\nshot tutorial.png\ntap tutorial/button-close\nuntil control");
    EXPECT_FALSE(Shown("tutorial/panel"));
}

TEST_F(Tutorial, SpaceOrEnterPressesGotItOnceItShows) {
    for (const Key key : {Key::Space, Key::Enter}) {
        Begin();
        GameController::ShowTutorial();
        // The key is let go before the longer wait, so a second call is a new press and not one
        // long hold, and the panel has half a second to close.
        const auto press = [this, key] {
            Input::Get().SetKey(key, true);
            Play("wait 0.1");
            Input::Get().SetKey(key, false);
            Play("wait 0.5");
        };
        press();
        EXPECT_TRUE(Shown("tutorial/panel")) << "before the button shows";
        Play("until shown tutorial/button-close");
        press();
        EXPECT_FALSE(Shown("tutorial/panel"));
        EXPECT_TRUE(Session::HasControl());
    }
}

class BoostPanel : public DisplayTest {
protected:
    /// As a boss ends its intro; the health boost is the cheaper one.
    void Offer(int coins) {
        Begin("set user-coin " + std::to_string(coins));
        // Added before the offers are made, so that m_closings counts from the first closing on.
        GameController::boostItemEvent.Add(this, [this] { ++m_closings; });
        GameController::StopPlayer();
        GameController::ActiveBoss(nullptr, true);
        // The first number is the price and the second the multiplier, shown on the card as
        // "1,500" and "x2".
        GameController::ActiveBoostItem(BoostDamageItem{{1500, 2, true}});
        GameController::ActiveBoostItem(BoostHealthItem{{1000, 3, true}});
        Play("wait 1.2");
    }
    bool CanBuy(const std::string& card) { return At<Button>(card + "/button-buy").interactable; }

    int m_closings = 0;
};

TEST_F(BoostPanel, SellsWhatTheCoinsReachAndClosesAfterTheLastOffer) {
    // 2400 pays for either card but not for both: after the health boost 2400 - 1000 = 1400
    // remain, less than 1500, so the damage boost is left to the video, which costs no coins.
    Offer(2400);
    EXPECT_EQ(Text("item-damage/button-buy/text"), "1,500");
    EXPECT_EQ(Text("item-health/button-buy/text"), "1,000");
    EXPECT_EQ(Text("item-damage/boost-value"), "x2");
    EXPECT_EQ(Text("item-health/boost-value"), "x3");
    EXPECT_TRUE(CanBuy("item-damage"));

    Play("tap item-health/button-buy\nwait 1\nshot boost.png");
    EXPECT_EQ(StoredInt("user-coin"), 1400);
    EXPECT_FALSE(CanBuy("item-damage"));
    EXPECT_FALSE(Shown("item-health/button-get"));
    EXPECT_TRUE(MainModel::showingPopup);

    Play("tap item-damage/button-get\nvideo\nuntil hidden boost/content\nuntil control");
    EXPECT_EQ(StoredInt("user-coin"), 1400);
    EXPECT_EQ(m_closings, 1);
    EXPECT_FALSE(MainModel::showingPopup);
}

TEST_F(BoostPanel, ClosesOnceWhenDismissedDuringItsLastHalfSecond) {
    // 2500 pays for both, 1500 + 1000. The second purchase sets off the panel's own closing and
    // the tap on close lands within it; a closing reported twice would make the count 2.
    Offer(2500);
    Play("tap item-damage/button-buy\ntap item-health/button-buy\ntap boost/close\nwait 1");
    EXPECT_EQ(StoredInt("user-coin"), 0);
    EXPECT_EQ(m_closings, 1);
}

}  // namespace
}  // namespace stone
