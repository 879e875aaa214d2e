#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "home/theme/deco_slot.h"

namespace stone {

class Button;
class Drawer;
struct TextAsset;

/// Draws the hero's room from the stored choices, and runs the editor in which the player previews, buys and selects
/// them. A slot's button, room object and cell template all bear the slot's name.
class ThemeUI : public Component {
public:
    static constexpr auto ITEM_WALL = "wall";
    static constexpr auto ITEM_BED = "bed";
    static constexpr auto ITEM_CURTAINS = "curtains";
    static constexpr auto ITEM_DECO = "deco";
    static constexpr auto ITEM_DECO_LEFT = "deco-left";
    static constexpr auto ITEM_DECO_RIGHT = "deco-right";
    static constexpr auto ITEM_PAINT = "paint";

    static void Describe(Schema<ThemeUI>& schema);

    void ItemOnclick(Button& button);
    void ItemDetailOnclick(Button& cell);
    void NoneOnclick();
    void SelectDecoOnclick();
    void BuyDecoOnclick();
    void GetDecoOnclick();
    void ShowItemOnclick();
    void ShowPanelDetailOnclick();
    void ExitOnclick();

private:
    using Pictures = std::vector<const Sprite*>;

    void OnAuthor() override;
    void OnCreate() override;
    void OnStart() override;
    void OnShow(bool editing);
    void OnUnlock();
    Routine IOpen();
    Routine IClose();

    DecoSlot& SlotNamed(const std::string& name);
    void Preview(const std::string& choice);
    void ResetRoom();
    void DrawPlace(const DecoSlot& slot) const;
    void ShowSlot() const;
    void RefreshChecks() const;
    void RefreshNotices() const;
    void RefreshControl() const;

    const TextAsset* m_configText = nullptr;
    Pictures m_spritesWall;
    Pictures m_spritesBed;
    Pictures m_spritesCurtains;
    Pictures m_spritesDeco;
    Pictures m_spritesDecoLeft;
    Pictures m_spritesDecoRight;
    Pictures m_spritesPaint;
    // Each of these three has a child for every slot.
    Ref<Object> m_decoObjects;
    Ref<Object> m_items;
    Ref<Object> m_itemsPrefab;
    Ref<Object> m_container;
    Ref<Object> m_notice;
    Ref<Object> m_control;
    Ref<Drawer> m_panelItems;
    Ref<Drawer> m_panelItemsDetail;
    Ref<Object> m_itemsDetailContent;
    Ref<Object> m_buttonNothing;

    std::vector<DecoSlot> m_slots;
    DecoSlot* m_currentItem = nullptr;
    RoutineHandle m_transition;
};

}  // namespace stone
