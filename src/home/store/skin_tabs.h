#pragma once

#include "home/store/store_tab.h"

namespace stone {

/// What the three tabs of skins have in common.
class SkinTab : public StoreTab {
protected:
    /// Dresses the figure in the selected skin, and offers what can be done with it.
    void ShowSkin(bool owned, int coinAds);

private:
    void OnCreate() override;
    void Try() override;
    void Select() override;
};

/// Skins that every player owns.
class TabStorePremiumSkins final : public SkinTab {
    std::size_t ItemCount() const override;
    bool InitItem(Object& cell, std::size_t index) override;
    void SelectItem() override;
};

/// Skins that are bought with coins.
class TabStoreCoinSkins final : public SkinTab {
    std::size_t ItemCount() const override;
    bool InitItem(Object& cell, std::size_t index) override;
    void SelectItem() override;
    void Buy() override;
};

/// Skins that a video unlocks once their level is done.
class TabStoreRescueSkins final : public SkinTab {
public:
    static void Describe(Schema<TabStoreRescueSkins>& schema);

    void OnClickGetFree();

private:
    void OnEnable() override;
    std::size_t ItemCount() const override;
    bool InitItem(Object& cell, std::size_t index) override;
    void SelectItem() override;

    Ref<Object> m_buttonGetFree;
};

}  // namespace stone
