/*
 * Fills in the hooks of StoreTab for three lists of skins from the store config. While the grid is
 * built, InitItem hands each cell its record and answers whether that skin is worn, which makes
 * StoreTab select the cell. SelectItem then reads the record back from the selected cell and has
 * ShowSkin set the buttons and dress the figure. Buying, trying and selecting go out to
 * MainController, whose two skin events lead back to SelectItem.
 */
#include "home/store/skin_tabs.h"

#include "core/animation/game_extension.h"
#include "core/game_utils.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/animation/figure.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "home/store/trade.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace stone {

namespace {

bool IsCurrent(int skin) {
    return skin == MainModel::currentSkin();
}

bool IsReached(const RescueSkinConfig& record) {
    // The comparison is strict, so the level itself must be behind the player: a skin of level 5
    // is not reached at map level 5, but is at 6.
    return record.level < MainModel::GetMapLevel();
}

}  // namespace

void SkinTab::OnCreate() {
    Listen(MainController::updateStoreSkinEvent, &SkinTab::OnUpdateItem);
    Listen(MainController::changeSkinEvent, &SkinTab::OnSelect);
}

void SkinTab::ShowSkin(bool owned, int coinAds) {
    // Needs a selection, which ItemOnclick sets before it calls SelectItem.
    ShowButtons(owned, IsCurrent(m_selected->Skin()), coinAds);
    GameExtension::SetSkin(*m_spine, std::to_string(m_selected->Skin()));
}

void SkinTab::Try() {
    // The skin is copied at the press, because by the time the video pays out another cell may be
    // selected, or none if the tab was hidden.
    AdsManager::Instance->ShowVideoReward(
        {this, [skin = m_selected->Skin()] { MainController::TrySkin(skin, /*tracking=*/true); }});
}

void SkinTab::Select() {
    MainController::SelectSkin(m_selected->Skin());
}

std::size_t TabStorePremiumSkins::ItemCount() const {
    return MainModel::storeConfig.premium_skins.size();
}

bool TabStorePremiumSkins::InitItem(Object& cell, std::size_t index) {
    const PremiumSkinConfig& record = MainModel::storeConfig.premium_skins[index];
    cell.Require<StorePremiumSkinItem>().Init(record, trade::OwnsSkin(record.skin), IsCurrent(record.skin));
    return IsCurrent(record.skin);
}

void TabStorePremiumSkins::SelectItem() {
    // Ownership is not looked up here, so these skins never offer the try or buy button.
    ShowSkin(/*owned=*/true, SelectedRecord<StorePremiumSkinItem>().coin_ads);
}

std::size_t TabStoreCoinSkins::ItemCount() const {
    return MainModel::storeConfig.coin_skins.size();
}

bool TabStoreCoinSkins::InitItem(Object& cell, std::size_t index) {
    const CoinSkinConfig& record = MainModel::storeConfig.coin_skins[index];
    cell.Require<StoreCoinSkinItem>().Init(record, IsCurrent(record.skin), trade::OwnsSkin(record.skin));
    return IsCurrent(record.skin);
}

void TabStoreCoinSkins::SelectItem() {
    const CoinSkinConfig& record = SelectedRecord<StoreCoinSkinItem>();
    ShowSkin(trade::OwnsSkin(record.skin), record.coin_ads);
    // This tab needs m_buttonBuy, with a "text-price" child, although StoreTab leaves the field
    // optional.
    m_buttonBuy->Owner().Child<Label>("text-price").text = GameUtils::CoinToString(record.price);
}

void TabStoreCoinSkins::Buy() {
    const CoinSkinConfig& record = SelectedRecord<StoreCoinSkinItem>();
    if (trade::RequireCoins(record.price)) MainController::BuyCoinSkin(record.price, record.skin);
}

void TabStoreRescueSkins::Describe(Schema<TabStoreRescueSkins>& schema) {
    schema.Extends<StoreTab>();
    schema.Field("m_buttonGetFree", &TabStoreRescueSkins::m_buttonGetFree).Required();
    schema.Handler("OnClickGetFree", &TabStoreRescueSkins::OnClickGetFree);
}

void TabStoreRescueSkins::OnEnable() {
    // StoreTab hides only its own four buttons, so this one is hidden here until SelectItem
    // decides on it. The base call must stay, as it builds the grid.
    m_buttonGetFree->SetActive(false);
    StoreTab::OnEnable();
}

std::size_t TabStoreRescueSkins::ItemCount() const {
    return MainModel::storeConfig.rescue_skins.size();
}

bool TabStoreRescueSkins::InitItem(Object& cell, std::size_t index) {
    const RescueSkinConfig& record = MainModel::storeConfig.rescue_skins[index];
    cell.Require<StoreRescueSkinItem>().Init(record, IsCurrent(record.skin), trade::OwnsSkin(record.skin),
                                             IsReached(record));
    return IsCurrent(record.skin);
}

void TabStoreRescueSkins::SelectItem() {
    const RescueSkinConfig& record = SelectedRecord<StoreRescueSkinItem>();
    const bool owned = trade::OwnsSkin(record.skin);
    ShowSkin(owned, record.coin_ads);
    // Offered beside the try button, and only once the level is done. For a skin that is owned it
    // goes away again.
    m_buttonGetFree->SetActive(!owned && IsReached(record));
}

void TabStoreRescueSkins::OnClickGetFree() {
    // Press takes only members of StoreTab, so the click and the test for a selection are made
    // here by hand.
    if (!AcceptPress()) return;
    const int skin = m_selected->Skin();
    // A price of 0 sends the unlocked skin down the same path as a bought one.
    AdsManager::Instance->ShowVideoReward({this, [skin] { MainController::BuyCoinSkin(0, skin); }});
    TrackingManager::WatchAdsUnlockSkin(skin);
}

}  // namespace stone
