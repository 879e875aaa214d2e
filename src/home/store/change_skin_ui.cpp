/*
 * Pages through the weapons of the store config on one shared panel, and hands each page's weapon
 * to MainController::TryWeaponUI. ChangeSkinUI holds a sorted copy of the list and an index into
 * it, while TrySkinCoin keeps the record it shows and turns presses into calls on MainController
 * and trade. Both listen to the same two weapon events, so the buttons follow a change without a
 * turn of the page.
 */
#include "home/store/change_skin_ui.h"

#include "core/game_utils.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "home/store/trade.h"
#include "home/widgets/click.h"

namespace stone {

namespace {

void ShowPage(TrySkinCoin& panel, const CoinWeaponConfig& record) {
    panel.Init(record, trade::OwnsWeapon(record.skin), record.skin == MainModel::currentWeapon());
}

}  // namespace

void TrySkinCoin::Describe(Schema<TrySkinCoin>& schema) {
    schema.Field("m_buttonSelect", &TrySkinCoin::m_buttonSelect).Required();
    schema.Field("m_buttonBuy", &TrySkinCoin::m_buttonBuy);
    schema.Field("m_buttonTry", &TrySkinCoin::m_buttonTry).Required();
    schema.Field("m_textPrice", &TrySkinCoin::m_textPrice).Required();
    schema.Handler("OnclickTry", &TrySkinCoin::OnclickTry);
    schema.Handler("OnclickSelect", &TrySkinCoin::OnclickSelect);
    schema.Handler("OnclickAds", &TrySkinCoin::OnclickAds);
    schema.Handler("OnClickBuy", &TrySkinCoin::OnClickBuy);
}

void TrySkinCoin::OnCreate() {
    Listen(MainController::updateStoreWeaponEvent, &TrySkinCoin::Refresh);
    // The page may show either the weapon put away or the one taken up, and the buttons change for
    // both.
    Listen(MainController::changeWeaponEvent, [this](int old, int now, bool /*isTry*/) {
        Refresh(old);
        Refresh(now);
    });
}

void TrySkinCoin::Init(const CoinWeaponConfig& config, bool active, bool selected) {
    // Refresh hands m_config's own value back through ShowPage, so this can be a self-assignment.
    m_config = config;
    if (m_buttonBuy) m_buttonBuy->SetActive(false);
    m_buttonSelect->SetActive(!selected && active);
    m_buttonTry->SetActive(!selected && !active);
    m_textPrice->text = GameUtils::CoinToString(config.price);
}

void TrySkinCoin::Refresh(int weapon) {
    if (m_config && m_config->skin == weapon) ShowPage(*this, *m_config);
}

void TrySkinCoin::OnclickTry() {
    PlayClick();
    if (m_config) trade::WatchToTryWeapon(*this, m_config->skin);
}

void TrySkinCoin::OnclickSelect() {
    PlayClick();
    if (m_config) MainController::SelectWeapon(m_config->skin, /*endTrial=*/true);
}

void TrySkinCoin::OnclickAds() {
    PlayClick();
    trade::WatchForCoins(*this);
}

void TrySkinCoin::OnClickBuy() {
    PlayClick();
    if (m_config) MainController::BuyCoinWeapon(m_config->price, m_config->skin);
}

void ChangeSkinUI::Describe(Schema<ChangeSkinUI>& schema) {
    schema.Field("m_coin", &ChangeSkinUI::m_coin).Required();
    schema.Handler("LeftOnclick", &ChangeSkinUI::LeftOnclick);
    schema.Handler("RightOnclick", &ChangeSkinUI::RightOnclick);
}

void ChangeSkinUI::OnCreate() {
    Listen(MainController::updateStoreWeaponEvent, &ChangeSkinUI::UpdateWeapon);
    Listen(MainController::changeWeaponEvent, &ChangeSkinUI::OnSelect);
}

void ChangeSkinUI::OnSelect() {
    UpdateWeapon();
    ChangeWeapon();
}

void ChangeSkinUI::UpdateWeapon() {
    m_skins = MainModel::storeConfig.coin_weapons;
    // Ranks are 0 for a weapon the player lacks, 1 for the one in hand, owned or not, and 2 for
    // other owned ones; ties keep the config's order. With weapons 10, 11, 12 and 13, where 11 and
    // 13 are owned and 13 is in hand, the order becomes 10, 12, 13, 11, and m_index 2.
    std::ranges::stable_sort(m_skins, {}, [](const CoinWeaponConfig& record) {
        if (record.skin == MainModel::currentWeapon()) return 1;
        return trade::OwnsWeapon(record.skin) ? 2 : 0;
    });
    m_index = GetCurrentWeaponIndex();
}

int ChangeSkinUI::GetCurrentWeaponIndex() const {
    const auto current = std::ranges::find(m_skins, MainModel::currentWeapon(), &CoinWeaponConfig::skin);
    return current == m_skins.end() ? 0 : static_cast<int>(current - m_skins.begin());
}

void ChangeSkinUI::Turn(int step) {
    PlayClick();
    const int pages = static_cast<int>(m_skins.size());
    // Adding pages keeps the left side of % from going negative: with 4 pages, a step of -1 from 0
    // gives (0 - 1 + 4) % 4 = 3.
    if (pages > 0) m_index = (m_index + step + pages) % pages;
    ChangeWeapon();
}

void ChangeSkinUI::ChangeWeapon() {
    // Hiding first leaves no panel on screen when the list is empty.
    HideAllUI();
    if (m_skins.empty()) return;
    m_coin->SetActive(true);
    ShowPage(*m_coin, m_skins[m_index]);
    MainController::TryWeaponUI(m_skins[m_index].skin);
}

void ChangeSkinUI::HideAllUI() {
    m_coin->SetActive(false);
}

}  // namespace stone
