/*
 * Carries the hero along a track in a tub, either steered by left and right or running by itself
 * once boarded. Input events reach `Steer`, which turns the rider's face and passes the direction
 * to `OnSteer`; the self-driving cart leaves that hook empty. `Roll` sets the direction, and
 * `OnUpdate` moves the cart by it each frame until `Roll` gets `None`.
 */
#include "objects/rides/carts.h"

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/input_controller.h"
#include "level/hero/player.h"

namespace stone {
namespace {

constexpr float kArrivalThrow = 3500;
constexpr float kHitThrow = 2000;

}  // namespace

void Cart::Describe(Schema<Cart>& schema) {
    schema.Extends<TrackCarrier>();
    schema.Field("m_tub", &Cart::m_tub).Required();
    schema.Handler("OnCarTriggerEnter", &Cart::OnCarTriggerEnter);
    schema.Handler("OnCarTriggerExit", &Cart::OnCarTriggerExit);
}

void Cart::OnCreate() {
    Listen(InputController::leftAction, [this] { Steer(EDirection::Left); });
    Listen(InputController::rightAction, [this] { Steer(EDirection::Right); });
    // Left out on its track, it would strand the revived hero.
    Listen(GameController::checkPointEvent, [this, start = m_progress](std::optional<Vec2>) {
        if (!m_player) MoveTo(start);
    });
}

void Cart::OnUpdate() {
    if (m_moveDirection == EDirection::None) return;
    if (!m_audioMoving) m_audioMoving = SoundManager::PlaySound(GameConstant::AUDIO_OBJECT_CART);
    Drive(static_cast<int>(m_moveDirection));
}

void Cart::Roll(EDirection direction) {
    m_moveDirection = direction;
    if (direction == EDirection::None && m_audioMoving) Destroy(m_audioMoving);
}

void Cart::OnPlaced(Vec2 heading) {
    // A leftward heading is reversed, so that the tub tilts with the rails but never turns upside
    // down: (-1, 0) gives 0 degrees, not 180.
    m_tub->SetRotation((heading.x < 0 ? -heading : heading).Angle());
}

void Cart::OnCarTriggerEnter(Collider& other) {
    if (TakeRider(other)) OnBoarded();
}

void Cart::OnCarTriggerExit(Collider& other) {
    if (DropRider(other)) Roll(EDirection::None);
}

void Cart::Steer(EDirection direction) {
    if (!m_player) return;
    m_player->UpdateFace(static_cast<int>(direction));
    OnSteer(direction);
}

void ObjectCar::OnCreate() {
    Cart::OnCreate();
    Listen(InputController::releaseMove, [this] { Roll(EDirection::None); });
}

void ObjectCar::OnBoarded() {
    m_player->LockMove();
}

void ObjectCarAuto::Describe(Schema<ObjectCarAuto>& schema) {
    schema.Extends<Cart>();
    schema.Field("m_startDirection", &ObjectCarAuto::m_startDirection);
}

void ObjectCarAuto::OnCreate() {
    Cart::OnCreate();
    Listen(GameController::updateHealthEvent, [this](float, bool) {
        if (m_player) ThrowOut(kHitThrow);
    });
}

void ObjectCarAuto::OnUpdate() {
    // A cart at rest must not reach the arrival test, where `None` would pick 0 and match a cart
    // waiting at the start.
    if (m_moveDirection == EDirection::None) return;
    Cart::OnUpdate();
    // The exact comparison works because `MoveTo` clamps progress: 0.98 plus a move of 0.08 is
    // stored as 1.
    if (m_progress == (m_moveDirection == EDirection::Right ? 1 : 0)) ThrowOut(kArrivalThrow);
}

void ObjectCarAuto::OnBoarded() {
    // A cart that has reached the end stays there, and the hero keeps its own controls.
    if (m_progress >= 1) return;
    m_player->LockMove();
    m_player->controller().LockJump();
    Roll(m_startDirection);
}

void ObjectCarAuto::ThrowOut(float force) {
    // Stopping comes first, or the next frame would throw again while the hero is still in the
    // trigger.
    Roll(EDirection::None);
    m_player->controller().AddSpringForce(m_tub->Up() * force);
}

}  // namespace stone
