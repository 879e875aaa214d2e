#include "objects/pickups/framed_pickup.h"

#include "core/game_constant.h"
#include "core/main_model.h"
#include "engine/animation/figure.h"
#include "engine/physics/collider.h"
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
    if (m_background) m_background->Play("Free-form", kLoop);
}

Routine FramedPickup::IUpdateForm() {
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    UpdateForm();
}

void FramedPickup::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(GameConstant::TAG_PLAYER)) return;
    Grant();
    Destroy(this);
}

}  // namespace stone
