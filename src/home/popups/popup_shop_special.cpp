/*
 * Draws a skin, an amount of coins and a heart price on enabling, and keeps them in m_skin, m_coin
 * and m_heartPrice so that the buttons grant what the labels show. The first two items are granted
 * in the callback of a reward video, the third is paid for in coins. While enabled, the popup
 * listens for coin changes, which refresh the total and decide whether a heart can be bought.
 */
#include "home/popups/popup_shop_special.h"

#include "core/game_asset_manager.h"
#include "core/game_utils.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/popups/unowned.h"
#include "home/widgets/click.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace stone {

void PopupShopSpecial::Describe(Schema<PopupShopSpecial>& schema) {
    schema.Field("m_textTotalCoin", &PopupShopSpecial::m_textTotalCoin).Required();
    schema.Field("m_iconItem1", &PopupShopSpecial::m_iconItem1).Required();
    schema.Field("m_textItem2", &PopupShopSpecial::m_textItem2).Required();
    schema.Field("m_priceItem3", &PopupShopSpecial::m_priceItem3).Required();
    schema.Field("m_buttonItem1", &PopupShopSpecial::m_buttonItem1).Required();
    schema.Field("m_buttonItem2", &PopupShopSpecial::m_buttonItem2).Required();
    schema.Field("m_buttonItem3", &PopupShopSpecial::m_buttonItem3).Required();
    schema.Handler("Item1Onclick", &PopupShopSpecial::Item1Onclick);
    schema.Handler("Item2Onclick", &PopupShopSpecial::Item2Onclick);
    schema.Handler("Item3Onclick", &PopupShopSpecial::Item3Onclick);
    schema.Handler("BackOnclick", &PopupShopSpecial::BackOnclick);
}

// The config must list at least one premium skin, since DrawUnowned reads the first before it
// looks at what is owned.
int PopupShopSpecial::GetRandomSkin() {
    std::vector<int> skins;
    for (const PremiumSkinConfig& premium : MainModel::storeConfig.premium_skins) skins.push_back(premium.skin);
    return DrawUnowned(skins, MainModel::unlockSkins);
}

int PopupShopSpecial::GetRandomCoin() {
    // Range leaves out its upper end, so this gives 500 to 1900 coins in steps of 100.
    return 100 * Random::Range(5, 20);
}

int PopupShopSpecial::GetRandomPriceHeart() {
    return 100 * Random::Range(10, 20);
}

void PopupShopSpecial::OnEnable() {
    m_skin = GetRandomSkin();
    m_coin = GetRandomCoin();
    m_heartPrice = GetRandomPriceHeart();
    GameAssetManager::api->GetAvatar(m_skin, m_iconItem1.Get(), false);
    m_textItem2->text = "+" + std::to_string(m_coin);
    m_priceItem3->text = std::to_string(m_heartPrice);
    // Needs m_heartPrice, so it has to follow the draws; with the price of an earlier showing the
    // heart button could be enabled wrongly.
    OnUpdateCoin();
    Listen(MainController::updateCoinEvent, [this] { OnUpdateCoin(); });
    TrackingManager::SpecialShopOpen();
}

void PopupShopSpecial::OnDisable() {
    Unlisten(MainController::updateCoinEvent);
}

void PopupShopSpecial::OnUpdateCoin() {
    m_textTotalCoin->text = GameUtils::CoinToString(MainModel::totalCoin);
    m_buttonItem3->interactable = MainModel::totalCoin >= m_heartPrice;
}

void PopupShopSpecial::Item1Onclick() {
    PlayClick();
    AdsManager::Instance->ShowVideoReward({this, [this] {
                                               // The price is 0 because the video has paid for the
                                               // skin.
                                               MainController::BuyCoinSkin(0, m_skin);
                                               // Disabled once the reward is in, so that a further
                                               // tap does not play a video for a skin already
                                               // granted.
                                               m_buttonItem1->interactable = false;
                                               TrackingManager::SpecialShopBuySkin();
                                           }});
}

void PopupShopSpecial::Item2Onclick() {
    PlayClick();
    AdsManager::Instance->ShowVideoReward({this, [this] {
                                               MainController::UpdateCoin(m_coin);
                                               m_buttonItem2->interactable = false;
                                               TrackingManager::SpecialShopBuyCoin();
                                           }});
}

void PopupShopSpecial::Item3Onclick() {
    PlayClick();
    // Checked again at the moment of payment, so that the total cannot fall below zero here. The
    // button stays in use: with 2500 coins and a price of 1200, two hearts can be bought and 100
    // coins remain.
    if (MainModel::totalCoin < m_heartPrice) return;
    MainController::UpdateCoin(-m_heartPrice);
    MainController::UpdateHeart(1);
    TrackingManager::SpecialShopBuyLive();
}

void PopupShopSpecial::BackOnclick() {
    PlayClick();
    MainController::ClosePopup(PopupType::Shop);
}

}  // namespace stone
