/*
 * Draws the room and runs its editor on a list of DecoSlots built from the JSON table and the
 * sprite lists. editThemeEvent starts the opening or closing routine; a press on a slot makes it
 * m_currentItem, a press on a cell changes that slot's preview, and the Refresh methods bring
 * marks, notices and buttons in line. A preview is merely shown until SelectDecoOnclick stores it,
 * and ResetRoom drops the unstored ones on opening and closing. m_currentItem points into m_slots,
 * so that list must not be resized after OnStart.
 */
#include "home/theme/theme_ui.h"

#include <algorithm>

#include "core/config/json_records.h"
#include "core/game_utils.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/assets/text_asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "home/theme/drawer.h"
#include "home/widgets/click.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace stone {

namespace {

constexpr float kSquashSeconds = 0.1f;
constexpr float kShakeSeconds = 0.2f;
/// Ten swings in the shake's length.
constexpr int kShakeSwings = 50;

void Steady(Object& place) {
    tween::Kill(place);
    place.SetLocalScale(1);
}

}  // namespace

void ThemeUI::Describe(Schema<ThemeUI>& schema) {
    schema.Field("m_configText", &ThemeUI::m_configText).Required();
    schema.Field("m_spritesWall", &ThemeUI::m_spritesWall).Required();
    schema.Field("m_spritesBed", &ThemeUI::m_spritesBed).Required();
    schema.Field("m_spritesCurtains", &ThemeUI::m_spritesCurtains).Required();
    schema.Field("m_spritesDeco", &ThemeUI::m_spritesDeco).Required();
    schema.Field("m_spritesDecoLeft", &ThemeUI::m_spritesDecoLeft).Required();
    schema.Field("m_spritesDecoRight", &ThemeUI::m_spritesDecoRight).Required();
    schema.Field("m_spritesPaint", &ThemeUI::m_spritesPaint).Required();
    schema.Field("m_decoObjects", &ThemeUI::m_decoObjects).Required();
    schema.Field("m_items", &ThemeUI::m_items).Required();
    schema.Field("m_itemsPrefab", &ThemeUI::m_itemsPrefab).Required();
    schema.Field("m_container", &ThemeUI::m_container).Required();
    schema.Field("m_notice", &ThemeUI::m_notice).Required();
    schema.Field("m_control", &ThemeUI::m_control).Required();
    schema.Field("m_panelItems", &ThemeUI::m_panelItems).Required();
    schema.Field("m_panelItemsDetail", &ThemeUI::m_panelItemsDetail).Required();
    schema.Field("m_itemsDetailContent", &ThemeUI::m_itemsDetailContent).Required();
    schema.Field("m_buttonNothing", &ThemeUI::m_buttonNothing).Required();
    schema.Handler("ItemOnclick", &ThemeUI::ItemOnclick);
    schema.Handler("ItemDetailOnclick", &ThemeUI::ItemDetailOnclick);
    schema.Handler("NoneOnclick", &ThemeUI::NoneOnclick);
    schema.Handler("SelectDecoOnclick", &ThemeUI::SelectDecoOnclick);
    schema.Handler("BuyDecoOnclick", &ThemeUI::BuyDecoOnclick);
    schema.Handler("GetDecoOnclick", &ThemeUI::GetDecoOnclick);
    schema.Handler("ShowItemOnclick", &ThemeUI::ShowItemOnclick);
    schema.Handler("ShowPanelDetailOnclick", &ThemeUI::ShowPanelDetailOnclick);
    schema.Handler("ExitOnclick", &ThemeUI::ExitOnclick);
}

void ThemeUI::OnAuthor() {
    // OnStart parses the same text without looking at the result, so a table that cannot be read
    // has to be caught here.
    if (ThemeInfo config; !ReadJson(m_configText->text, config)) Refuse("m_configText is no table of decorations");
}

void ThemeUI::OnCreate() {
    Listen(MainController::editThemeEvent, &ThemeUI::OnShow);
    Listen(MainController::unlockThemeEvent, &ThemeUI::OnUnlock);
    m_container->SetActive(false);
    MainController::ShowMainUI();
}

void ThemeUI::OnStart() {
    ThemeInfo config;
    ReadJson(m_configText->text, config);
    m_slots = {
        {ITEM_WALL, "Tuong1", m_spritesWall, config.wall},
        {ITEM_BED, "Giuong1", m_spritesBed, config.bed},
        {ITEM_CURTAINS, "", m_spritesCurtains, config.curtains},
        {ITEM_DECO, "", m_spritesDeco, config.deco},
        {ITEM_DECO_LEFT, "", m_spritesDecoLeft, config.deco_left},
        {ITEM_DECO_RIGHT, "", m_spritesDecoRight, config.deco_right},
        {ITEM_PAINT, "", m_spritesPaint, config.paint},
    };
    m_currentItem = &SlotNamed(ITEM_DECO);
    ResetRoom();
}

DecoSlot& ThemeUI::SlotNamed(const std::string& name) {
    // For an unknown name find returns end(), whose index equals the size, and at() then throws
    // std::out_of_range instead of giving a bad reference.
    return m_slots.at(std::ranges::find(m_slots, name, &DecoSlot::Name) - m_slots.begin());
}

void ThemeUI::OnShow(bool editing) {
    Restart(m_transition, editing ? IOpen() : IClose());
}

Routine ThemeUI::IOpen() {
    m_container->SetActive(true);
    m_panelItems->Show(true);
    m_panelItemsDetail->Show(true);
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    // Has to precede ShowSlot, whose checks and buttons are worked out from the previews that this
    // puts back to the stored choices.
    ResetRoom();
    ShowSlot();
}

Routine ThemeUI::IClose() {
    // Read before the Show calls, which change what IsShown gives. If both panels are already
    // hidden, the wait is 0 s rather than 0.5 s.
    const bool slides = m_panelItems->IsShown() || m_panelItemsDetail->IsShown();
    m_panelItems->Show(false);
    m_panelItemsDetail->Show(false);
    co_await Seconds(slides ? Drawer::kSlideSeconds : 0);
    ResetRoom();
    m_container->SetActive(false);
    MainController::ShowMainUI();
}

void ThemeUI::ItemOnclick(Button& button) {
    PlayClick();
    DecoSlot& slot = SlotNamed(button.Owner().Name());
    if (&slot == m_currentItem) return;
    m_currentItem = &slot;
    m_panelItemsDetail->Show(true);
    ShowSlot();

    Object& place = m_decoObjects->Child(slot.Name());
    Steady(place);
    // Steady may have cut short a squash from Preview whose completion was to draw the new
    // picture, so it is drawn here.
    DrawPlace(slot);
    tween::ShakeScale(place, kShakeSeconds, {1, 1}, kShakeSwings);
}

void ThemeUI::ItemDetailOnclick(Button& cell) {
    Preview(cell.Owner().Name());
}

void ThemeUI::NoneOnclick() {
    Preview("");
}

void ThemeUI::Preview(const std::string& choice) {
    PlayClick();
    DecoSlot& slot = *m_currentItem;
    slot.preview = choice;
    Object& place = m_decoObjects->Child(slot.Name());
    Steady(place);
    // The picture changes while the place is squashed flat, after 0.1 s, and the place then grows
    // back for another 0.1 s. A second press meanwhile starts the squash afresh; as DrawPlace
    // reads the preview when it runs, the latest choice is the one drawn.
    tween::ScaleY(place, 0, kSquashSeconds).OnComplete(this, [this, &slot, &place] {
        DrawPlace(slot);
        tween::ScaleY(place, 1, kSquashSeconds);
    });
    RefreshChecks();
    RefreshNotices();
    RefreshControl();
}

void ThemeUI::SelectDecoOnclick() {
    PlayClick();
    if (m_currentItem->Lock()) return;
    m_currentItem->StorePreview();
    // The choice is stored now; the button comes back with the next RefreshControl that finds no
    // lock.
    m_control->Child("button-select").SetActive(false);
    RefreshNotices();
}

void ThemeUI::BuyDecoOnclick() {
    PlayClick();
    const DecoInfo* lock = m_currentItem->Lock();
    // The button shows the state of the last RefreshControl, so everything is tested again here. A
    // price of 0 or less marks a decoration that coins cannot buy; RefreshControl offers just the
    // get button for it.
    if (!lock || lock->price <= 0 || MainModel::totalCoin < lock->price) return;
    MainController::UpdateCoin(-lock->price);
    OnUnlock();
    TrackingManager::BuyTheme(m_currentItem->Name(), m_currentItem->preview);
}

void ThemeUI::GetDecoOnclick() {
    PlayClick();
    AdsManager::Instance->ShowVideoReward({this, [] { MainController::UnlockTheme(); }});
    TrackingManager::GetAdsTheme(m_currentItem->Name(), m_currentItem->preview);
}

void ThemeUI::OnUnlock() {
    // Serves a purchase and unlockThemeEvent alike, for the slot that is current at that moment.
    // The choice is not stored by this: the player still has to select it.
    m_currentItem->UnlockPreview();
    RefreshControl();
}

void ThemeUI::ShowItemOnclick() {
    PlayClick();
    m_panelItems->Show(!m_panelItems->IsShown());
}

void ThemeUI::ShowPanelDetailOnclick() {
    PlayClick();
    m_panelItemsDetail->Show(!m_panelItemsDetail->IsShown());
}

void ThemeUI::ExitOnclick() {
    PlayClick();
    if (!m_transition.IsRunning()) OnShow(false);
}

void ThemeUI::ResetRoom() {
    for (DecoSlot& slot : m_slots) {
        slot.DropPreview();
        Steady(m_decoObjects->Child(slot.Name()));
        DrawPlace(slot);
    }
    RefreshNotices();
}

void ThemeUI::DrawPlace(const DecoSlot& slot) const {
    const Sprite* picture = slot.PictureOf(slot.preview);
    for (Image* image : m_decoObjects->Child(slot.Name()).GetAllInChildren<Image>()) {
        image->sprite = picture;
        image->SetAlpha(picture ? 1 : 0);
        // An empty place has no picture to take a size from, and the wall keeps the size it was
        // authored with.
        if (!picture || slot.Name() == ITEM_WALL) continue;
        auto& rect = image->Owner().Require<RectTransform>();
        // Curtains are as long as their window.
        rect.SetSizeOffset({picture->Size().x, slot.Name() == ITEM_CURTAINS ? 0 : picture->Size().y});
    }
}

void ThemeUI::ShowSlot() const {
    const DecoSlot& slot = *m_currentItem;
    for (Object* button : m_items->Children())
        button->Require<CanvasGroup>().alpha = button->Name() == slot.Name() ? 1 : 0.5f;

    // The cells share their parent with m_buttonNothing, which is spared. They have to be gone at
    // once, because RefreshChecks walks the same children at the end of this method.
    for (Object* cell : m_itemsDetailContent->Children()) {
        if (cell != m_buttonNothing.Get()) DestroyNow(cell);
    }
    m_buttonNothing->SetActive(slot.AllowsNothing());
    for (const std::string& choice : slot.Choices()) {
        Object& cell = Clone(m_itemsPrefab->Child(slot.Name()), m_itemsDetailContent.Get());
        // The name carries the choice: ItemDetailOnclick hands it to Preview, and RefreshChecks
        // compares it with the preview.
        cell.SetName(choice);
        for (const Object* child : cell.Children()) {
            if (child->Name().starts_with("Image"))
                child->Require<Image>().SetSpriteAtNativeSize(slot.PictureOf(choice));
        }
    }
    RefreshChecks();
    RefreshControl();
}

void ThemeUI::RefreshChecks() const {
    const std::string& preview = m_currentItem->preview;
    for (const Object* cell : m_itemsDetailContent->Children()) {
        // The nothing button is not named after a choice, so it is checked when the preview is
        // empty.
        cell->Child("check").SetActive(cell == m_buttonNothing.Get() ? preview.empty() : cell->Name() == preview);
    }
}

void ThemeUI::RefreshNotices() const {
    for (const DecoSlot& slot : m_slots) m_items->Child(slot.Name() + "/notice").SetActive(slot.HasUnsavedPreview());
    m_notice->SetActive(std::ranges::any_of(m_slots, &DecoSlot::HasUnsavedPreview));
}

// A free or unlocked preview offers select; a locked one offers get, and buy as well if its price
// is above 0. At a price of 300, a player with 250 coins sees the buy button but cannot press it.
void ThemeUI::RefreshControl() const {
    const DecoInfo* lock = m_currentItem->Lock();
    m_control->Child("button-select").SetActive(!lock);
    m_control->Child("button-get").SetActive(lock);
    auto& buy = m_control->Child<Button>("button-buy");
    buy.SetActive(lock && lock->price > 0);
    if (!lock) return;
    buy.interactable = MainModel::totalCoin >= lock->price;
    buy.Owner().Child<Label>("text").text = GameUtils::CoinToString(lock->price);
}

}  // namespace stone
