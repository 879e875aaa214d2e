/*
 * Passes the damage of a trap on to the hero's health, with TrapPart looking its trap up anew at
 * each hit.
 */
#include "objects/traps/trap.h"

#include "core/game_constant.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "level/game_controller.h"

namespace stone {

void HurtOnTouch(const Collider& other, int damage) {
    if (other.HasTag(GameConstant::TAG_PLAYER)) GameController::UpdateHealth(-damage);
}

void Trap::Describe(Schema<Trap>& schema) {
    schema.Field("m_healthReduce", &Trap::m_healthReduce).Positive();
}

void TrapPart::OnAuthor() {
    if (!Owner().GetInParents<Trap>()) Refuse("a part of a trap must be under its trap");
}

void TrapPart::OnTriggerEnter(Collider& other) {
    HurtOnTouch(other, Damage());
}

int TrapPart::Damage() const {
    // Not checked for null: this relies on OnAuthor having refused a part with no trap above it.
    return Owner().GetInParents<Trap>()->GetDamage();
}

}  // namespace stone
