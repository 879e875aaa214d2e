/*
 * Turns the hero's touch into one gift: the trigger calls the subclass's Grant and then destroys
 * the pickup. Subclasses also draw on the helpers here for the frame's animation, the texts and
 * the picture of a kind.
 */
#include "objects/pickups/framed_pickup.h"

#include "core/game_constant.h"
#include "core/main_model.h"
#include "engine/animation/figure.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {

void FramedPickup::Describe(Schema<FramedPickup>& schema) {
    schema.Field("m_background", &FramedPickup::m_background);
}

std::string FramedPickup::AmountText(int amount) {
    return amount > 0 ? "+" + std::to_string(amount) : "";
}

std::string FramedPickup::PowerText(int weapon) {
    const CoinWeaponConfig* config = MainModel::storeConfig.GetWeapon(weapon);
    return "POWER: " + std::to_string(config ? config->damage : 0);
}

void FramedPickup::UpdateForm() {
    // The schema does not require a frame, so a pickup without one skips the animation.
    if (m_background) m_background->Play("Free-form", kLoop);
}

Routine FramedPickup::IUpdateForm() {
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    UpdateForm();
}

void FramedPickup::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(GameConstant::TAG_PLAYER)) return;
    // Comes before Destroy because Grant still reads the pickup's fields.
    Grant();
    Destroy(this);
}

void CountedPickup::Describe(Schema<CountedPickup>& schema) {
    schema.Extends<FramedPickup>();
    schema.Field("m_quantity", &CountedPickup::m_quantity);
    schema.Field("m_sprite", &CountedPickup::m_sprite).Required();
    schema.Field("m_text", &CountedPickup::m_text).Required();
    schema.Field("m_sprites", &CountedPickup::m_sprites);
}

void CountedPickup::ShowPicture(std::size_t kind) {
    // Kinds count from 0: with two pictures, 0 and 1 pass and 2 is refused.
    if (kind >= m_sprites.size()) Refuse("m_sprites has no picture for this type");
    m_sprite->sprite = m_sprites[kind];
}

void CountedPickup::ShowAmount(int amount) {
    m_text->text = AmountText(amount);
}

}  // namespace stone
