/*
 * Builds a tab's grid and routes its presses to the selected cell. OnEnable clears the last grid
 * and starts ICreateItem, which clones cells and lets the subclass fill them through InitItem.
 * Selection always passes through ItemOnclick, which stores the cell in m_selected and then calls
 * SelectItem to refresh the details. Button presses go through Press, which drops them while
 * nothing is selected.
 */
#include "home/store/store_tab.h"

#include "core/game_utils.h"
#include "engine/animation/figure.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "home/store/trade.h"
#include "home/widgets/click.h"

namespace stone {

void StoreTab::Describe(Schema<StoreTab>& schema) {
    schema.Field("m_item", &StoreTab::m_item).Required();
    schema.Field("m_content", &StoreTab::m_content).Required();
    schema.Field("m_spine", &StoreTab::m_spine).Required();
    schema.Field("m_buttonSelect", &StoreTab::m_buttonSelect).Required();
    schema.Field("m_buttonBuy", &StoreTab::m_buttonBuy);
    schema.Field("m_buttonTry", &StoreTab::m_buttonTry).Required();
    schema.Field("m_buttonAds", &StoreTab::m_buttonAds);
    schema.Handler("OnClickBuy", &StoreTab::OnClickBuy);
    schema.Handler("OnclickTry", &StoreTab::OnclickTry);
    schema.Handler("OnclickSelect", &StoreTab::OnclickSelect);
    schema.Handler("OnclickAds", &StoreTab::OnclickAds);
}

void StoreTab::OnEnable() {
    for (const Ref<Button>& button : {m_buttonSelect, m_buttonBuy, m_buttonTry, m_buttonAds}) {
        if (button) button->SetActive(false);
    }
    // Everything under m_content goes, so m_item, which is cloned again for the new grid, must not
    // live there.
    for (Object* cell : m_content->Children()) Destroy(cell);
    // Else the new grid would spring back from wherever the last one was left.
    if (auto* list = m_content->Parent()->Get<ScrollView>()) list->ScrollToStart();
    Start(ICreateItem());
}

Routine StoreTab::ICreateItem() {
    // One cell a frame, so that a long list never stalls the opening.
    co_await NextFrame();
    Ref<StoreItem> first;
    for (std::size_t index = 0; index < ItemCount(); ++index) {
        StoreItem* cell = &Clone(m_item, m_content.Get());
        cell->Owner().Require<Button>().clickEvent.Add(this, [this, cell] { ItemOnclick(*cell); });
        if (InitItem(cell->Owner(), index)) ItemOnclick(*cell);
        // The name needs the id that InitItem has just given the cell.
        cell->Owner().SetName("item-" + std::to_string(cell->Skin()));
        if (!first) first = cell;
        co_await NextFrame();
    }
    // If no skin in the list is in use and none was tapped meanwhile, the first cell is taken. An
    // empty list selects nothing, and the buttons stay hidden.
    if (!m_selected && first) ItemOnclick(*first);
}

void StoreTab::ItemOnclick(StoreItem& cell) {
    PlaySelectionSound();
    // The old mark goes before the new one is set, so that tapping the selected cell again leaves
    // it marked.
    if (m_selected) m_selected->Focus(false);
    cell.Focus(true);
    m_selected = &cell;
    SelectItem();
}

void StoreTab::PlaySelectionSound() {
    PlayClick();
}

void StoreTab::OnUpdateItem(int id) {
    if (!m_selected || m_selected->Skin() != id) return;
    SelectItem();
    m_selected->Unlock();
}

void StoreTab::OnSelect(int oldSkin, int newSkin) {
    // Only a cell that gains or loses its place as the current one needs new buttons: with 7
    // selected, a change from 3 to 7 refreshes, and one from 3 to 5 does not.
    if (m_selected && (m_selected->Skin() == oldSkin || m_selected->Skin() == newSkin)) SelectItem();
}

void StoreTab::ShowButtons(bool owned, bool current, int coinAds) {
    // What is owned and in use offers neither select nor try, just the coins if that button
    // exists.
    m_buttonSelect->SetActive(owned && !current);
    m_buttonTry->SetActive(!owned);
    if (m_buttonBuy) {
        m_buttonBuy->SetActive(!owned);
        m_buttonBuy->interactable = true;
    }
    if (m_buttonAds) {
        m_buttonAds->SetActive(owned);
        m_buttonAds->Owner().Child<Label>("text-coin-ads").text = GameUtils::CoinToString(coinAds);
    }
}

bool StoreTab::AcceptPress() const {
    PlayClick();
    return static_cast<bool>(m_selected);
}

void StoreTab::Press(void (StoreTab::*action)()) {
    // The pointer calls virtually, so &StoreTab::Buy reaches a subclass's Buy, or the empty one
    // where there is none.
    if (AcceptPress()) (this->*action)();
}

void StoreTab::WatchForCoins() {
    trade::WatchForCoins(*this);
}

void TabStorePackages::Describe(Schema<TabStorePackages>& schema) {
    schema.Handler("OnclickAds", &TabStorePackages::OnclickAds);
}

void TabStorePackages::OnclickAds() {
    // Needs no selected cell, so it skips Press and with it the click.
    trade::WatchForCoins(*this);
}

}  // namespace stone
