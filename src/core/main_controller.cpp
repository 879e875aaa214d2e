/*
 * Turns player actions into changes of `MainModel` followed by events, so that listeners already
 * find the new state when they are called. Saving is left to the model's operations, and some of
 * them do not save, which makes the order of calls matter in a few places below. Spending goes
 * through `UpdateCoin`, which announces the new total; rewards go through `BonusCoin` or
 * `BonusCoinEff`, which announce the amount added. Operations that report an old value must take
 * it before the model changes.
 */
#include "core/main_controller.h"

#include "core/game_constant.h"
#include "core/main_model.h"
#include "core/model/saturated.h"
#include "core/remote_config.h"
#include "engine/scene/world.h"
#include "services/tracking_manager.h"

namespace stone {

void MainController::LoadConfig(std::string_view storeText, std::string_view petText) {
    MainModel::LoadConfig(storeText, petText);
}

bool MainController::ConfigLoaded() {
    if (!MainModel::configLoaded) World::Get().ChangeScene("Loading");
    return MainModel::configLoaded;
}

void MainController::UpdateUI() {
    changeSkinEvent.Raise(0, MainModel::currentSkin());
    updateLevelResultEvent.Raise(MainModel::levelResult);
    // No origin is given, as no heart has been collected here.
    updateHeartEvent.Raise(MainModel::totalHeart, std::nullopt);
    updateSpinEvent.Raise();
    updateKeyTreasureEvent.Raise();
    updatePetSkinEvent.Raise();
}

void MainController::OpenPopup(PopupType type) {
    MainModel::showingPopup = true;
    openPopupEvent.Raise(type);
}

void MainController::ClosePopup(PopupType type) {
    MainModel::showingPopup = false;
    closePopupEvent.Raise(type);
}

// Announces the total after the model has limited it: with 30 coins, a change of -50 raises the
// event with 0.
void MainController::UpdateCoin(int change) {
    MainModel::UpdateTotalCoin(change);
    updateCoinEvent.Raise(MainModel::totalCoin);
}

void MainController::UpdateHeart(int change, std::optional<Vec2> from) {
    MainModel::UpdateHeart(change);
    updateHeartEvent.Raise(MainModel::totalHeart, from);
}

void MainController::UpdateSpin(int change) {
    MainModel::UpdateSpin(change);
    updateSpinEvent.Raise();
}

void MainController::UpdateKeyTreasure(int change) {
    MainModel::UpdateKeyTreasure(change);
    updateKeyTreasureEvent.Raise();
}

void MainController::BonusCoin(int coins) {
    MainModel::UpdateTotalCoin(coins);
    bonusCoinEvent.Raise(coins);
}

void MainController::BonusCoinEff(int coins) {
    MainModel::UpdateTotalCoin(coins);
    bonusCoinFireWorkEvent.Raise(coins);
}

void MainController::BonusHeart(int hearts) {
    MainModel::UpdateHeart(hearts);
    bonusHeartEvent.Raise(hearts);
}

void MainController::X2LevelReward() {
    // Before the first level there is no result and nothing is paid, but the reset event is still
    // raised.
    if (MainModel::levelResult) BonusCoin(saturated::Product(MainModel::levelResult->coin, GameConstant::COIN_RATIO));
    resetUiEvent.Raise();
}

void MainController::ClaimChestReward(int ratio) {
    BonusCoin(saturated::Product(ratio, RemoteConfig::chestReward));
    claimChestEvent.Raise();
}

void MainController::SkipLevel() {
    // Read before the save, which moves the campaign on; the tracking must report the level that
    // was skipped.
    const int level = MainModel::GetMapLevel();
    MainModel::SaveMapLevel(level);
    TrackingManager::SkipLevel(level);
}

void MainController::BuyCoinSkin(int price, int skin) {
    // A price equal to the total is accepted and leaves 0 coins.
    if (MainModel::totalCoin < price) return;
    MainModel::BuySkin(skin);
    UpdateCoin(-price);
    updateStoreSkinEvent.Raise(skin);
    TrackingManager::UnlockSkin(skin);
}

void MainController::BuyCoinWeapon(int price, int weapon) {
    if (MainModel::totalCoin < price) return;
    // Must be read before `BuyWeapon`, which sets `m_tryWeapon` to -1 when the trial weapon is
    // bought.
    const bool endsTrial = weapon == MainModel::m_tryWeapon;
    MainModel::BuyWeapon(weapon);
    UpdateCoin(-price);
    // The weapon in hand stays the same, so old and new are equal; what the event tells is that
    // the trial is over. Buying a weapon that is not on trial does not change the one in hand.
    if (endsTrial) changeWeaponEvent.Raise(weapon, weapon, false);
    updateStoreWeaponEvent.Raise(weapon);
    TrackingManager::UnlockWeapon(weapon);
}

void MainController::TrySkin(int skin, bool tracking) {
    MainModel::TrySkin(skin);
    // `currentSkin()` is a constant, so the old value is the same before and after the trial
    // starts.
    changeSkinEvent.Raise(MainModel::currentSkin(), skin);
    updateStoreSkinEvent.Raise(skin);
    if (tracking) TrackingManager::WatchAdsTrySkin(skin);
}

void MainController::TryWeapon(int weapon, bool tracking) {
    // Taken first, because `currentWeapon()` prefers the weapon on trial. With 3 in hand and 7 to
    // try, the event carries 3 and 7; read later, both would be 7.
    const int old = MainModel::currentWeapon();
    MainModel::TryWeapon(weapon);
    changeWeaponEvent.Raise(old, weapon, true);
    updateStoreWeaponEvent.Raise(weapon);
    if (tracking) TrackingManager::WatchAdsTryWeapon(weapon);
}

void MainController::SelectSkin(int skin) {
    MainModel::SelectSkin(skin);
    changeSkinEvent.Raise(MainModel::currentSkin(), skin);
    updateStoreSkinEvent.Raise(skin);
}

void MainController::SelectWeapon(int weapon, bool endTrial) {
    const int old = MainModel::currentWeapon();
    MainModel::SelectWeapon(weapon);
    // Comes after the selection because `SelectWeapon` does not save and this does, so one write
    // holds both. Without `endTrial` nothing is saved here, and a weapon on trial still takes
    // precedence in `currentWeapon()`.
    if (endTrial) MainModel::ResetTryWeapon();
    changeWeaponEvent.Raise(old, weapon, false);
    updateStoreWeaponEvent.Raise(weapon);
}

// Raises the event for each video counted, including those that do not yet unlock the skill, so
// that listeners can show the progress.
void MainController::UnlockPetSkill(int skill) {
    MainModel::UnlockPetSkill(skill);
    updatePetSkillEvent.Raise();
}

void MainController::SelectPetSkill(int skill) {
    MainModel::ChangePetSkill(skill);
    updatePetSkillEvent.Raise();
}

void MainController::UnlockPetSkin(int skin) {
    MainModel::UnlockPetSkin(skin);
    updatePetSkinEvent.Raise();
}

void MainController::ChangePetSkin(int skin) {
    MainModel::ChangePetSkin(skin);
    updatePetSkinEvent.Raise();
}

void MainController::ClaimPetCoin() {
    // The amount has to be worked out before the reset clears it. `ResetPetCoin` does not save, so
    // it runs before `BonusCoin`, whose save then stores the emptied pet and the fuller wallet
    // together.
    const int coins = MainModel::petInfo.CalculateTotalCoin();
    MainModel::ResetPetCoin();
    BonusCoin(coins);
}

}  // namespace stone
