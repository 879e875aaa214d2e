/*
 * Moves the player's progress between the static fields of MainModel and the settings store, and
 * can put those fields back to what they held at launch. Loading and saving walk the same table of
 * keys, fields and new-player values, while the pet and the map level are handled apart.
 * LoadConfig has to come first: it parses both configurations, reads the player with their help
 * and writes the result back. As long as configLoaded is false, SaveAllInfo writes nothing.
 */
#include "core/config/json_records.h"
#include "core/game_constant.h"
#include "core/main_model.h"
#include "core/model/calendar.h"
#include "core/model/launch_values.h"
#include "core/model/stored.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "level/level_config.h"

namespace stone {

namespace {

using Model = MainModel;
using Keys = GameConstant;

/// Beyond anybody's play, and far enough from overflow for every sum that is made with a level.
constexpr int kLastMapLevel = 999'999;

// Keeps references to the fields beside copies of their values, so a field missing from this list
// would carry its value over into the next launch. configLoaded falls back with the rest, and with
// it the permission to save.
LaunchValues launchValues(Model::m_currentSkin, Model::unlockSkins, Model::m_currentWeapon, Model::unlockWeapons,
                          Model::m_tryWeapon, Model::timeTryWeapon, Model::currentPetSkin, Model::currentPetSkill,
                          Model::unlockPetSkins, Model::unlockPetSkills, Model::petInfo, Model::totalCoin,
                          Model::totalHeart, Model::spinQuatity, Model::keyQuantity, Model::first7DayDailyReward,
                          Model::dailyRewardCount, Model::dailyRewardTime, Model::lastTimeAccess, Model::firstBonusCoin,
                          Model::tutorialAutoFire, Model::tutorialChallenge, Model::tutorialChallengeLevel,
                          Model::unlockChallengeLevels, Model::starChallengeLevels, Model::passedChallengeLevels,
                          Model::timeChallenge, Model::m_tryWeaponChallenge, Model::timeTryWeaponChallenge,
                          Model::hasUnlockLevelChallenge, Model::configLoaded, Model::storeConfig, Model::petConfig,
                          Model::paused, Model::showingPopup, Model::isAutoFire, Model::m_trySkin,
                          Model::m_objTryWeaponAds, Model::modePlaying, Model::mapLevel, Model::mapLevelName,
                          Model::health, Model::remainPoint, Model::levelCoin, Model::levelCoinPaid,
                          Model::levelBonusCoinRatio, Model::maxLevelCoin, Model::levelTreasureKeys, Model::keys,
                          Model::savePoint, Model::playBegun, Model::goalReached, Model::canRevive,
                          Model::reviveNoSavePoint, Model::levelResult, Model::m_currentWeaponChallenge,
                          Model::immortalRevivalChallenge, Model::waveChallenge, Model::maxWaveChallenge,
                          Model::challengeLevel, Model::mapLevelChallengeName, Model::countReviveChallenge,
                          Model::countReviveCoin, Model::challengeHeart, Model::boosterChallenge, Model::wavesPaid);

/// Gives each plainly stored field with its key and its value for a new player.
void ForEachSavedField(auto visit) {
    using List = std::vector<int>;
    using Table = std::map<int, int>;
    // The type of the third argument picks the overload of stored::Read, the type of the field
    // that of stored::Write. The two must agree, or a value would be saved in one form and looked
    // for in another: hence 0.0 and std::int64_t{0} below, not a plain 0.
    visit(Keys::PLAYER_PREF_CURRENT_SKIN, Model::m_currentSkin, 1);
    visit(Keys::PLAYER_PREF_UNLOCK_SKINS, Model::unlockSkins, List{1});
    visit(Keys::PLAYER_PREF_CURRENT_WEAPON, Model::m_currentWeapon, 1);
    visit(Keys::PLAYER_PREF_UNLOCK_WEAPONS, Model::unlockWeapons, List{1});
    visit(Keys::PLAYER_PREF_CURRENT_PET_SKIN, Model::currentPetSkin, 1);
    visit(Keys::PLAYER_PREF_UNLOCK_PET_SKINS, Model::unlockPetSkins, List{1});
    visit(Keys::PLAYER_PREF_UNLOCK_PET_SKILLS, Model::unlockPetSkills, List{0});
    visit(Keys::PLAYER_PREF_TRY_WEAPON_SKIN, Model::m_tryWeapon, -1);
    visit(Keys::PLAYER_PREF_TRY_WEAPON_TIME, Model::timeTryWeapon, 0);
    visit(Keys::PLAYER_PREF_USER_HEART, Model::totalHeart, GameConstant::DEFAULT_BEGIN_HEART);
    visit(Keys::PLAYER_PREF_USER_COIN, Model::totalCoin, 0);
    visit(Keys::PLAYER_PREF_TUTORIAL_AUTO_FIRE, Model::tutorialAutoFire, true);
    visit(Keys::PLAYER_PREF_FIRST_BONUS_COIN, Model::firstBonusCoin, true);
    visit(Keys::PLAYER_PREF_SPIN_QUANTITY, Model::spinQuatity, 1);
    visit(Keys::PLAYER_PREF_KEY_QUANTITY, Model::keyQuantity, 0);
    visit(Keys::PLAYER_PREF_DAILY_REWARD_FIRST7DAY, Model::first7DayDailyReward, true);
    visit(Keys::PLAYER_PREF_DAILY_REWARD_COUNT, Model::dailyRewardCount, -1);
    visit(Keys::PLAYER_PREF_DAILY_REWARD_TIME, Model::dailyRewardTime, 0.0);
    visit(Keys::PLAYER_PREF_LAST_TIME_ACCESS, Model::lastTimeAccess, std::int64_t{0});
    visit(Keys::PLAYER_PREF_UNLOCK_CHALLENGE_LEVELS, Model::unlockChallengeLevels, List{0});
    visit(Keys::PLAYER_PREF_CHALLENGE_DATA, Model::starChallengeLevels, Table{});
    visit(Keys::PLAYER_PREF_PASSED_CHALLENGE, Model::passedChallengeLevels, Table{});
    visit(Keys::PLAYER_PREF_IS_TUTORIAL_CHALLENGE_MODE, Model::tutorialChallengeLevel, false);
    visit(Keys::PLAYER_PREF_TUTORIAL_CHALLENGE, Model::tutorialChallenge, true);
    // A player without a stored time gets the moment of loading. LoadConfig saves straight
    // afterwards, so later launches read that moment back instead of taking a new one.
    visit(Keys::PLAYER_PREF_TIME_RESET_CHALLENGE, Model::timeChallenge, calendar::UtcTicks());
    visit(Keys::PLAYER_PREF_TRY_WEAPON_SKIN_CHALLENGE, Model::m_tryWeaponChallenge, -1);
    visit(Keys::PLAYER_PREF_TRY_WEAPON_TIME_CHALLENGE, Model::timeTryWeaponChallenge, 0);
    visit(Keys::PLAYER_PREF_HAS_UNLOCK_LEVEL_CHALLENGE, Model::hasUnlockLevelChallenge, false);
}

/// What no play can store, and only a damaged save holds: a weapon that the store lacks, or a negative balance.
bool IsImpossible(std::string_view key, int value, int fresh) {
    for (const char* weapon : {Keys::PLAYER_PREF_CURRENT_WEAPON, Keys::PLAYER_PREF_TRY_WEAPON_SKIN,
                               Keys::PLAYER_PREF_TRY_WEAPON_SKIN_CHALLENGE}) {
        // The new player's value passes without a look at the store, as the trial weapons start at
        // -1. A stored 42 is impossible when GetWeapon(42) finds nothing.
        if (key == weapon) return value != fresh && !Model::storeConfig.GetWeapon(value);
    }
    for (const char* balance : {Keys::PLAYER_PREF_USER_COIN, Keys::PLAYER_PREF_USER_HEART,
                                Keys::PLAYER_PREF_SPIN_QUANTITY, Keys::PLAYER_PREF_KEY_QUANTITY}) {
        if (key == balance) return value < 0;
    }
    return false;
}

/// A new pet mines at the rate of the current pet skin, which must have been read.
void LoadPet() {
    Model::currentPetSkill = static_cast<PetSkill>(stored::Read(Keys::PLAYER_PREF_CURRENT_PET_TYPE, 0));
    Model::petInfo = {};
    // Comes before the stored data is read: a player who has none gets "{}", which names no field
    // to replace these values.
    Model::petInfo.StartMining(Model::petConfig.GetSkinInfo(Model::currentPetSkin));
    if (!ReadJson(Settings::Get().GetString(Keys::PLAYER_PREF_PET_DATA, "{}"), Model::petInfo)) {
        log::Warning("The stored setting '{}' is damaged: the pet starts afresh", Keys::PLAYER_PREF_PET_DATA);
    }
}

// The skill has a key of its own, as a number, and the rest is one JSON text; LoadPet reads both
// back. The flush is left to SaveAllInfo.
void SavePet() {
    stored::Write(Keys::PLAYER_PREF_CURRENT_PET_TYPE, static_cast<int>(Model::currentPetSkill));
    Settings::Get().SetString(Keys::PLAYER_PREF_PET_DATA, WriteJson(Model::petInfo));
}

}  // namespace

void MainModel::Reset() {
    launchValues.Restore();
}

void MainModel::LoadConfig(std::string_view storeText, std::string_view petText) {
    // Both configurations must be in place before LoadUserInfo: the weapon check looks into
    // storeConfig, and the pet starts from a skin of petConfig.
    if (!ReadJson(storeText, storeConfig)) log::Fatal("The store configuration does not parse");
    if (!ReadJson(petText, petConfig)) log::Fatal("The pet configuration does not parse");
    // Must be set before SaveAllInfo, which would otherwise return at once.
    configLoaded = true;
    LoadUserInfo();
    // Stores a new player's defaults, and overwrites damaged values with what loading made of
    // them.
    SaveAllInfo();
}

void MainModel::LoadUserInfo() {
    ForEachSavedField([](const char* key, auto& field, const auto& fresh) {
        field = stored::Read(key, fresh);
        // Decided at compile time, because the walk also brings lists and tables, which
        // IsImpossible could not take. Flags, 64-bit times and doubles are not checked either.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, int>) {
            if (IsImpossible(key, field, fresh)) {
                log::Warning("The stored setting '{}' is damaged: {} is ignored", key, field);
                field = fresh;
            }
        }
    });
    // After the walk, which has read currentPetSkin by now.
    LoadPet();
}

void MainModel::SaveAllInfo() {
    // The fields of a player who has not been loaded would wipe the saved game.
    if (!configLoaded) return;
    // Set before the walk, which writes this field along with the others.
    lastTimeAccess = calendar::LocalTicks();
    ForEachSavedField([](const char* key, const auto& field, const auto& /*fresh*/) { stored::Write(key, field); });
    SavePet();
    // stored::Write does not flush, so one flush here covers the whole set.
    Settings::Get().Flush();
}

int MainModel::GetMapLevel() {
    // Past the numbers that the level list can name, Play would find no level.
    const int last =
        LevelConfig::instance ? std::min(LevelConfig::instance->LastLevel(), kLastMapLevel) : kLastMapLevel;
    // The store holds the index last saved, and play goes on one past it: 7 gives 8, and no entry
    // gives 0. Clamping comes before the addition, so even the largest int cannot overflow. With a
    // last level of 50, a stored 70 becomes 49 and then 50.
    mapLevel = std::clamp(stored::Read(Keys::PLAYER_PREF_MAP_LEVEL, -1), -1, last - 1) + 1;
    return mapLevel;
}

// Stores the index as given and then derives mapLevel from it, so that the field is up to date at
// once: saving 4 makes it 5, unless the list ends earlier.
void MainModel::SaveMapLevel(int index) {
    stored::Write(Keys::PLAYER_PREF_MAP_LEVEL, index);
    Settings::Get().Flush();
    GetMapLevel();
}

}  // namespace stone
