/*
 * Walks a monster back and forth around the place where it was created. `OnCreate` records that
 * place and the full speed; `Patrol` chooses a direction from the probes and the distance, then
 * sets the velocity. A hit sets the speed to 0, which `CanPatrol` reads as a halt until
 * `DoResumeSpeed` restores it. `Stand` and `Stride` switch the pose together with the freeze on x.
 */
#include "enemies/patrollers/patroller.h"

#include "engine/animation/figure.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"

namespace stone {
namespace {

constexpr float kPatrolPace = 0.5f;
constexpr float kLeastSpeed = 0.01f;
constexpr float kProbeReach = 0.2f;
constexpr Vec2 kWallProbeShare{0.5f, 0.95f};  // Of the collider's size: clear of the floor

}  // namespace

void Patroller::Describe(Schema<Patroller>& schema) {
    schema.Extends<Monster>();
    schema.Field("m_moveSpeed", &Patroller::m_moveSpeed);
    schema.Field("m_rangeMoveAuto", &Patroller::m_rangeMoveAuto);
    schema.Field("m_groundLayer", &Patroller::m_groundLayer);
    schema.Field("m_frontLayer", &Patroller::m_frontLayer);
    schema.Field("m_rigidbody", &Patroller::m_rigidbody).Required();
    schema.Field("m_collider", &Patroller::m_collider);
}

void Patroller::OnCreate() {
    Monster::OnCreate();
    m_basePos = Position();
    // Resuming returns to this value, so a change made to `m_moveSpeed` after creation lasts until
    // the next resume.
    m_baseSpeed = m_moveSpeed;
}

void Patroller::DOSlowSpeed() {
    if (!isDead()) m_moveSpeed = 0;
}

void Patroller::DoResumeSpeed() {
    if (!isDead()) m_moveSpeed = m_baseSpeed;
}

bool Patroller::CanPatrol() const {
    return !isDead() && m_rangeMoveAuto != 0 && m_moveSpeed >= kLeastSpeed;
}

void Patroller::Patrol() {
    // Away from what is in the way, whichever way a chase has left it facing.
    if (m_collider && !CheckGrounded()) m_movingRight = Facing() < 0;
    const float offset = Position().x - m_basePos.x;
    // Decided after the probes, so the way back to the stretch wins over them. With a width of 10,
    // an offset of 6 sends it left and -6 sends it right; between -5 and 5 the direction stands.
    if (std::abs(offset) > m_rangeMoveAuto / 2) m_movingRight = offset < 0;

    Face(m_movingRight ? 1 : -1);
    m_rigidbody->SetVelocityX(static_cast<float>(Facing()) * m_moveSpeed * kPatrolPace);
}

bool Patroller::CheckGrounded() const {
    const Rect bounds = m_collider->Bounds();
    const float front = Facing() > 0 ? bounds.max.x : bounds.min.x;
    // The ray looks for floor below the front lower corner. The box looks for a wall and is a
    // little shorter than the body: for a height of 2 it is 1.9, which leaves 0.05 above the
    // floor.
    return Physics::Raycast({front, bounds.min.y}, {0, -1}, kProbeReach, m_groundLayer) &&
           !Physics::BoxCast({front, bounds.Center().y}, bounds.Size() * kWallProbeShare, {Facing(), 0}, kProbeReach,
                             m_frontLayer);
}

void Patroller::Stand() const {
    spine->Play("idle", kLoop);
    // Stays in force until `Stride` lifts it, so a velocity set meanwhile does not carry the
    // monster along.
    m_rigidbody->SetFreezeX(true);
}

void Patroller::Stride(std::string_view animation) const {
    spine->Play(animation, kLoop);
    m_rigidbody->SetFreezeX(false);
}

}  // namespace stone
