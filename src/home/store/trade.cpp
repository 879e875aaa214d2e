/*
 * Answers ownership from the unlock lists in MainModel, checks prices, and starts the reward
 * videos for coins and weapon trials.
 */
#include "home/store/trade.h"

#include <algorithm>

#include "core/main_controller.h"
#include "core/main_model.h"
#include "services/ads_manager.h"

namespace stone::trade {

bool OwnsSkin(int skin) {
    return std::ranges::count(MainModel::unlockSkins, skin) > 0;
}

bool OwnsWeapon(int weapon) {
    return std::ranges::count(MainModel::unlockWeapons, weapon) > 0;
}

// Takes no coins itself. Having exactly the price is enough: 100 coins pass a price of 100, while
// 99 open the popup.
bool RequireCoins(int price) {
    if (MainModel::totalCoin >= price) return true;
    MainController::OpenPopup(PopupType::WatchAds);
    return false;
}

void WatchForCoins(Component& owner) {
    AdsManager::Instance->ShowVideoReward({&owner, [] { MainController::BonusCoin(GameConstant::BONUS_COIN_ADS); }});
}

void WatchToTryWeapon(Component& owner, int weapon) {
    AdsManager::Instance->ShowVideoReward({&owner, [weapon] { MainController::TryWeapon(weapon, /*tracking=*/true); }});
}

}  // namespace stone::trade
