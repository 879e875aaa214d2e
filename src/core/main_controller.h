#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game_enums.h"
#include "core/game_records.h"
#include "engine/base/event.h"

namespace stone {

/// The command hub of the home screen and the economy. An operation changes `MainModel` first, and then raises its
/// events.
class MainController {
public:
    static inline Event<PopupType> openPopupEvent;
    static inline Event<PopupType> closePopupEvent;
    static inline Event<> showMainUIEvent;
    static inline Event<int> updateCoinEvent;      ///< The total
    static inline Event<int> updateCoinFakeEvent;  ///< A value to show while coins fly
    /// The total, and where the heart came from.
    static inline Event<int, std::optional<Vec2>> updateHeartEvent;
    static inline Event<int> updateStoreSkinEvent;
    static inline Event<int, int> changeSkinEvent;  ///< Old, new
    static inline Event<int> updateStoreWeaponEvent;
    static inline Event<int, int, bool> changeWeaponEvent;  ///< Old, new, on trial
    /// Absent until a level has been played.
    static inline Event<const std::optional<LevelResult>&> updateLevelResultEvent;
    static inline Event<> claimX2DailyRewardEvent;
    static inline Event<const std::string&> noticeEvent;
    // These three carry the amount that has just been added.
    static inline Event<int> bonusHeartEvent;
    static inline Event<int> bonusCoinEvent;
    static inline Event<int> bonusCoinFireWorkEvent;
    static inline Event<int> bonusSkinEvent;
    static inline Event<> resetUiEvent;
    static inline Event<bool> activeLoadingEvent;
    static inline Event<int> trySkinUIEvent;
    static inline Event<int> tryWeaponUIEvent;
    static inline Event<> updateSpinEvent;
    static inline Event<> doLuckySpinEvent;
    static inline Event<> updateKeyTreasureEvent;
    static inline Event<bool> editThemeEvent;
    static inline Event<> unlockThemeEvent;
    static inline Event<> updatePetSkillEvent;
    static inline Event<> updatePetSkinEvent;
    static inline Event<> claimChestEvent;
    static inline Event<bool> onTutorialNewModeEvent;

    static void LoadConfig(std::string_view storeText, std::string_view petText);
    /// The guard of every screen: when start-up has not run, sends the player there and gives false.
    static bool ConfigLoaded();
    /// Announces the model to a home screen that has just started.
    static void UpdateUI();

    static void OpenPopup(PopupType type);
    static void ClosePopup(PopupType type);

    static void UpdateCoin(int change);
    static void UpdateHeart(int change, std::optional<Vec2> from = {});
    static void UpdateSpin(int change);
    static void UpdateKeyTreasure(int change);
    static void BonusCoin(int coins);
    static void BonusCoinEff(int coins);
    static void BonusHeart(int hearts);
    static void X2LevelReward();
    static void ClaimChestReward(int ratio);
    static void SkipLevel();

    // Both do nothing when the coins do not reach the price.
    static void BuyCoinSkin(int price, int skin);
    static void BuyCoinWeapon(int price, int weapon);
    static void TrySkin(int skin, bool tracking);
    static void TryWeapon(int weapon, bool tracking);
    static void SelectSkin(int skin);
    static void SelectWeapon(int weapon, bool endTrial);

    static void UnlockPetSkill(int skill);
    static void SelectPetSkill(int skill);
    static void UnlockPetSkin(int skin);
    static void ChangePetSkin(int skin);
    static void ClaimPetCoin();

    static void ShowMainUI() { showMainUIEvent.Raise(); }
    static void ClaimX2DailyReward() { claimX2DailyRewardEvent.Raise(); }
    static void ShowNotice(const std::string& message) { noticeEvent.Raise(message); }
    static void ActiveLoading(bool shown) { activeLoadingEvent.Raise(shown); }
    static void TrySkinUI(int skin) { trySkinUIEvent.Raise(skin); }
    static void TryWeaponUI(int weapon) { tryWeaponUIEvent.Raise(weapon); }
    static void DoLuckySpin() { doLuckySpinEvent.Raise(); }
    static void EditTheme(bool editing) { editThemeEvent.Raise(editing); }
    static void UnlockTheme() { unlockThemeEvent.Raise(); }
    static void UpdateFakeCoin(int value) { updateCoinFakeEvent.Raise(value); }
    static void ShowTutorialUnlockNewMode(bool active) { onTutorialNewModeEvent.Raise(active); }
};

}  // namespace stone
