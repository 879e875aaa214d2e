/*
 * Hands the component types of the home screens, their popups, store, theme and widgets to the
 * registry that the caller passes in.
 */
#include "core/game_components.h"
#include "engine/scene/schema.h"
#include "home/popups/popup_bonus_coin.h"
#include "home/popups/popup_cheat.h"
#include "home/popups/popup_chest_reward.h"
#include "home/popups/popup_daily_reward.h"
#include "home/popups/popup_lucky_spin.h"
#include "home/popups/popup_manager.h"
#include "home/popups/popup_rate_us.h"
#include "home/popups/popup_shop_special.h"
#include "home/popups/popup_treasure.h"
#include "home/popups/popup_watch_ads.h"
#include "home/popups/weapon_offers.h"
#include "home/screen/home_result.h"
#include "home/screen/home_timers.h"
#include "home/screen/main_scene.h"
#include "home/screen/reward_effects.h"
#include "home/store/ball_store_ui.h"
#include "home/store/change_skin_ui.h"
#include "home/store/popup_store.h"
#include "home/store/skin_tabs.h"
#include "home/store/tab_store_coin_weapons.h"
#include "home/store/weapon_showcase.h"
#include "home/theme/drawer.h"
#include "home/theme/theme_ui.h"
#include "home/widgets/ball_ui.h"
#include "home/widgets/circle_loading.h"
#include "home/widgets/coin_counter.h"
#include "home/widgets/heart_counter.h"

namespace stone {

// The types are template arguments, so a misspelt one fails the build, while one that is left out
// of these lists does not. When adding a component, include its header above and name it in one of
// the calls.
void RegisterHomeComponents(Registry& registry) {
    registry.Add<PopupManager, PopupCheat>();
    // Some types, such as PopupTreasureItem here and TrySkinCoin below, have no include of their
    // own name and come in with another header. Check for such companions before removing an
    // include.
    registry.Add<PopupDailyReward, PopupLuckySpin, PopupChestReward, PopupTreasure, PopupTreasureItem>();
    registry.Add<PopupShopSpecial, PopupRateUs, PopupWatchAds>();
    registry.Add<MainScene, HomeResult, HomeTimers, RewardEffects>();
    registry.Add<PopupStore, BallStoreUi, WeaponShowcase, ChangeSkinUI, TrySkinCoin>();
    registry.Add<TabStorePremiumSkins, TabStoreCoinSkins, TabStoreRescueSkins, TabStoreCoinWeapons, TabStorePackages>();
    registry.Add<StorePremiumSkinItem, StoreCoinSkinItem, StoreRescueSkinItem, StoreCoinWeaponItem>();
    registry.Add<PopupBonusCoin, PopupTryWeaponAds, PopupUnlockSkin>();
    registry.Add<ThemeUI, Drawer>();
    registry.Add<CoinCounter, HeartCounter, BallUi, CircleLoading>();
}

}  // namespace stone
