/*
 * Keeps the two boost offers, shows a card for each active one, and closes once all of them are
 * taken. Offers arrive through OnActiveItem, which stores the terms that the click handlers use
 * later. Paying coins and watching a video both end in GameController::UseBoostItem, while the
 * cards change in OnUseItem, the listener for the use event. Every close goes through Close, which
 * hides the panel and then calls GameController::BoostItem.
 */
#include "level/ui/panel_boost_items.h"

#include <fmt/format.h>

#include "core/game_utils.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace stone {
namespace {

constexpr float kTitleY = -20;

BoostItem TermsOf(const BoostOffer& item) {
    // Either kind of offer is cut down to the BoostItem part they share, so callers can read
    // price, ratio and active without asking which it is.
    return std::visit([](const BoostItem& terms) { return terms; }, item);
}

}  // namespace

void PanelBoostItems::Describe(Schema<PanelBoostItems>& schema) {
    schema.Field("m_itemDamage", &PanelBoostItems::m_itemDamage).Required();
    schema.Field("m_itemHealth", &PanelBoostItems::m_itemHealth).Required();
    schema.Handler("BuyItemDamageOnclick", &PanelBoostItems::BuyItemDamageOnclick);
    schema.Handler("BuyItemHealthOnclick", &PanelBoostItems::BuyItemHealthOnclick);
    schema.Handler("GetItemDamageOnclick", &PanelBoostItems::GetItemDamageOnclick);
    schema.Handler("GetItemHealthOnclick", &PanelBoostItems::GetItemHealthOnclick);
    schema.Handler("CloseOnclick", &PanelBoostItems::CloseOnclick);
}

void PanelBoostItems::Init() {
    Listen(GameController::activeBoostItemEvent, &PanelBoostItems::OnActiveItem);
    Listen(GameController::useBoostItemEvent, &PanelBoostItems::OnUseItem);
}

void PanelBoostItems::OnCreate() {
    // Read before any slide, because Open moves the card to x 0 and needs the starting place again
    // next time.
    m_startPanelBoostItemsPos = m_itemDamage->LocalPosition();
}

void PanelBoostItems::OnDisable() {
    // Also when the level is left with the panel open, which would hold every later trial countdown.
    MainModel::showingPopup = false;
}

void PanelBoostItems::Open() {
    SetActive(true);
    MainModel::showingPopup = true;

    auto& title = Owner().Child<RectTransform>("content/title");
    title.SetAnchoredPosition({m_startPanelBoostItemsPos.x, kTitleY});
    m_itemDamage->SetLocalPosition(m_startPanelBoostItemsPos);
    m_itemHealth->SetLocalPosition(m_startPanelBoostItemsPos);
    tween::LocalMoveX(title, 0, 0.4f).Linear();
    tween::LocalMoveX(m_itemDamage, 0, 0.8f).Linear();
    // The health card starts 0.3 seconds after the damage card and arrives at 1.1 seconds, so it
    // comes in last.
    tween::LocalMoveX(m_itemHealth, 0, 0.8f).Linear().Delay(0.3f);
}

Object& PanelBoostItems::CardOf(const BoostOffer& item) const {
    return std::holds_alternative<BoostDamageItem>(item) ? *m_itemDamage : *m_itemHealth;
}

void PanelBoostItems::OnActiveItem(const BoostOffer& item) {
    // Just one of the two matches, and the other offer keeps its terms.
    if (const auto* damage = std::get_if<BoostDamageItem>(&item)) m_damage = *damage;
    if (const auto* health = std::get_if<BoostHealthItem>(&item)) m_health = *health;

    const BoostItem terms = TermsOf(item);
    Object& card = CardOf(item);
    card.SetActive(terms.active);
    card.Child<Label>("bg/boost-icon/boost-value").text = fmt::format("x{}", terms.ratio);
    card.Child<Label>("button-buy/text").text = GameUtils::CoinToString(terms.price);
    EnableAffordable();
    // An inactive offer must not count, or the panel would wait for a card that nobody can take.
    if (terms.active) ++m_count;
}

void PanelBoostItems::EnableAffordable() const {
    m_itemDamage->Child<Button>("button-buy").interactable = MainModel::totalCoin >= m_damage.price;
    m_itemHealth->Child<Button>("button-buy").interactable = MainModel::totalCoin >= m_health.price;
}

void PanelBoostItems::Buy(const BoostOffer& item) {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    const int price = TermsOf(item).price;
    // Checked again at the click, so the coins cannot go below zero here even if the button's
    // state is out of date.
    if (MainModel::totalCoin < price) return;
    MainController::UpdateCoin(-price);
    GameController::UseBoostItem(item);
    // The purchase may have put the other offer out of reach: with 300 coins and prices of 200 and
    // 250, buying the first leaves 100 and disables the second.
    EnableAffordable();
}

void PanelBoostItems::GetItemDamageOnclick() {
    TakeForVideo(m_damage, &TrackingManager::WatchAdsBoostDamage);
}

void PanelBoostItems::GetItemHealthOnclick() {
    TakeForVideo(m_health, &TrackingManager::WatchAdsBoostHealth);
}

void PanelBoostItems::TakeForVideo(const BoostOffer& item, void (*track)()) {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // Captured by value, since the reward can run after this call has returned, when the
    // BoostOffer made from m_damage or m_health for the call is gone.
    const auto reward = [item, track] {
        GameController::UseBoostItem(item);
        track();
    };
    AdsManager::Instance->ShowVideoReward({this, reward});
}

void PanelBoostItems::OnUseItem(const BoostOffer& item) {
    const Object& card = CardOf(item);
    card.Child("button-buy").SetActive(false);
    card.Child("button-get").SetActive(false);
    card.Child("boosted-icon").SetActive(true);
    // With two offers shown, the first use leaves 1 and the panel stays; the second leaves 0 and
    // closes it after half a second, which leaves the boosted icon in view for a moment.
    if (--m_count <= 0) After(0.5f, [this] { Close(); });
}

void PanelBoostItems::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    Close();
}

void PanelBoostItems::Close() {
    SetActive(false);  // Ends a close that is still pending.
    GameController::BoostItem();
}

}  // namespace stone
