/*
 * Draws the cells of the store's grids. Each Init keeps its own copy of the record, which the tab
 * later reads back as the selected one, then sets the id, picture and check mark, and last the
 * lock and brightness. The rescue cell also moves and scales its avatar to make room for a label.
 */
#include "home/store/store_items.h"

#include "core/game_asset_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace stone {

void StoreItem::Describe(Schema<StoreItem>& schema) {
    schema.Field("m_avatar", &StoreItem::m_avatar).Required();
    schema.Field("m_check", &StoreItem::m_check);
    schema.Field("m_lock", &StoreItem::m_lock).Required();
}

Object& StoreItem::Avatar() const {
    return m_avatar->Owner();
}

void StoreItem::Focus(bool isFocus) {
    if (m_check) m_check->SetActive(isFocus);
}

void StoreItem::ShowSkin(int skin, bool selected) {
    m_skin = skin;
    Focus(selected);
    GameAssetManager::api->GetAvatar(skin, m_avatar.Get(), /*nativeSize=*/true);
}

void StoreItem::ShowWeapon(int weapon, bool selected) {
    m_skin = weapon;
    Focus(selected);
    GameAssetManager::api->GetWeapon(weapon, m_avatar.Get(), /*nativeSize=*/true);
}

void StoreItem::ShowState(bool locked, bool bright) {
    m_lock->SetActive(locked);
    // Dimming halves the colour but leaves alpha at 1, so a locked avatar is darker and not
    // see-through.
    const float light = bright ? 1 : 0.5f;
    m_avatar->color = {light, light, light, 1};
}

// Takes `active` before `selected`, while the other cells take `selected` first. Both are bool, so
// swapped arguments would still compile.
void StorePremiumSkinItem::Init(const PremiumSkinConfig& record, bool active, bool selected) {
    config = record;
    ShowSkin(config.skin, selected);
    ShowState(/*locked=*/false, active);
}

void StoreCoinSkinItem::Init(const CoinSkinConfig& record, bool selected, bool unlock) {
    config = record;
    ShowSkin(config.skin, selected);
    ShowState(!unlock, unlock);
}

void StoreRescueSkinItem::Describe(Schema<StoreRescueSkinItem>& schema) {
    schema.Extends<StoreItem>();
    schema.Field("m_textUnlock", &StoreRescueSkinItem::m_textUnlock).Required();
    schema.Field("m_labelledAt", &StoreRescueSkinItem::m_labelledAt);
    schema.Field("m_labelledScale", &StoreRescueSkinItem::m_labelledScale).Positive();
}

void StoreRescueSkinItem::OnBuilt() {
    // Must run before the first Init, which may move and scale the avatar; read later, these could
    // be the labelled values.
    m_plainAt = Avatar().Require<RectTransform>().AnchoredPosition();
    m_plainScale = Avatar().LocalScale();
}

void StoreRescueSkinItem::Init(const RescueSkinConfig& record, bool selected, bool unlock, bool levelUnlock) {
    config = record;
    ShowSkin(config.skin, selected);
    ShowState(!unlock, unlock);
    m_textUnlock->text = "UNLOCK\nAT LEVEL " + std::to_string(config.level);
    // The label and the avatar's place go by the level alone, while the lock and brightness go by
    // ownership. A skin whose level is reached but which is not owned is thus locked and dim,
    // without the label.
    m_textUnlock->SetActive(!levelUnlock);
    Avatar().Require<RectTransform>().SetAnchoredPosition(levelUnlock ? m_plainAt : m_labelledAt);
    Avatar().SetLocalScale(levelUnlock ? m_plainScale : Vec2{m_labelledScale, m_labelledScale});
}

void StoreCoinWeaponItem::Init(const CoinWeaponConfig& record, bool selected, bool unlock) {
    config = record;
    // Skin() then gives a weapon's id, to be compared with weapon ids only.
    ShowWeapon(config.skin, selected);
    ShowState(!unlock, unlock);
}

}  // namespace stone
