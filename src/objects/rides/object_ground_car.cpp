/*
 * Drives a flatbed forwards while the hero stands in its driver zone and holds the forward
 * direction. The floor trigger boards the hero, and a floor collision then makes it the rider in
 * `m_player`, without which `Steer` does nothing. Steering sets the movement state, `OnStep` turns
 * that into velocity and hands the car's motion on to the rider, and releasing the input halts the
 * drive.
 */
#include "objects/rides/object_ground_car.h"

#include <algorithm>

#include "engine/animation/figure.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "level/game_controller.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/input_controller.h"
#include "level/hero/player.h"
#include "objects/carrying.h"

namespace stone {
namespace {

constexpr float kMaxTilt = 45;

}  // namespace

void ObjectGroundCar::Describe(Schema<ObjectGroundCar>& schema) {
    schema.Field("m_speed", &ObjectGroundCar::m_speed);
    schema.Field("m_rigidbody", &ObjectGroundCar::m_rigidbody).Required();
    schema.Field("m_spine", &ObjectGroundCar::m_spine).Required();
    schema.Handler("OnFloorTriggerEnter", &ObjectGroundCar::OnFloorTriggerEnter);
    schema.Handler("OnFloorTriggerExit", &ObjectGroundCar::OnFloorTriggerExit);
    schema.Handler("OnFloorCollisionEnter", &ObjectGroundCar::OnFloorCollisionEnter);
    schema.Handler("OnLeftEnter", &ObjectGroundCar::OnLeftEnter);
    schema.Handler("OnRightEnter", &ObjectGroundCar::OnRightEnter);
    schema.Handler("OnLeftExit", &ObjectGroundCar::OnZoneExit);
    schema.Handler("OnRightExit", &ObjectGroundCar::OnZoneExit);
}

void ObjectGroundCar::OnCreate() {
    Listen(InputController::leftAction, [this] { Steer(-1); });
    Listen(InputController::rightAction, [this] { Steer(1); });
    Listen(InputController::releaseMove, &ObjectGroundCar::Halt);
}

void ObjectGroundCar::OnStart() {
    // It has no reverse gear, so it would strand the revived hero.
    Listen(GameController::checkPointEvent, [this, start = Position()](std::optional<Vec2>) {
        // Being over the floor is enough to keep the car where it is, even before the hero has
        // landed.
        if (m_playerEnter) return;
        Owner().SetPosition(start);
        Owner().SetLocalRotation(0);
        // Both velocities are cleared, or the car would carry its old motion away from the start.
        m_rigidbody->SetVelocity({});
        m_rigidbody->SetAngularVelocity(0);
    });
}

void ObjectGroundCar::OnStep() {
    // Makes the angle signed, so that both sides share one limit: 300 degrees reads as -60 and is
    // set back to -45.
    const float tilt = DeltaAngle(0, Owner().LocalRotation());
    if (std::abs(tilt) > kMaxTilt) {
        Owner().SetLocalRotation(Sign(tilt) * kMaxTilt);
        m_rigidbody->SetAngularVelocity(0);
    }
    // Leaving a zone ends the drive at once, even while the input is held and `m_moving` is still
    // true.
    if (m_moving && (m_activeLeft || m_activeRight))
        m_rigidbody->SetVelocityX(m_speed * static_cast<float>(m_moveDirection));
    if (!m_player) return;
    const Vec2 velocity = m_rigidbody->Velocity();
    // Read after the drive has set its speed, so that the rider gets this step's value. Only
    // downward motion is passed on in y: (5, -2) goes through whole, while (5, 2) becomes (5, 0)
    // and does not lift the hero.
    m_player->controller().AddBonusVelocity({velocity.x, std::min(velocity.y, 0.0f)});
}

void ObjectGroundCar::OnFloorTriggerEnter(Collider& other) {
    Player* hero = RiderOf(other);
    if (!hero) return;
    m_playerEnter = true;
    Board(*hero, Owner());
    hero->controller().ActiveLockX(false);
    hero->LockMove();
}

void ObjectGroundCar::OnFloorTriggerExit(Collider& other) {
    // The hero is taken from the collider because `m_player` may still be empty if it crossed the
    // trigger without landing.
    Player* hero = RiderOf(other);
    if (!hero) return;
    m_player = nullptr;
    m_playerEnter = false;
    hero->controller().ActiveLockX(true);
    hero->controller().ForceGrounded(false);
    Alight(*hero, Owner());
}

void ObjectGroundCar::OnFloorCollisionEnter(const Collision& collision) {
    // A touch from outside the floor trigger, such as against the car's side, does not make the
    // hero a rider.
    if (!m_player && m_playerEnter) m_player = RiderOf(collision.other);
}

void ObjectGroundCar::OnLeftEnter(Collider& other) {
    if (RiderOf(other)) m_activeLeft = true;
}

void ObjectGroundCar::OnRightEnter(Collider& other) {
    if (RiderOf(other)) m_activeRight = true;
}

void ObjectGroundCar::OnZoneExit(Collider& other) {
    if (RiderOf(other)) m_activeLeft = m_activeRight = false;
}

void ObjectGroundCar::Steer(int direction) {
    if (!m_player) return;
    CharacterController2D& body = m_player->controller();
    // A mirrored car drives left: direction -1 with a negative x scale makes both comparisons
    // false, hence equal. `m_activeRight` therefore means the front on either facing.
    const bool forwards = (direction > 0) == (Owner().LocalScale().x > 0);
    // Away from the end it is heading for, the hero simply walks along the floor.
    if (!(forwards ? m_activeRight : m_activeLeft)) return body.FakeMove(direction);

    body.ClearInputMove();
    // In the rear zone, steering backwards only cancels the walk, as the car does not reverse.
    if (!forwards) return;
    // Steering repeats while the input is held, so the loop is started only on the change from
    // rest.
    if (!m_moving) m_spine->Play("active", kLoop);
    m_moving = true;
    m_moveDirection = direction;
    m_player->UpdateFace(direction);
    body.ForceGrounded(true);
}

void ObjectGroundCar::Halt() {
    if (m_moving) m_spine->Play("idle", kLoop);
    m_moving = false;
}

}  // namespace stone
