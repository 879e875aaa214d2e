/*
 * Lets a standing hero push the crate away from a wall it walks into. Input events reach `OnPush`,
 * which moves the body and marks the push; the next `OnStep` picks the friction from that mark and
 * clears it.
 */
#include "objects/rides/object_box.h"

#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/input_controller.h"
#include "level/hero/player.h"
#include "objects/carrying.h"

namespace stone {
namespace {

constexpr float kPushSpeed = 2;

}  // namespace

void ObjectBox::Describe(Schema<ObjectBox>& schema) {
    schema.Field("m_rigidbody", &ObjectBox::m_rigidbody).Required();
}

void ObjectBox::OnStart() {
    cargo.Keep(Owner());
    // Must be read before `OnStep` first sets a material, since this is the grip that returns once
    // pushing ends.
    m_grip = m_rigidbody->Material();
    Listen(InputController::leftAction, &ObjectBox::OnPush);
    Listen(InputController::rightAction, &ObjectBox::OnPush);
}

void ObjectBox::OnStep() {
    // Friction would eat a third of the push.
    m_rigidbody->SetMaterial(m_pushed ? PhysicsMaterial{.friction = 0} : m_grip);
    // Each push counts for one step: without a new one, the following step restores the grip.
    m_pushed = false;
}

void ObjectBox::OnTriggerEnter(Collider& other) {
    Player* hero = RiderOf(other);
    if (!hero) return;
    m_player = hero;
    Board(*hero, Owner());
}

void ObjectBox::OnTriggerExit(Collider& other) {
    if (!m_player || !RiderOf(other)) return;
    Alight(*m_player, Owner());
    m_player = nullptr;
}

void ObjectBox::OnPush() {
    if (!m_player || !m_player->controller().isWalled()) return;
    m_pushed = true;
    // A walking hero is not frozen in x, so the box leaves without it.
    const auto towardsWall = static_cast<float>(m_player->controller().moveDirection());
    // The minus sign moves the box away from the wall: with the wall on the right (1) and a frame
    // of 0.02 s, it goes 0.04 units to its left.
    m_rigidbody->MovePosition(m_rigidbody->Position() - Owner().Right() * (towardsWall * kPushSpeed * Time::Delta()));
}

}  // namespace stone
