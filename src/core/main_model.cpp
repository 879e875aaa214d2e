/*
 * Changes the static fields that hold the player's progress and the level in play. A saving
 * operation first sets its fields and then calls `SaveAllInfo`, which takes no arguments and
 * stores the state as it stands, including earlier changes that were not saved at the time. An
 * operation that touches several fields therefore sets the last one through `SetAndSave`, so that
 * one write covers them all. Weapon trials pair an id, -1 for none, with the seconds left.
 */
#include "core/main_model.h"

#include <algorithm>
#include <cmath>

#include "core/model/calendar.h"
#include "core/model/saturated.h"
#include "core/remote_config.h"
#include "services/tracking_manager.h"

namespace stone {

namespace {

bool Holds(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// Field and value must have exactly the same type, or `T` cannot be deduced; that is why callers
// cast enums to `int` for the maps.
template <class T>
void SetAndSave(T& field, T value) {
    field = value;
    MainModel::SaveAllInfo();
}

std::string GunSkin(int weapon) {
    return "gun_" + std::to_string(weapon);
}

}  // namespace

std::string MainModel::GetCurrentWeapon() {
    return GunSkin(currentWeapon());
}

std::string MainModel::GetCurrentWeaponChallenge() {
    return GunSkin(currentWeaponChallenge());
}

bool MainModel::HasKey(std::string_view id) {
    return std::ranges::find(keys, id) != keys.end();
}

int MainModel::GetDamageUpChallenge(int baseDamage) {
    // Halves round to the even neighbour.
    return static_cast<int>(std::nearbyint(boosterChallenge.damageUp / 100 * static_cast<float>(baseDamage)));
}

bool MainModel::HasDailyReward() {
    // The comparison is strict: with a threshold of 3, the reward first shows at map level 4.
    // `GetMapLevel` also writes `mapLevel`, which does not happen when today's reward has been
    // claimed.
    return !calendar::IsToday(dailyRewardTime) && RemoteConfig::levelShowDailyReward < GetMapLevel();
}

bool MainModel::CanBuyCoinSkin() {
    // Generic because skins and weapons are different lists; both kinds of item keep their id in
    // `skin`. A price equal to the total counts as within reach.
    const auto anyWithinReach = [](const auto& items, const std::vector<int>& owned) {
        return std::ranges::any_of(
            items, [&](const auto& item) { return item.price <= totalCoin && !Holds(owned, item.skin); });
    };
    return anyWithinReach(storeConfig.coin_skins, unlockSkins) ||
           anyWithinReach(storeConfig.coin_weapons, unlockWeapons);
}

std::pair<bool, int> MainModel::GetStatsChallengeLevel(int level) {
    // `find` rather than `[]`, which would add an entry for a level merely asked about. `Easy` is
    // 0 too, so the flag is what tells a win on `Easy` from no win.
    const auto found = starChallengeLevels.find(level);
    if (found == starChallengeLevels.end()) return {false, 0};
    return {true, found->second};
}

int MainModel::GetPassedChallengeLevel(int level) {
    const auto found = passedChallengeLevels.find(level);
    // -1 because 0 already means `Easy`.
    return found == passedChallengeLevels.end() ? -1 : found->second;
}

void MainModel::InitGameInfo() {
    playBegun = false;
    goalReached = false;
    reviveNoSavePoint = false;
    levelCoin = 0;
    levelCoinPaid = 0;
    levelBonusCoinRatio = 1;
    keys.clear();
    health = S_MAX_HEALTH;
    savePoint.reset();
    // The level's count starts from the saved keys.
    levelTreasureKeys = keyQuantity;
    // From here on a result exists, with zeros in it, so code that tests for its presence finds
    // one during the level too.
    levelResult = LevelResult{};
    immortalRevivalChallenge = false;
    boosterChallenge = {};
    countReviveChallenge = 0;
    // Starts at 1 because it multiplies the price: 0 would make the first revival free.
    countReviveCoin = 1;
    challengeHeart = 0;
    wavesPaid = false;
    InitWeaponChallenge();
}

void MainModel::InitWeaponChallenge() {
    m_currentWeaponChallenge = 1;
    // A time of 0 ends the challenge trial and also saves, so starting a level writes to storage.
    UpdateTryWeaponChallengeTime(0);
}

void MainModel::UpdateHealth(int change) {
    // Health of 90 with a change of 30 stops at 100; 20 with a change of -50 stops at 0.
    health = std::clamp(saturated::Sum(health, change), 0, S_MAX_HEALTH);
}

void MainModel::RemoveKey(std::string_view id) {
    // Removes one key at most. `AddKey` does not check for duplicates, so a second key with the
    // same id stays.
    if (const auto found = std::ranges::find(keys, id); found != keys.end()) keys.erase(found);
}

void MainModel::BuffPetHeart() {
    if (levelResult) --levelResult->bonusHeart;
}

void MainModel::SelectSkin(int skin) {
    m_currentSkin = skin;
    // Selecting a skin ends a skin trial, whereas `SelectWeapon` leaves a weapon trial running.
    m_trySkin = -1;
}

void MainModel::SelectWeaponChallenge(int weapon) {
    m_currentWeaponChallenge = weapon;
    m_tryWeaponChallenge = -1;
}

void MainModel::TurnOnAutoFire(bool on) {
    isAutoFire = on;
    if (on) TrackingManager::BehaviourAutoFire();
}

void MainModel::ResetPetCoin() {
    petInfo.total_coin = 0;
    petInfo.start_time = static_cast<std::int64_t>(calendar::UnixSeconds());
}

// The wallet holds no debt: a change larger than what it holds empties it.
void MainModel::UpdateTotalCoin(int change) {
    // The sum saturates before the floor is applied. If a large gain wrapped to a negative number,
    // `max` would turn a full wallet into an empty one.
    SetAndSave(totalCoin, std::max(0, saturated::Sum(totalCoin, change)));
}

void MainModel::UpdateHeart(int change) {
    SetAndSave(totalHeart, std::max(0, saturated::Sum(totalHeart, change)));
}

void MainModel::UpdateSpin(int change) {
    SetAndSave(spinQuatity, std::max(0, saturated::Sum(spinQuatity, change)));
}

void MainModel::UpdateKeyTreasure(int change) {
    SetAndSave(keyQuantity, std::max(0, saturated::Sum(keyQuantity, change)));
}

void MainModel::BuySkin(int skin) {
    unlockSkins.push_back(skin);
    SaveAllInfo();
}

void MainModel::BuyWeapon(int weapon) {
    unlockWeapons.push_back(weapon);
    // The weapon on trial, once owned, stays in hand when the trial would have run out.
    if (weapon == m_tryWeapon) {
        m_currentWeapon = weapon;
        m_tryWeapon = -1;
        // Set directly and not through `ResetTryWeapon`, so that the save below is the only one.
        timeTryWeapon = 0;
    }
    SaveAllInfo();
}

void MainModel::UpdateFirstBonusCoin() {
    SetAndSave(firstBonusCoin, false);
}

void MainModel::ChecktutorialAutoFire() {
    SetAndSave(tutorialAutoFire, false);
}

void MainModel::ChecktutorialChallenge() {
    SetAndSave(tutorialChallenge, false);
}

void MainModel::ResetFirst7DayDailyReward() {
    SetAndSave(first7DayDailyReward, false);
}

void MainModel::ClaimDailyReward(int day) {
    // Set before the count, whose save then stores both.
    dailyRewardTime = calendar::UnixSeconds();
    SetAndSave(dailyRewardCount, day);
}

void MainModel::TryWeapon(int weapon) {
    m_tryWeapon = weapon;
    // The trial weapon is already set, so it is saved along with its time. The configured limit is
    // clamped to the range of the field.
    SetAndSave(timeTryWeapon, saturated::Clamp(RemoteConfig::timeTryWeaponMax));
}

void MainModel::UpdateTryWeaponTime(int seconds) {
    // Clears the weapon before the save, so storage does not keep a trial weapon whose time is up.
    if (seconds <= 0) m_tryWeapon = -1;
    SetAndSave(timeTryWeapon, seconds);
}

void MainModel::TryWeaponChallenge(int weapon) {
    m_tryWeaponChallenge = weapon;
    SetAndSave(timeTryWeaponChallenge, saturated::Clamp(RemoteConfig::timeTryWeaponChallengeMax));
}

void MainModel::UpdateTryWeaponChallengeTime(int seconds) {
    if (seconds <= 0) m_tryWeaponChallenge = -1;
    SetAndSave(timeTryWeaponChallenge, seconds);
}

void MainModel::UnlockLevelChallenge(int levelUnlock) {
    if (!Holds(unlockChallengeLevels, levelUnlock)) unlockChallengeLevels.push_back(levelUnlock);
    SaveAllInfo();
}

void MainModel::UpdateStarChallengeLevels(int level, ChallengeType type) {
    // Replaces whatever is stored, even a higher difficulty, so a caller that wants to keep the
    // highest must compare first. A level without an entry gets one.
    SetAndSave(starChallengeLevels[level], static_cast<int>(type));
}

void MainModel::UpdateRewardChallengeLevels(int level, ChallengeType type) {
    SetAndSave(passedChallengeLevels[level], static_cast<int>(type));
}

void MainModel::ClearChallengeLevels() {
    starChallengeLevels.clear();
    passedChallengeLevels.clear();
    SaveAllInfo();
}

void MainModel::UpdateTimeResetChallenge() {
    SetAndSave(timeChallenge, calendar::UtcTicks());
}

void MainModel::UnlockPetSkill(int skill) {
    PetAdsInfo* progress = petInfo.GetInfo(skill);
    // The number of videos is taken from the configuration when the entry is made, and stays with
    // it until the skill is unlocked.
    if (!progress) progress = &petInfo.data.emplace_back(PetAdsInfo{skill, petConfig.GetSkillConfig(skill).ads, 0});
    // With 3 videos needed, the first call creates the entry and counts to 1; the third reaches 3,
    // unlocks the skill and drops the entry.
    if (++progress->current_ads >= progress->max_ads) {
        if (!Holds(unlockPetSkills, skill)) unlockPetSkills.push_back(skill);
        // Invalidates `progress`, which must not be used after this.
        std::erase_if(petInfo.data, [skill](const PetAdsInfo& entry) { return entry.id == skill; });
    }
    SaveAllInfo();
}

void MainModel::ChangePetSkill(int skill) {
    // The number is cast without a check, so it must be that of a `PetSkill` member.
    SetAndSave(currentPetSkill, static_cast<PetSkill>(skill));
}

void MainModel::UnlockPetSkin(int skin) {
    if (Holds(unlockPetSkins, skin)) return;
    unlockPetSkins.push_back(skin);
    SaveAllInfo();
}

void MainModel::ChangePetSkin(int skin) {
    // Banks what the pet has earned so far before `StartMining` takes over the new skin's figures.
    // The save in the last step covers the pet's state as well.
    petInfo.total_coin = petInfo.CalculateTotalCoin();
    petInfo.StartMining(petConfig.GetSkinInfo(skin));
    SetAndSave(currentPetSkin, skin);
}

}  // namespace stone
