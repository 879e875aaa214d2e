/*
 * Declares the popup that switches between four tabs, each with a caption to colour, and that
 * keeps a coin counter up to date while it is shown.
 */
#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace stone {

class CoinCounter;
class Label;
class Toggle;

/// The store's frame: which of the four tabs shows, and the player's coins.
class PopupStore final : public Component {
public:
    static void Describe(Schema<PopupStore>& schema);

    void TabPremiumSkinOnclick(Toggle& toggle);
    void TabCoinSkinOnclick(Toggle& toggle);
    void TabRescueSkinOnclick(Toggle& toggle);
    void TabCoinWeaponsOnclick(Toggle& toggle);
    void CloseOnclick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateCoin(int coin);
    void OnUpdateCoinAnim(int coin);
    // Does nothing for a toggle that is off; otherwise clicks and calls ShowTab.
    void ShowSkinTab(const Toggle& toggle, Object& tab, Label& caption);
    void ShowTab(Object& tab, Label& caption);
    void HideAllTab();

    Ref<Toggle> m_toggleStart;
    Ref<Object> m_tabPremiumSkins;
    Ref<Object> m_tabCoinSkins;
    Ref<Object> m_tabRescueSkin;
    Ref<Object> m_tabCoinWeapons;
    Ref<Label> m_textPremiumSkins;
    Ref<Label> m_textCoinSkins;
    Ref<Label> m_textRescueSkins;
    Ref<Label> m_textCoinWeapons;
    Ref<CoinCounter> m_textCoin;
    // Caption colours: this one for the tab that shows, the next for the other three.
    Color m_activeColor;
    Color m_deactiveColor;
};

}  // namespace stone
