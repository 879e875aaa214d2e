/*
 * Plays a reward video at a tap and, in its callback, pays BONUS_COIN_ADS coins and asks
 * MainController to close the popup.
 */
#include "home/popups/popup_watch_ads.h"

#include "core/main_controller.h"
#include "engine/scene/schema.h"
#include "home/widgets/click.h"
#include "services/ads_manager.h"

namespace stone {

void PopupWatchAds::Describe(Schema<PopupWatchAds>& schema) {
    schema.Handler("WatchAdsOnclick", &PopupWatchAds::WatchAdsOnclick);
    schema.Handler("CloseOnclick", &PopupWatchAds::CloseOnclick);
}

void PopupWatchAds::WatchAdsOnclick() {
    PlayClick();
    AdsManager::Instance->ShowVideoReward({this, [] {
                                               MainController::UpdateCoin(GameConstant::BONUS_COIN_ADS);
                                               // Asked for here rather than right after the tap, so
                                               // the popup stays up until the reward arrives.
                                               MainController::ClosePopup(PopupType::WatchAds);
                                           }});
}

void PopupWatchAds::CloseOnclick() {
    PlayClick();
    MainController::ClosePopup(PopupType::WatchAds);
}

}  // namespace stone
