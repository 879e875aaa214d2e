/*
 * Plays the challenge list and the result popup by script, from the home screen through a run and
 * back. Tests seed the save or finish a small three-wave arena through Run, then compare the card
 * texts with the coins and progress that were stored. Several move the clock past the six-hour
 * reset at different moments, since a win must count for the right period. Double taps and
 * reopened lists show that a reward is paid once.
 */
#include "challenge/challenge_controller.h"
#include "core/config/config_loader.h"
#include "core/game_utils.h"
#include "core/scene_transition.h"
#include "enemies/object_base.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/game_controller.h"
#include "platform/services/local_services.h"
#include "support/challenge_arena.h"
#include "support/home_test.h"

namespace stone {
namespace {

/// What each wave passed pays while nothing harder than Easy has been won, as the challenge configuration has it.
constexpr int kEasyWaveBonus = 50;

/// Three waves, joined by ports on the hero's way to the right; their members stand beyond.
constexpr const char* kArena = R"(
way-1: {extends: port, position: [6, 0], ObjectTransferPort: {m_publicKey: wave-2}}
arrival-2: {extends: port, position: [20, 0], ObjectTransferPort: {m_privateKey: wave-2}}
way-2: {extends: port, position: [26, 0], ObjectTransferPort: {m_publicKey: wave-3}}
arrival-3: {extends: port, position: [40, 0], ObjectTransferPort: {m_privateKey: wave-3}}
first: {WaveChallenge: {m_wave: 1}, children: {a: {extends: test-member}}}
second: {WaveChallenge: {m_wave: 2}, children: {b: {extends: test-member}}}
last: {WaveChallenge: {m_wave: 3, m_isEndWave: true}, children: {c: {extends: test-member}}}
)";

class ChallengePopups : public HomeTest {
protected:
    ChallengePopups() { Play("set map-level 5"); }

    void OpenList() {
        GoHome();
        Play("tap button-challenge\nwait 0.5");
    }

    /// From the home screen and back to it, with 12 level coins: the hero leaves waves through the ports, and then
    /// either clears the last one and reaches home or is struck down. A win is paid in the save as it is stored, for
    /// its coins and all three waves; a loss pays for its waves when its result shows, and its coins only when claimed.
    /// The steps `during` are played on the way.
    void Run(int portsPassed, bool won, const std::string& during = "") {
        Play("launch");
        MountChallengeArena(kArena);
        Play("until scene Main\nwait 6\ntap button-challenge\nwait 0.5\ntap card-0/button-start\nuntil control");
        if (!during.empty()) Play(during);
        MainModel::levelCoin = 12;
        // Passing a port counts its wave as passed, which is what a loss is paid for.
        for (int port = 0; port < portsPassed; ++port) PassPort();
        if (won) {
            // The last wave's member is killed first, and the level is then finished directly,
            // without a walk to a door.
            m_session.Find("last/c")->Require<ObjectBase>().Hurt(10, false, 0);
            GameController::Finish({0, 0}, {1, 0});
        } else {
            GameController::UpdateHealth(-100);
        }
        Play("until scene Main\nwait 2");
        // Twelve level coins are worth 60 stored coins, five each. A win therefore gives 60 + 3 *
        // 50 = 210 even when no port was passed, and a loss after two ports gives 2 * 50 = 100.
        EXPECT_EQ(StoredInt("user-coin"), won ? 60 + 3 * kEasyWaveBonus : portsPassed * kEasyWaveBonus);
    }

    void PassPort() {
        // Taken before the hero moves, so that the wait at the end has an old value to compare
        // with.
        const int wave = MainModel::waveChallenge;
        Play("press right");
        m_session.Until(SceneTransition::IsPortMaskShown, "the hero to enter a port");
        // The key is let go as soon as the mask shows, so the hero does not run on beyond the
        // arrival port towards the next one.
        Play("release right");
        m_session.Until([wave] { return MainModel::waveChallenge > wave; }, "the next wave");
    }

    static const ChallengeConfigObject& Config() { return *ConfigLoader::instance->challenges; }
    // The index follows the order of difficulties: 0 is Easy, 1 Medium and 2 Hard.
    static int ChestCoins(int difficulty) { return Config().GetLeveLChallenge("0")->levelInfo[difficulty].coin; }
};

// The difficulty is the card's heading, gold and outlined as headings are; the rest is running text, which is at least
// as large as the kit's and stands out from the card's face, locked or not.
TEST_F(ChallengePopups, ACardsTextsAreLargeAndReadOnItsFace) {
    // Static because EXPECT_GE takes its arguments by reference, and the lambda captures only
    // `this`, not automatic locals.
    static constexpr float kSmallestText = 40;
    static constexpr float kLeastContrast = 4.5f;
    Play("set map-level 9");
    OpenList();
    ForEachScreen([this] {
        int locked = 0;
        for (Object* card : m_session.Find("list/items")->Children()) {
            if (!card->IsActive()) continue;
            SCOPED_TRACE(card->Name());
            locked += card->Child("lock").IsActive() ? 1 : 0;
            const Color face = FaceOf(card->Require<Image>());
            for (const Label* label : card->GetAllInChildren<Label>()) {
                // Text inside a button is drawn on the button and not on the card's face, so
                // measuring it against the face would mean nothing.
                if (label->Owner().Name() == "difficulty" || label->Owner().GetInParents<Button>()) continue;
                SCOPED_TRACE(label->text);
                EXPECT_GE(DrawnSize(*label), kSmallestText);
                EXPECT_GE(Contrast(label->color, face), kLeastContrast);
            }
        }
        // Without a locked card on show, the test would pass without having looked at that face at
        // all.
        EXPECT_GT(locked, 0);
    });
}

TEST_F(ChallengePopups, AWonRunPaysOnceAndMovesItsCardToMedium) {
    Run(2, /*won=*/true);
    Play("wait 3\nshot result-won.png");
    // The win has already stored 210 coins. If the claim, or its second tap, paid again, the total
    // in the top bar would be higher.
    DoubleTap("result-challenge/button-claim");
    Play("wait 4.5\nshot result-waves.png\nuntil shown button-next");
    EXPECT_EQ(Text("top-bar/coins/text"), GameUtils::CoinToString(60 + 3 * kEasyWaveBonus));
    DoubleTap("result-challenge/close");
    Play("wait 2\nshot select.png");
    EXPECT_EQ(Text("card-0/difficulty"), "Medium");
    EXPECT_EQ(Text("card-0/passed"), "Passed 1/3");
    Play("tap select-level-challenge/close\nuntil shown button-play");

    // Opening the list afresh from home shows that the coins and the new difficulty do not live
    // only in the popup that was closed.
    OpenList();
    EXPECT_EQ(StoredInt("user-coin"), 60 + 3 * kEasyWaveBonus);
    EXPECT_EQ(Text("card-0/difficulty"), "Medium");
}

TEST_F(ChallengePopups, AVideoOnAWonRunPaysItsCoinsOnceMoreOnTopOfWhatTheWinStored) {
    Run(2, /*won=*/true);
    Play("wait 5\ntap result-challenge/button-x2\nvideo\nuntil shown button-next");
    // The video repeats the 60 coins but not the wave bonus: 2 * 60 + 150 = 270.
    EXPECT_EQ(StoredInt("user-coin"), 2 * 60 + 3 * kEasyWaveBonus);
    EXPECT_EQ(Text("top-bar/coins/text"), GameUtils::CoinToString(2 * 60 + 3 * kEasyWaveBonus));
}

TEST_F(ChallengePopups, ALostRunPaysForTheWavesLeftByPortsKeepsItsOfferThroughAFailedVideoAndCanBeReplayed) {
    Run(2, /*won=*/false);
    // An advert closed early must pay nothing and leave the button in place, because the same
    // button is tapped again below.
    m_session.Services().adverts.outcome = LocalAdverts::Outcome::ClosedEarly;
    Play("tap result-challenge/button-x2\nwait 5");
    EXPECT_EQ(StoredInt("user-coin"), 2 * kEasyWaveBonus);

    m_session.Services().adverts.outcome = LocalAdverts::Outcome::Plays;
    Play("tap result-challenge/button-x2\nvideo\nuntil shown button-replay\nwait 1\nshot result-lost.png");
    // A loss has not yet paid its coins, so the video brings both shares at once: 2 * 60 on top of
    // the 100 for two waves, 220 in all.
    EXPECT_EQ(StoredInt("user-coin"), 120 + 2 * kEasyWaveBonus);
    EXPECT_FALSE(m_session.IsShown("button-next"));
    Play("tap button-replay\nuntil control");
    EXPECT_TRUE(MainModel::levelResult.has_value());
    EXPECT_EQ(MainModel::remainPoint, 3);
}

TEST_F(ChallengePopups, ACardsStartPlaysTheDifficultyAfterTheLastOneWonAndNothingOnceAllAreWon) {
    constexpr int kNothing = -1;
    // `won` holds a level and the index of the hardest difficulty won there. "0:1" is level 0 won
    // at Medium, so its card plays index 2, Hard. After "0:2" nothing is left, unless the reset
    // has fallen due and the card starts again at 0.
    const struct {
        const char* state;
        const char* won;  ///< As stored
        bool resetDue;
        int card;
        int plays;
    } rows[] = {{"new", "", false, 0, 0},           {"Easy won", "0:0", false, 0, 1},
                {"Medium won", "0:1", false, 0, 2}, {"all won", "0:2", false, 0, kNothing},
                {"reset", "0:2", true, 0, 0},       {"locked", "", false, 1, kNothing}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        // This has to come before the values are set, or the state left by the previous row could
        // be saved over them.
        m_session.Quit();  // Which saves what the game holds.
        Play(fmt::format("set challenge-data \"{}\"\nset is-tutorial-challenge-mode 1", row.won));
        // Starts the period now, so that a row's progress expires only if its clock is moved on.
        stored::Write(GameConstant::PLAYER_PREF_TIME_RESET_CHALLENGE, calendar::UtcTicks());
        m_session.Stored().Flush();
        // The period is six hours, 21600 seconds, and this is one second past it.
        if (row.resetDue) Play("clock 21601");
        OpenList();
        const std::string card = "card-" + std::to_string(row.card);
        if (row.plays == kNothing) {
            // A card with nothing to play may hide its button or ignore the tap. Both are
            // accepted, as long as the scene does not change.
            if (m_session.IsShown(card + "/button-start")) Play("tap " + card + "/button-start\nwait 3");
            EXPECT_EQ(World::Get().SceneName(), "Main");
            continue;
        }
        const LevelInfo& map = Config().GetLeveLChallenge(std::to_string(row.card))->levelInfo.at(row.plays);
        EXPECT_EQ(Text(card + "/difficulty"), EnumName(map.challengeType));
        // A step that throws is reported here under the row's trace, so the failing state can be
        // told from the others.
        ASSERT_NO_THROW(Play("tap " + card + "/button-start\nuntil scene Level\nuntil control"));
        EXPECT_EQ(MainModel::mapLevelChallengeName, map.name);
    }
}

TEST_F(ChallengePopups, ChestsPayOnceEachInAnyOrder) {
    Play("set challenge-data \"0:2\"\nset is-tutorial-challenge-mode 1");
    OpenList();
    DoubleTap("card-0/chest-Medium");
    // Opening the Medium chest also pays the Easy one below it, and the second tap adds nothing.
    EXPECT_EQ(StoredInt("user-coin"), ChestCoins(0) + ChestCoins(1));
    Play("tap card-0/chest-Hard\ntap card-0/chest-Easy");

    OpenList();
    // The chests are tapped again on a reopened list, where the total may hold each of the three
    // prizes once only.
    Play("tap card-0/chest-Easy\ntap card-0/chest-Medium\ntap card-0/chest-Hard\ntap card-0/button-start\nwait 3");
    EXPECT_EQ(StoredInt("user-coin"), ChestCoins(0) + ChestCoins(1) + ChestCoins(2));
    EXPECT_EQ(World::Get().SceneName(), "Main");  // With all three won there is nothing to play.
}

TEST_F(ChallengePopups, ProgressIsResetWithinSixHoursEvenFromAStoredFuture) {
    Play("set challenge-data \"0:0\"");
    // A stamp this far ahead, as left by a clock that was later set back, would put the reset off
    // almost forever. The countdown must be cut to one full period.
    stored::Write(GameConstant::PLAYER_PREF_TIME_RESET_CHALLENGE, calendar::UtcTicks() * 2);
    m_session.Stored().Flush();
    OpenList();
    EXPECT_EQ(Text("reset/text"), "RESET IN 06:00:00");
    // Twenty seconds short of the 21600, so Easy still counts as won. The wait of 20 below then
    // crosses the limit while the list is open, and the card must change without being reopened.
    Play("clock 21580");
    OpenList();
    EXPECT_EQ(Text("card-0/difficulty"), "Medium");
    Play("wait 20");
    EXPECT_EQ(Text("card-0/difficulty"), "Easy");
    EXPECT_TRUE(Text("reset/text").starts_with("RESET IN 05:59:"));
    OpenList();
    EXPECT_EQ(Text("card-0/passed"), "Passed 0/3");
}

TEST_F(ChallengePopups, ARunThatOutlastsTheResetIsWonInTheNewPeriodAndItsChestOpens) {
    // The clock passes the reset by 100 seconds while the run is being played, so the win is
    // stored after the old period has ended.
    Run(2, /*won=*/true, "clock 21700");
    EXPECT_EQ(Saved("challenge-data"), "0:0");
    Play("wait 3");
    DoubleTap("result-challenge/button-claim");
    Play("until shown button-next");
    DoubleTap("result-challenge/close");
    Play("wait 2");
    EXPECT_EQ(Saved("challenge-data"), "0:0") << "closing the result must not wipe the win";
    EXPECT_EQ(Text("card-0/passed"), "Passed 1/3");
    EXPECT_TRUE(Text("reset/text").starts_with("RESET IN 05:59:"));
    // Taken after the claim, so that the difference is the chest alone.
    const int coins = MainModel::totalCoin;
    Play("tap card-0/chest-Easy");
    EXPECT_EQ(Saved("user-coin"), std::to_string(coins + ChestCoins(0)));
    // Opened chests are recorded under their own key, in the same form of level and difficulty as
    // the wins.
    EXPECT_EQ(Saved("passed-challenge"), "0:0");
}

TEST_F(ChallengePopups, ARunBegunAtHardThatOutlastsTheResetIsTheNewPeriodsFirstWinAndOpensOneChest) {
    // Medium is the hardest won, so the run starts at Hard, index 2.
    Play("set challenge-data \"0:1\"\nset is-tutorial-challenge-mode 1");
    stored::Write(GameConstant::PLAYER_PREF_TIME_RESET_CHALLENGE, calendar::UtcTicks());
    m_session.Stored().Flush();
    OpenList();
    Play("tap card-0/button-start\nuntil scene Level\nuntil control\nclock 21700");
    ASSERT_EQ(MainModel::mapLevelChallengeName, Config().GetLeveLChallenge("0")->levelInfo.at(2).name);
    // Reports the win directly instead of playing the level. The reset wiped the earlier wins, so
    // it is stored as the first step, "0:0", and not as "0:2", which would open three chests for
    // one win.
    ChallengeController::CompleteChallengeLevels(0, ChallengeType::Hard);
    EXPECT_EQ(Saved("challenge-data"), "0:0");
}

TEST_F(ChallengePopups, ARunBegunAfterTheResetFellDuePlaysFromEasy) {
    Run(0, /*won=*/true);
    // Here the win was stored before the reset, so it belongs to the period that ends while the
    // result is on screen. The next run has to start from Easy, and the stored progress is
    // emptied.
    Play("clock 21700\nwait 3");
    DoubleTap("result-challenge/button-claim");
    Play("until shown button-next\ntap button-next\nuntil control");
    EXPECT_EQ(MainModel::mapLevelChallengeName, "trial-0-easy") << "not Medium, which the last period had reached";
    EXPECT_EQ(Saved("challenge-data"), "");
}

TEST_F(ChallengePopups, ALevelUnlocksWhenTheCampaignReachesItButWaitsOutTheFirstShowing) {
    GoHome();
    const ChallengeLevelInfo& second = Config().challengeLevel.at(1);
    const std::string start = "card-" + second.level + "/button-start";
    const std::string reopen = "tap select-level-challenge/close\nwait 0.5\ntap button-challenge\nwait 0.5\n";
    MainModel::SaveMapLevel(second.levelUnlock - 1);
    Play("tap button-challenge\nwait 0.5");
    EXPECT_FALSE(m_session.IsShown(start));
    // The tap comes while the list is still in its first showing and must not start the level: the
    // list is there to be closed afterwards. After reopening, the same button works.
    Play("wait 1.1\ntap " + start + "\nwait 3\n" + reopen);
    // Reaching the second level's threshold must not unlock the cards further on.
    EXPECT_FALSE(m_session.IsShown("card-" + Config().challengeLevel.back().level + "/button-start"));
    Play("tap " + start + "\nuntil scene Level");
    EXPECT_EQ(std::to_string(MainModel::challengeLevel), second.level);
}

TEST_F(ChallengePopups, DraggingTheListBringsItsLastCardWithinReach) {
    // A campaign this far along unlocks the last card, so that reach is the only thing left to
    // test.
    Play("set map-level 40\nset is-tutorial-challenge-mode 1");
    OpenList();
    Play("wait 1.5");
    const Vec2 screen = m_session.Machine().screenSize;
    for (int swipe = 0; swipe < 3; ++swipe) {
        Input::Get().BeginTouch(0, {screen.x * 0.8f, screen.y / 2});
        // The finger moves in steps of a twentieth of the screen with a frame after each, so the
        // list sees a drag and not one jump.
        for (float x = 0.8f; x > 0.2f; x -= 0.05f) {
            Input::Get().MoveTouch(0, {screen.x * x, screen.y / 2});
            m_session.Frame();
        }
        Input::Get().EndTouch(0, {screen.x * 0.2f, screen.y / 2});
        Play("wait 1");
    }
    const std::string& last = Config().challengeLevel.back().level;
    // The tap works only if the swipes have brought the button on screen, and the level that
    // starts proves it was the right card.
    Play("shot select-end.png\ntap card-" + last + "/button-start\nuntil scene Level");
    EXPECT_EQ(std::to_string(MainModel::challengeLevel), last);
}

}  // namespace
}  // namespace stone
