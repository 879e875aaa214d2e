#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/pet_config.h"
#include "core/config/store_config.h"
#include "core/game_enums.h"
#include "core/game_records.h"

namespace stone {

/// The player's saved progress, and the state of the level being played. Everybody reads the fields; a change that a
/// screen must hear about goes through `MainController` or `GameController`. An operation saves everything, unless it
/// says otherwise.
class MainModel {
public:
    static constexpr int S_MAX_HEALTH = 100;
    static constexpr int S_TIME_REVIVE = 10;  ///< Seconds

    // Saved. A new field also belongs in both lists of "model/main_model_storage.cpp".
    static inline int m_currentSkin = 1;
    static inline std::vector<int> unlockSkins;
    static inline int m_currentWeapon = 1;
    static inline std::vector<int> unlockWeapons;
    static inline int m_tryWeapon = -1;   ///< -1 for none
    static inline int timeTryWeapon = 0;  ///< Seconds left
    static inline int currentPetSkin = 1;
    static inline PetSkill currentPetSkill = PetSkill::Default;
    static inline std::vector<int> unlockPetSkins;
    static inline std::vector<int> unlockPetSkills;
    static inline PetInfo petInfo;
    static inline int totalCoin = 0;
    static inline int totalHeart = 3;
    static inline int spinQuatity = 1;
    static inline int keyQuantity = 0;  ///< Treasure keys
    static inline bool first7DayDailyReward = true;
    static inline int dailyRewardCount = 0;         ///< The day last claimed; -1 for a new player.
    static inline double dailyRewardTime = 0;       ///< Seconds since 1970, UTC
    static inline std::int64_t lastTimeAccess = 0;  ///< Local ticks; see "model/calendar.h".
    static inline bool firstBonusCoin = true;
    static inline bool tutorialAutoFire = true;              ///< Still to be shown
    static inline bool tutorialChallenge = true;             ///< Still to be shown
    static inline bool tutorialChallengeLevel = false;       ///< Has been shown
    static inline std::vector<int> unlockChallengeLevels;    ///< Their `levelUnlock` values
    static inline std::map<int, int> starChallengeLevels;    ///< Level to the highest `ChallengeType` won
    static inline std::map<int, int> passedChallengeLevels;  ///< Level to the highest `ChallengeType` paid
    static inline std::int64_t timeChallenge = 0;            ///< UTC ticks of the last reset
    static inline int m_tryWeaponChallenge = -1;
    static inline int timeTryWeaponChallenge = 0;
    static inline bool hasUnlockLevelChallenge = false;

    // The running game. A new field also belongs in the launch values of "model/main_model_storage.cpp".
    static inline bool configLoaded = false;
    static inline StoreConfig storeConfig;
    static inline PetConfig petConfig;
    static inline bool paused = false;
    static inline bool showingPopup = false;
    static inline bool isAutoFire = false;
    static inline int m_trySkin = -1;
    static inline int m_objTryWeaponAds = -1;  ///< The weapon of the last offer in a level.
    static inline ModeType modePlaying = ModeType::Normal;

    // The level being played
    static inline int mapLevel = 0;
    static inline std::string mapLevelName;
    static inline bool playBegun = false;    ///< The player has been given control.
    static inline bool goalReached = false;  ///< The hero is at the goal, and only the completion may end the level.
    static inline int health = 0;
    static inline int remainPoint = 0;  ///< Targets left
    static inline int levelCoin = 0;
    /// Of `levelCoin`, what is already in the saved coins: a level pays as soon as it is won.
    static inline int levelCoinPaid = 0;
    static inline int levelBonusCoinRatio = 1;
    static inline int maxLevelCoin = 0;
    static inline int levelTreasureKeys = 0;
    static inline std::vector<std::string> keys;  ///< Door keys
    static inline std::optional<Vec2> savePoint;
    static inline bool canRevive = false;
    static inline bool reviveNoSavePoint = false;
    static inline std::optional<LevelResult> levelResult;  ///< Absent until the first level.

    // The challenge run
    static inline int m_currentWeaponChallenge = 1;
    static inline bool immortalRevivalChallenge = false;
    static inline int waveChallenge = 0;
    static inline int maxWaveChallenge = 0;
    static inline int challengeLevel = 0;
    static inline std::string mapLevelChallengeName;
    static inline int countReviveChallenge = 0;
    static inline int countReviveCoin = 0;  ///< Multiplies the price of the next revival.
    static inline int challengeHeart = 0;
    static inline BoosterChallenege boosterChallenge;
    static inline bool wavesPaid = false;  ///< The bonus of the waves passed is in the saved coins.

    // Start-up and storage

    /// Every field as it is before anything is loaded. Does not save.
    static void Reset();
    static void LoadConfig(std::string_view storeText, std::string_view petText);
    /// Does not save.
    static void LoadUserInfo();
    static void SaveAllInfo();

    // Queries

    /// Every scene sets the hero up in this skin, whichever is selected or on trial.
    static constexpr int currentSkin() { return 31; }
    /// The weapon on trial, or else the selected one.
    static int currentWeapon() { return m_tryWeapon >= 0 ? m_tryWeapon : m_currentWeapon; }
    static int currentWeaponChallenge() {
        return m_tryWeaponChallenge >= 0 ? m_tryWeaponChallenge : m_currentWeaponChallenge;
    }
    /// The figure's skin for the held gun.
    static std::string GetCurrentWeapon();
    static std::string GetCurrentWeaponChallenge();
    static float GetRemainHealth() { return static_cast<float>(health) / S_MAX_HEALTH; }
    /// The next campaign level, from 0; also leaves it in `mapLevel`.
    static int GetMapLevel();
    static bool HasKey(std::string_view id);
    /// What the damage booster adds to a bullet.
    static int GetDamageUpChallenge(int baseDamage);
    static bool HasDailyReward();
    /// Whether the player can afford a skin or a weapon that they lack.
    static bool CanBuyCoinSkin();
    /// Whether the level has been won, and the highest difficulty (0 if not).
    static std::pair<bool, int> GetStatsChallengeLevel(int level);
    /// -1 when no reward has been claimed.
    static int GetPassedChallengeLevel(int level);

    // The level

    static void InitGameInfo();
    static void InitWeaponChallenge();
    /// Stores the level just finished or skipped, and nothing else.
    static void SaveMapLevel(int index);

    // These do not save.
    static void UpdateHealth(int change);
    /// Restores the health for a revival; the save point stays.
    static void ResetSavePoint() { health = S_MAX_HEALTH; }
    static void AddKey(std::string id) { keys.push_back(std::move(id)); }
    static void RemoveKey(std::string_view id);
    static void BuffPetHeart();
    static void UpdateCountReviveChallenge() { ++countReviveChallenge; }
    static void UpdateCountReviveCoin() { ++countReviveCoin; }
    static void SelectSkin(int skin);
    static void TrySkin(int skin) { m_trySkin = skin; }
    static void SelectWeapon(int weapon) { m_currentWeapon = weapon; }
    static void SelectWeaponChallenge(int weapon);
    static void TurnOnAutoFire(bool on);
    static void ResetPetCoin();

    // The economy
    static void UpdateTotalCoin(int change);
    static void UpdateHeart(int change);
    static void UpdateSpin(int change);
    static void UpdateKeyTreasure(int change);
    static void BuySkin(int skin);
    /// Ends the trial of that weapon, with it selected.
    static void BuyWeapon(int weapon);
    static void UpdateFirstBonusCoin();
    static void ChecktutorialAutoFire();
    static void ChecktutorialChallenge();
    static void ResetFirst7DayDailyReward();
    static void ClaimDailyReward(int day);

    // Trials. One ends when its time is set to 0 or less.
    static void TryWeapon(int weapon);
    static void UpdateTryWeaponTime(int seconds);
    static void ResetTryWeapon() { UpdateTryWeaponTime(0); }
    static void TryWeaponChallenge(int weapon);
    static void UpdateTryWeaponChallengeTime(int seconds);

    // Challenge progress
    static void UnlockLevelChallenge(int levelUnlock);
    static void UpdateStarChallengeLevels(int level, ChallengeType type);
    static void UpdateRewardChallengeLevels(int level, ChallengeType type);
    static void ClearChallengeLevels();
    static void UpdateTimeResetChallenge();

    // The pet
    /// Counts one video towards the skill.
    static void UnlockPetSkill(int skill);
    static void ChangePetSkill(int skill);
    static void UnlockPetSkin(int skin);
    static void ChangePetSkin(int skin);
};

}  // namespace stone
