/*
 * Fills the store's weapon tab from the coin_weapons table and acts on the selected cell. InitItem
 * sets up the cell of one record; SelectItem shows the selected record in the texts and buttons
 * and has the showcase fire it. Buy, Try and Select read the selection again and hand the change
 * to MainController, directly or through trade.
 */
#include "home/store/tab_store_coin_weapons.h"

#include "core/animation/game_extension.h"
#include "core/game_utils.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/animation/figure.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "home/store/trade.h"
#include "home/store/weapon_showcase.h"
#include "home/widgets/click.h"

namespace stone {

bool TabStoreCoinWeapons::IsReward(int weapon) {
    return std::ranges::count(M_REWARD_SKINS, weapon) > 0;
}

void TabStoreCoinWeapons::Describe(Schema<TabStoreCoinWeapons>& schema) {
    schema.Extends<StoreTab>();
    schema.Field("m_showcase", &TabStoreCoinWeapons::m_showcase).Required();
    schema.Field("m_textDamage", &TabStoreCoinWeapons::m_textDamage).Required();
    schema.Field("m_textName", &TabStoreCoinWeapons::m_textName).Required();
    schema.Field("m_textLevel", &TabStoreCoinWeapons::m_textLevel).Required();
    schema.Field("m_textSpeed", &TabStoreCoinWeapons::m_textSpeed).Required();
}

void TabStoreCoinWeapons::OnCreate() {
    Listen(MainController::updateStoreWeaponEvent, &TabStoreCoinWeapons::OnUpdateItem);
    // The third argument is dropped, so a weapon lent for a trial reaches OnSelect just as a
    // chosen one does.
    Listen(MainController::changeWeaponEvent, [this](int old, int now, bool /*isTry*/) { OnSelect(old, now); });
}

void TabStoreCoinWeapons::OnEnable() {
    // Has to come before the base call: a selection made in there would click if the flag were
    // still false from the last visit.
    firstOpen = true;
    StoreTab::OnEnable();
    Dress(MainModel::currentWeapon());
}

std::size_t TabStoreCoinWeapons::ItemCount() const {
    return MainModel::storeConfig.coin_weapons.size();
}

bool TabStoreCoinWeapons::InitItem(Object& cell, std::size_t index) {
    const CoinWeaponConfig& record = MainModel::storeConfig.coin_weapons[index];
    const bool current = record.skin == MainModel::currentWeapon();
    cell.Require<StoreCoinWeaponItem>().Init(record, current, trade::OwnsWeapon(record.skin));
    return current;
}

void TabStoreCoinWeapons::PlaySelectionSound() {
    // Reads the flag and lowers it in one step: the first call after OnEnable finds true and stays
    // silent, the second finds false and clicks.
    if (!std::exchange(firstOpen, false)) PlayClick();
}

void TabStoreCoinWeapons::SelectItem() {
    const CoinWeaponConfig& record = SelectedRecord<StoreCoinWeaponItem>();
    ShowButtons(trade::OwnsWeapon(record.skin), record.skin == MainModel::currentWeapon(), record.coin_ads);
    const Object& buy = m_buttonBuy->Owner();
    buy.Child("content/icon").SetActive(!IsReward(record.skin));
    buy.Child<Label>("content/text-price").text =
        IsReward(record.skin) ? "REWARD" : GameUtils::CoinToString(record.price);

    m_textDamage->text = std::to_string(record.damage);
    m_textName->text = record.name;
    m_textSpeed->text = record.speed;
    m_textLevel->text = std::to_string(record.level);

    Dress(record.skin);
    m_spine->Play(GameConstant::PLAYER_ANIMATION_IDLE_IN_HOME, kLoop);
    m_showcase->Shoot(record.skin);
}

void TabStoreCoinWeapons::Dress(int weapon) {
    // The body keeps the skin that the player wears and just the gun follows the argument, so
    // looking at a weapon equips nothing.
    GameExtension::SetMixSkin(*m_spine, std::to_string(MainModel::currentSkin()), GameExtension::GunSkin(weapon));
}

void TabStoreCoinWeapons::Buy() {
    const CoinWeaponConfig& record = SelectedRecord<StoreCoinWeaponItem>();
    if (IsReward(record.skin)) {
        // A second press while the store shrinks would queue the calendar twice.
        m_buttonBuy->interactable = false;
        MainController::ClosePopup(PopupType::Store);
        MainController::OpenPopup(PopupType::DailyReward);
    } else if (trade::RequireCoins(record.price)) {
        // Reached when the coins suffice; otherwise RequireCoins has already opened its popup and
        // nothing is bought.
        MainController::BuyCoinWeapon(record.price, record.skin);
    }
}

void TabStoreCoinWeapons::Try() {
    trade::WatchToTryWeapon(*this, m_selected->Skin());
}

void TabStoreCoinWeapons::Select() {
    MainController::SelectWeapon(m_selected->Skin(), /*endTrial=*/true);
}

}  // namespace stone
