/*
 * Moves the hero or a cargo between its usual parent and a carrier, and switches or clears motion
 * smoothing along with it.
 */
#include "objects/carrying.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/player.h"

namespace stone {

Player* RiderOf(const Collider& collider) {
    const auto* child = collider.Get<PlayerChild>();
    // The address comparison rules out the hero's other colliders, which can have a PlayerChild
    // too.
    return child && child->player && &child->player->GetCollider() == &collider ? child->player.Get() : nullptr;
}

void Board(Player& player, Object& carrier) {
    if (player.Owner().Parent() == &carrier) return;
    player.Owner().SetParent(&carrier);
    player.controller().ClearInterpolation();
}

void Alight(Player& player, const Object& carrier) {
    const Object* holder = player.Owner().Parent();
    // If carrier B has boarded the hero before A lets go, the parent is B and A's call does
    // nothing.
    if (holder == &carrier || holder == player.parent) player.ResetState();
}

void Cargo::Keep(Object& cargo) {
    m_cargo = cargo;
    m_parent = cargo.Parent();
    m_scale = cargo.LocalScale();
}

void Cargo::Load(Object& lift) const {
    // A parent other than the one kept means that something else carries the cargo. Before Keep
    // there is no cargo to move.
    if (!m_cargo || m_cargo->Parent() != m_parent) return;
    m_cargo->SetParent(&lift);
    m_cargo->Require<RigidBody>().SetInterpolated(false);
}

void Cargo::Unload() const {
    if (!m_cargo) return;
    m_cargo->SetParent(m_parent);
    m_cargo->SetLocalScale(m_scale);
    m_cargo->Require<RigidBody>().SetInterpolated(true);
}

}  // namespace stone
