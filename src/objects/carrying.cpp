#include "objects/carrying.h"

#include "engine/physics/collider.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/player.h"

namespace stone {

Player* RiderOf(const Collider& collider) {
    const auto* child = collider.Get<PlayerChild>();
    return child && child->player && &child->player->GetCollider() == &collider ? child->player.Get() : nullptr;
}

void Board(Player& player, Object& carrier) {
    if (player.Owner().Parent() == &carrier) return;
    player.Owner().SetParent(&carrier);
    player.controller().ClearInterpolation();
}

void Alight(Player& player, const Object& carrier) {
    const Object* holder = player.Owner().Parent();
    if (holder == &carrier || holder == player.parent) player.ResetState();
}

}  // namespace stone
