/*
 * Runs the store popup's tabs and its coin counter. Each toggle calls its own handler, which ends
 * in ShowTab if the toggle is on; ShowTab clears all four tabs and captions before it lights one,
 * so at most one tab shows. The counter is fed by two MainController events, one that writes a
 * number and one that counts up to it. Those subscriptions last from OnEnable to OnDisable, so a
 * closed popup does not follow the coins.
 */
#include "home/store/popup_store.h"

#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "home/widgets/click.h"
#include "home/widgets/coin_counter.h"

namespace stone {

void PopupStore::Describe(Schema<PopupStore>& schema) {
    schema.Field("m_toggleStart", &PopupStore::m_toggleStart).Required();
    schema.Field("m_tabPremiumSkins", &PopupStore::m_tabPremiumSkins).Required();
    schema.Field("m_tabCoinSkins", &PopupStore::m_tabCoinSkins).Required();
    schema.Field("m_tabRescueSkin", &PopupStore::m_tabRescueSkin).Required();
    schema.Field("m_tabCoinWeapons", &PopupStore::m_tabCoinWeapons).Required();
    schema.Field("m_textPremiumSkins", &PopupStore::m_textPremiumSkins).Required();
    schema.Field("m_textCoinSkins", &PopupStore::m_textCoinSkins).Required();
    schema.Field("m_textRescueSkins", &PopupStore::m_textRescueSkins).Required();
    schema.Field("m_textCoinWeapons", &PopupStore::m_textCoinWeapons).Required();
    schema.Field("m_textCoin", &PopupStore::m_textCoin).Required();
    schema.Field("m_activeColor", &PopupStore::m_activeColor);
    schema.Field("m_deactiveColor", &PopupStore::m_deactiveColor);
    schema.Handler("TabPremiumSkinOnclick", &PopupStore::TabPremiumSkinOnclick);
    schema.Handler("TabCoinSkinOnclick", &PopupStore::TabCoinSkinOnclick);
    schema.Handler("TabRescueSkinOnclick", &PopupStore::TabRescueSkinOnclick);
    schema.Handler("TabCoinWeaponsOnclick", &PopupStore::TabCoinWeaponsOnclick);
    schema.Handler("CloseOnclick", &PopupStore::CloseOnclick);
}

void PopupStore::OnEnable() {
    // Subscribing comes before UpdateCoin(0), so that this popup's counter is among those that
    // hear of it.
    Listen(MainController::updateCoinFakeEvent, &PopupStore::OnUpdateCoinAnim);
    Listen(MainController::updateCoinEvent, &PopupStore::OnUpdateCoin);
    // Adds nothing, but has every counter show the total.
    MainController::UpdateCoin(0);
    m_textCoin->Show(MainModel::totalCoin);
    // No tab is shown here directly: ShowTab runs only from the four tab handlers, and each of
    // them wants a toggle that is on.
    m_toggleStart->SetOn(true);
}

void PopupStore::OnDisable() {
    // Pairs with OnEnable, which subscribes anew at each showing.
    Unlisten(MainController::updateCoinFakeEvent);
    Unlisten(MainController::updateCoinEvent);
}

// Coins that fly in count up from what the counter last counted, not from a total written meanwhile.
void PopupStore::OnUpdateCoin(int coin) {
    m_textCoin->ShowText(coin);
}

void PopupStore::OnUpdateCoinAnim(int coin) {
    m_textCoin->CountTo(coin);
}

void PopupStore::TabPremiumSkinOnclick(Toggle& toggle) {
    ShowSkinTab(toggle, *m_tabPremiumSkins, *m_textPremiumSkins);
}

void PopupStore::TabCoinSkinOnclick(Toggle& toggle) {
    ShowSkinTab(toggle, *m_tabCoinSkins, *m_textCoinSkins);
}

void PopupStore::TabRescueSkinOnclick(Toggle& toggle) {
    ShowSkinTab(toggle, *m_tabRescueSkin, *m_textRescueSkins);
}

void PopupStore::TabCoinWeaponsOnclick(Toggle& toggle) {
    // Goes straight to ShowTab, so unlike the skin tabs this one plays no click here.
    if (toggle.IsOn()) ShowTab(*m_tabCoinWeapons, *m_textCoinWeapons);
}

void PopupStore::ShowSkinTab(const Toggle& toggle, Object& tab, Label& caption) {
    // A toggle that is going off can call its handler too. Without this test it would bring its
    // own tab back over the one just chosen.
    if (!toggle.IsOn()) return;
    PlayClick();
    ShowTab(tab, caption);
}

void PopupStore::ShowTab(Object& tab, Label& caption) {
    // This has to come first, since it also hides the tab and dims the caption that are about to
    // be lit.
    HideAllTab();
    caption.color = m_activeColor;
    tab.SetActive(true);
}

void PopupStore::HideAllTab() {
    for (const auto& caption : {m_textPremiumSkins, m_textCoinSkins, m_textRescueSkins, m_textCoinWeapons}) {
        caption->color = m_deactiveColor;
    }
    for (const auto& tab : {m_tabPremiumSkins, m_tabCoinSkins, m_tabRescueSkin, m_tabCoinWeapons}) {
        tab->SetActive(false);
    }
}

void PopupStore::CloseOnclick() {
    PlayClick();
    MainController::ClosePopup(PopupType::Store);
}

}  // namespace stone
