/*
 * Checks the player's progress as it passes between the settings store, the static model and the
 * controller that announces changes. The fixture's Load restarts the game and feeds it the store
 * and a small pet configuration, so a test can write raw settings, load, act and compare the
 * stored table again. A simulated clock with an adjustable offset drives rewards and pet mining.
 * Recorded events share one list, which makes their order across events testable.
 */
#include "core/main_model.h"

#include <gmock/gmock.h>

#include "core/main_controller.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "support/engine_test.h"

namespace stone {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Model : public EngineTest {
protected:
    // Settings written before this call are what the restarted game reads. Pet skin 1 has a step
    // of 60 s and skin 2 one of 10 s, skill 1 needs two adverts, and the extra key shows that
    // unknown entries pass without a warning.
    void Load() {
        Relaunch();
        MainController::LoadConfig(Assets::Get().Find<TextAsset>("store")->text, R"({
            "skins": [{"skin": 1, "coin": 2, "time": 60}, {"skin": 2, "time": 10}],
            "skills": [{"id": 1, "ads": 2}], "unknown": true})");
    }

    // The format is kept as a bare pointer, so pass a string literal. It is known only at run
    // time, hence fmt::runtime; its placeholders must fit the event's arguments.
    template <class... Args>
    void Record(Event<Args...>& event, const char* format) {
        event.Add(&m_listener,
                  [this, format](Args... args) { m_heard.push_back(fmt::format(fmt::runtime(format), args...)); });
    }

    Trackable m_listener;
    std::vector<std::string> m_heard;
};

TEST_F(Model, ANewPlayerIsStoredUnderTheKnownKeysAndEncodings) {
    // Set before loading, because the load is what stamps the times into a new player's settings.
    m_clock.utcOffset = 1h;
    Load();
    // The two long tick values differ by 36,000,000,000 units of 100 ns, exactly the one-hour
    // offset. last-time-access therefore holds local time, while time-reset-challenge holds UTC,
    // the same instant as the 1803902400 Unix seconds in pet-data.
    const Settings::Table expected{
        {"current-skin", 1},
        {"unlock-skins", "1"},
        {"current-weapon", 1},
        {"unlock-weapons", "1"},
        {"current-pet-skin", 1},
        {"current-pet-type", 0},
        {"unlock-pet-skins", "1"},
        {"unlock-pet-skills", "0"},
        {"pet-data", R"({"data":[],"total_coin":0,"mining_coin":2,"step_time":60,"start_time":1803902400})"},
        {"try-weapon-skin", -1},
        {"try-weapon-time", 0},
        {"user-heart", 3},
        {"user-coin", 0},
        {"tutorial-auto-fire", 1},
        {"first-bonus-coin", 1},
        {"spin-quantity", 1},
        {"key-quantity", 0},
        {"daily-rewards-first7day", 1},
        {"daily-rewards-count", -1},
        {"daily-rewards-time", "0"},
        {"last-time-access", "639395028000000000"},
        {"unlock-challenge-levels", "0"},
        {"challenge-data", ""},
        {"passed-challenge", ""},
        {"is-tutorial-challenge-mode", 0},
        {"tutorial-challenge", 1},
        {"time-reset-challenge", "639394992000000000"},
        {"try-weapon-skin-challenge", -1},
        {"try-weapon-time-challenge", 0},
        {"has-unlock-level-challenge", 0},
    };
    EXPECT_EQ(m_settings.All(), expected);
    EXPECT_EQ(MainModel::GetMapLevel(), 0);
    EXPECT_THAT(m_warnings, IsEmpty());
}

TEST_F(Model, ProgressSurvivesARestartAndTheRunningStateDoesNot) {
    Load();
    // The quarter second shows up in daily-rewards-time as ".25", so the fraction of a claim's
    // time is stored too.
    m_clock.Advance(250ms);
    MainModel::SaveMapLevel(6);
    MainModel::UpdateTotalCoin(700);
    MainModel::BuyWeapon(12);
    MainModel::TryWeapon(5);
    MainModel::UpdateStarChallengeLevels(3, ChallengeType::Hard);
    MainModel::UpdateStarChallengeLevels(5, ChallengeType::Easy);
    MainModel::UnlockPetSkill(1);
    MainModel::ClaimDailyReward(2);
    MainModel::modePlaying = ModeType::Challenge;
    const Settings::Table saved = m_settings.All();
    EXPECT_EQ(m_settings.GetString("unlock-weapons"), "1,12");
    // Each entry is a level and the number of its difficulty: Hard is stored as 2 and Easy as 0.
    EXPECT_EQ(m_settings.GetString("challenge-data"), "3:2,5:0");
    EXPECT_EQ(m_settings.GetString("daily-rewards-time"), "1803902400.25");

    // Restarted without LoadConfig, so the model holds no player yet. Saving in this state must
    // leave the stored table untouched.
    Relaunch();
    MainModel::SaveAllInfo();
    EXPECT_EQ(m_settings.All(), saved) << "a save before the load must not wipe the player";

    Load();
    EXPECT_EQ(m_settings.All(), saved);
    // Level 6 was saved as finished, so the map stands at 7.
    EXPECT_EQ(MainModel::GetMapLevel(), 7);
    // The weapon on trial takes precedence over the selected one. Buying 12 did not select it, so
    // when the trial time reaches zero the answer falls back to gun_1.
    EXPECT_EQ(MainModel::GetCurrentWeapon(), "gun_5");
    EXPECT_EQ(MainModel::modePlaying, ModeType::Normal);
    MainModel::UpdateTryWeaponTime(0);
    EXPECT_EQ(MainModel::GetCurrentWeapon(), "gun_1");
}

TEST_F(Model, ADamagedValueIsLoggedAndRepairedAlone) {
    // Lists are repaired entry by entry: "1,x,,7,99999999999" loses the word, the blank and the
    // number too large for an int. In challenge-data the first entry for level 3 wins over the
    // later "3:0". The pet record is instead reset as a whole: one bad step_time also costs its 7
    // coins.
    const struct {
        const char* key;
        Settings::Value damaged;
        Settings::Value repaired;
    } cases[] = {
        {"user-heart", "many", 3},
        {"user-heart", -3, 3},
        {"key-quantity", -1, 0},
        {"current-weapon", 9999, 1},
        {"try-weapon-skin", 9999, -1},
        {"try-weapon-skin-challenge", 0, -1},
        {"unlock-weapons", "1,x,,7,99999999999", "1,7"},
        {"unlock-skins", "?", "1"},
        {"challenge-data", "3:2,oops,4:,5:1:1,3:0,6:1", "3:2,6:1"},
        {"daily-rewards-time", "12,5", "0"},
        {"daily-rewards-time", "nan", "0"},
        {"time-reset-challenge", "1e5", "639394992000000000"},
        {"pet-data", R"({"total_coin":7,"step_time":"slow"})",
         R"({"data":[],"total_coin":0,"mining_coin":2,"step_time":60,"start_time":1803902400})"},
    };
    // A bystander value: comparing whole tables below proves that repairing one key leaves this
    // one at 41.
    m_settings.SetInt("user-coin", 41);
    Load();
    for (const auto& [key, damaged, repaired] : cases) {
        SCOPED_TRACE(key);
        // Taken while the store is still sound, before the damage. Each round ends with a repaired
        // store, so the next one starts from a good table again.
        Settings::Table expected = m_settings.All();
        expected[key] = repaired;
        // Earlier rounds and loads may have logged the same key, so the list is emptied to tie the
        // warning to this load.
        m_warnings.clear();
        m_settings.Set(key, damaged);
        Load();
        EXPECT_EQ(m_settings.All(), expected);
        EXPECT_THAT(m_warnings, testing::Contains(HasSubstr(key)));
    }
}

TEST_F(Model, ExtremeStoredNumbersDoNotWrapAround) {
    m_settings.SetInt("user-coin", std::numeric_limits<int>::max());
    Load();
    MainModel::UpdateTotalCoin(500);
    EXPECT_EQ(MainModel::totalCoin, std::numeric_limits<int>::max());
    // Taking 500 off again must give exactly the maximum less 500, which shows that the excess was
    // discarded and not remembered.
    MainModel::UpdateTotalCoin(-500);
    EXPECT_EQ(MainModel::totalCoin, std::numeric_limits<int>::max() - 500);
    // No load follows: GetMapLevel reads the stored value at the time of the call and limits it
    // there.
    m_settings.SetInt("map-level", -7);
    EXPECT_EQ(MainModel::GetMapLevel(), 0);
    // With no level list to hold it lower, the map stops at level 999 999, far from overflow in any sum with a level.
    m_settings.Set("map-level", std::int64_t{1} << 40);
    EXPECT_EQ(MainModel::GetMapLevel(), 999'999);
}

TEST_F(Model, TheDailyRewardComesAfterLevelFourAndReturnsAtLocalMidnight) {
    m_clock.utcOffset = 7h;  // Seven in the evening
    Load();
    MainModel::SaveMapLevel(3);
    EXPECT_FALSE(MainModel::HasDailyReward());
    MainModel::SaveMapLevel(4);
    EXPECT_TRUE(MainModel::HasDailyReward());
    MainModel::ClaimDailyReward(0);
    // The test clock starts at noon UTC, so with seven hours added midnight is five hours away.
    // One second less must still refuse the reward.
    m_clock.Advance(5h - 1s);
    EXPECT_FALSE(MainModel::HasDailyReward());
    m_clock.Advance(1s);
    EXPECT_TRUE(MainModel::HasDailyReward());
}

TEST_F(Model, ADailyRewardClaimedJustAfterMidnightInSummerTimeStaysClaimedWhenTheClocksGoBack) {
    m_clock.utcOffset = 1h;
    Load();
    MainModel::SaveMapLevel(4);
    m_clock.Advance(11h + 30min);  // Half past midnight, local summer time
    MainModel::ClaimDailyReward(0);
    // The claim falls at 00:30 local time, 23:30 UTC, and the offset drops to zero 90 minutes
    // later. Read with the new offset, the claim would seem to belong to the day before, and the
    // reward would wrongly return.
    m_clock.ChangeOffsetIn(1h + 30min, 0h);
    m_clock.Advance(8h);
    EXPECT_FALSE(MainModel::HasDailyReward());
    // Eight hours after the claim it is 07:30 UTC, now local time too, leaving 16.5 hours to
    // midnight.
    m_clock.Advance(16h + 30min - 1s);
    EXPECT_FALSE(MainModel::HasDailyReward());
    m_clock.Advance(1s);
    EXPECT_TRUE(MainModel::HasDailyReward());
}

TEST_F(Model, TheDamageBoosterRoundsHalvesToEven) {
    MainModel::boosterChallenge.damageUp = 50;
    // Half of 1 is 0.5 and gives 0, half of 3 is 1.5 and gives 2, half of 5 is 2.5 and gives 2.
    // Ordinary rounding would turn the first into 1 and the last of these into 3.
    for (const auto& [base, bonus] : {std::pair{1, 0}, {3, 2}, {5, 2}, {10, 5}}) {
        EXPECT_EQ(MainModel::GetDamageUpChallenge(base), bonus) << base;
    }
}

TEST_F(Model, ThePetBanksAtItsOldRateMinesUpToItsCapAndLearnsFromVideos) {
    Load();
    m_clock.Advance(150s);
    // Changing the pet has to bank what the old one earned: 150 s hold two full steps of 60 s.
    // Counted at the new step of 10 s they would give 15.
    MainController::ChangePetSkin(2);
    m_clock.Advance(35s);
    MainController::ClaimPetCoin();
    // The 3 are the full steps in the 35 s since the change; the remaining 5 s earn nothing.
    EXPECT_EQ(MainModel::totalCoin, 2 + 3);
    EXPECT_EQ(MainModel::petInfo.CalculateTotalCoin(), 0);
    // This is 700,000 steps of 10 s, far above the cap of 10,000.
    m_clock.Advance(7'000'000s);
    EXPECT_EQ(MainModel::petInfo.CalculateTotalCoin(), 10000);

    // The configuration asks for two adverts, so the first call only counts. The second unlocks
    // the skill and removes its counter, which leaves the pet's data empty.
    MainController::UnlockPetSkill(1);
    EXPECT_THAT(MainModel::unlockPetSkills, ElementsAre(0));
    MainController::UnlockPetSkill(1);
    EXPECT_THAT(MainModel::unlockPetSkills, ElementsAre(0, 1));
    EXPECT_THAT(MainModel::petInfo.data, IsEmpty());
}

TEST_F(Model, APurchaseNeedsItsPriceAndIsAnnouncedAfterTheCoins) {
    // One coin short of the price, so the single coin added later decides between refusal and
    // purchase.
    m_settings.SetInt("user-coin", 1499);
    Load();
    Record(MainController::updateCoinEvent, "coins {}");
    Record(MainController::updateStoreSkinEvent, "skin {}");
    EXPECT_FALSE(MainModel::CanBuyCoinSkin());
    MainController::BuyCoinSkin(1500, 2);
    EXPECT_THAT(m_services.journal.lines, IsEmpty());

    MainController::UpdateCoin(1);
    EXPECT_TRUE(MainModel::CanBuyCoinSkin());
    MainController::BuyCoinSkin(1500, 2);
    // The list starts with the coin added after the refusal, so the refused purchase announced
    // nothing. In the successful one, listeners hear the new balance before the skin.
    EXPECT_THAT(m_heard, ElementsAre("coins 1500", "coins 0", "skin 2"));
    EXPECT_EQ(m_settings.GetString("unlock-skins"), "1,2");
    EXPECT_THAT(m_services.journal.lines, testing::Contains(HasSubstr("UNLOCK_SKIN")));
}

TEST_F(Model, SelectionsAndTrialsAnnounceWhatTheyReplace) {
    Load();
    Record(MainController::changeSkinEvent, "skin {} {}");
    Record(MainController::changeWeaponEvent, "weapon {} {} {}");
    MainController::SelectSkin(4);
    MainController::TrySkin(7, false);
    MainController::TryWeapon(8, false);
    // With false the choice is announced but weapon 8 stays in use on trial; with true the trial
    // ends and 3 takes over. Both announcements name 8 as the old weapon, because the trial was
    // still running each time.
    MainController::SelectWeapon(3, false);
    EXPECT_EQ(MainModel::currentWeapon(), 8);
    MainController::SelectWeapon(3, true);
    EXPECT_EQ(MainModel::currentWeapon(), 3);
    EXPECT_THAT(m_heard,
                ElementsAre("skin 31 4", "skin 31 7", "weapon 1 8 true", "weapon 8 3 false", "weapon 8 3 false"));
}

}  // namespace

}  // namespace stone
