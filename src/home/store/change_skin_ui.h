#pragma once

#include <optional>
#include <vector>

#include "core/config/store_config.h"
#include "engine/scene/component.h"

namespace stone {

class Label;

/// The carousel's panel: a weapon's price, and the button that tries or selects it.
class TrySkinCoin final : public Component {
public:
    static void Describe(Schema<TrySkinCoin>& schema);

    /// `active` is whether the player owns it, `selected` whether the hero holds it.
    void Init(const CoinWeaponConfig& config, bool active, bool selected);

    void OnclickTry();
    void OnclickSelect();
    void OnclickAds();
    void OnClickBuy();

private:
    void OnCreate() override;
    void Refresh(int weapon);

    Ref<Object> m_buttonSelect;
    Ref<Object> m_buttonBuy;
    Ref<Object> m_buttonTry;
    Ref<Label> m_textPrice;
    std::optional<CoinWeaponConfig> m_config;
};

/// Pages through the store's weapons in the hands of the home screen's hero. Paging changes nothing that is saved.
class ChangeSkinUI final : public Component {
public:
    static void Describe(Schema<ChangeSkinUI>& schema);

    void LeftOnclick() { Turn(-1); }
    void RightOnclick() { Turn(1); }

private:
    void OnCreate() override;
    void OnStart() override { UpdateWeapon(); }
    void OnSelect();
    /// Orders the pages anew, and leaves the one on screen as it is.
    void UpdateWeapon();
    int GetCurrentWeaponIndex() const;
    void Turn(int step);
    void ChangeWeapon();
    void HideAllUI();

    Ref<TrySkinCoin> m_coin;
    /// The weapons that the player lacks, the one in hand, and then the others.
    std::vector<CoinWeaponConfig> m_skins;
    int m_index = 0;
};

}  // namespace stone
