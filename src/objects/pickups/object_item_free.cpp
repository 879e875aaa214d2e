/*
 * Offers one of three gifts, chosen by `m_spriteType`, and can have it come down from above.
 * OnAuthor picks the visuals, OnStart fills in their text, and Grant, called by the base class on
 * the hero's touch, hands out the gift. A separate trigger keeps the item's collider off until the
 * item has arrived, so no touch can reach Grant before that.
 */
#include "objects/pickups/object_item_free.h"

#include "core/animation/game_extension.h"
#include "core/main_controller.h"
#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"

namespace stone {
namespace {

constexpr float kDropHeight = 10;

}  // namespace

void ObjectItemFree::Describe(Schema<ObjectItemFree>& schema) {
    schema.Extends<CountedPickup>();
    schema.Field("m_spriteType", &ObjectItemFree::m_spriteType);
    schema.Field("m_skin", &ObjectItemFree::m_skin);
    schema.Field("m_spineWeapon", &ObjectItemFree::m_spineWeapon).Required();
    schema.Field("m_textWeapon", &ObjectItemFree::m_textWeapon).Required();
}

void ObjectItemFree::OnAuthor() {
    const bool isWeapon = m_spriteType == Type::Weapon;
    // Two sets of visuals share the object: frame, picture and amount for hearts and magnets, gun
    // figure and power text for weapons. These switches show one set and hide the other.
    if (m_background) m_background->SetActive(!isWeapon);
    m_sprite->SetActive(!isWeapon);
    m_text->SetActive(!isWeapon);
    m_spineWeapon->SetActive(isWeapon);
    m_textWeapon->SetActive(isWeapon);
    if (isWeapon) {
        UpdateSkin();
    } else {
        // The enum's order is the order of the pictures: Heart takes `m_sprites[0]`, Magnet
        // `m_sprites[1]`.
        ShowPicture(static_cast<std::size_t>(m_spriteType));
    }
}

void ObjectItemFree::UpdateSkin() {
    const std::string skin = GameExtension::GunSkin(m_skin);
    if (!m_spineWeapon->HasSkin(skin)) Refuse("there is no weapon " + std::to_string(m_skin));
    GameExtension::SetSkin(*m_spineWeapon, skin);
}

void ObjectItemFree::OnStart() {
    if (m_spriteType == Type::Weapon) {
        m_textWeapon->text = PowerText(m_skin);
    } else {
        ShowAmount(m_quantity);
    }
    Start(IUpdateForm());
}

void ObjectItemFree::Grant() {
    SoundManager::PlaySound(GameConstant::AUDIO_COLLECT_ITEM);
    switch (m_spriteType) {
        case Type::Heart: return GameController::UpdateHeart(m_quantity, Position());
        case Type::Magnet: return GameController::ActiveMagnet();
        case Type::Weapon: return MainController::TryWeapon(m_skin, false);
    }
}

void ObjectItemFreeTrigger::Describe(Schema<ObjectItemFreeTrigger>& schema) {
    schema.Field("fallTime", &ObjectItemFreeTrigger::fallTime);
    schema.Field("m_objectItemFree", &ObjectItemFreeTrigger::m_objectItemFree).Required();
}

void ObjectItemFreeTrigger::OnStart() {
    m_objectItemFree->SetEnabled(false);
}

void ObjectItemFreeTrigger::OnTriggerEnter(Collider& other) {
    if (other.HasTag(GameConstant::TAG_PLAYER)) DropObject();
}

void ObjectItemFreeTrigger::DropObject() {
    Collider& item = *m_objectItemFree;
    // Moved out from under the trigger, which is destroyed below while the item is still falling.
    item.Owner().SetParent(Owner().Parent());
    // The callback is tied to the item and does not capture `this`, because the trigger is gone by
    // then. From a height of 12 the item sinks evenly to 2 over `fallTime`.
    tween::MoveY(item, item.Position().y - kDropHeight, fallTime).Linear().OnComplete(&item, [&item] {
        item.SetEnabled(true);
    });
    Destroy(this);
}

}  // namespace stone
