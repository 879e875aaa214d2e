#pragma once

#include <array>

#include "home/store/store_tab.h"

namespace stone {

class WeaponShowcase;

/// Sells, lends and selects weapons, while the hero fires the one that is looked at.
class TabStoreCoinWeapons final : public StoreTab {
public:
    /// Not for sale: the daily reward gives them.
    static constexpr std::array M_REWARD_SKINS{4, 5};
    static bool IsReward(int weapon);

    static void Describe(Schema<TabStoreCoinWeapons>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    std::size_t ItemCount() const override;
    bool InitItem(Object& cell, std::size_t index) override;
    void SelectItem() override;
    void PlaySelectionSound() override;
    void Buy() override;
    void Try() override;
    void Select() override;
    void Dress(int weapon);

    Ref<WeaponShowcase> m_showcase;
    Ref<Label> m_textDamage;
    Ref<Label> m_textName;
    Ref<Label> m_textLevel;
    Ref<Label> m_textSpeed;
    bool firstOpen = true;  ///< The next selection is the automatic one, which is silent.
};

}  // namespace stone
