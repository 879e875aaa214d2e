#pragma once

#include "home/store/store_items.h"

namespace stone {

class Button;
class Figure;

/// A grid of cells beside a detail area, built anew whenever it is shown. Its buttons act on the cell that is selected
/// at the press, and do nothing while there is none.
class StoreTab : public Component {
public:
    static void Describe(Schema<StoreTab>& schema);

    void ItemOnclick(StoreItem& cell);
    void OnClickBuy() { Press(&StoreTab::Buy); }
    void OnclickTry() { Press(&StoreTab::Try); }
    void OnclickSelect() { Press(&StoreTab::Select); }
    void OnclickAds() { Press(&StoreTab::WatchForCoins); }

protected:
    void OnEnable() override;
    // The store's events. A hidden tab has no selection, and so ignores them.
    void OnUpdateItem(int id);
    void OnSelect(int oldSkin, int newSkin);

    /// Clicks, and tells whether there is a cell to act on.
    bool AcceptPress() const;
    template <class Cell>
    const auto& SelectedRecord() const {
        return m_selected->Owner().Require<Cell>().config;
    }
    /// The usual buttons: select and coins for what is owned, buy and try for what is not.
    void ShowButtons(bool owned, bool current, int coinAds);

    Ref<StoreItem> m_selected;
    Ref<Figure> m_spine;
    Ref<Button> m_buttonSelect;
    Ref<Button> m_buttonBuy;
    Ref<Button> m_buttonTry;
    Ref<Button> m_buttonAds;

private:
    virtual std::size_t ItemCount() const = 0;
    /// Gives the cell that record, and tells whether it is the one in use.
    virtual bool InitItem(Object& cell, std::size_t index) = 0;
    /// Refreshes the detail area for the selected cell.
    virtual void SelectItem() = 0;
    virtual void PlaySelectionSound();
    virtual void Buy() {}
    virtual void Try() = 0;
    virtual void Select() = 0;
    void WatchForCoins();

    void OnDisable() override { m_selected = nullptr; }
    void Press(void (StoreTab::*action)());
    Routine ICreateItem();

    Ref<StoreItem> m_item;
    Ref<Object> m_content;
};

/// One more button that gives coins for a video.
class TabStorePackages final : public Component {
public:
    static void Describe(Schema<TabStorePackages>& schema);

    void OnclickAds();
};

}  // namespace stone
