/*
 * The shared parts of a walking monster: its heading, the probe for walls and ledges, its speed,
 * and the set-up of a reborn copy. m_walkSpeed also serves as the sign to stand still, since
 * CanWalk fails while it is 0. Being slowed and being reborn both set it to 0, and each has its
 * own way to bring a speed back.
 */
#include "enemies/walkers/walker.h"

#include "engine/animation/figure.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"

namespace stone {
namespace {

constexpr float kProbeReach = 0.2f;  // Beyond the collider
constexpr float kWallProbeHeight = 0.1f;

}  // namespace

std::vector<std::pair<std::string_view, MoveDirection>> NamesOf(MoveDirection) {
    return {{"Left", MoveDirection::Left}, {"Right", MoveDirection::Right}};
}

void Walker::Describe(Schema<Walker>& schema) {
    schema.Extends<Monster>();
    schema.Field("m_walkSpeed", &Walker::m_walkSpeed);
    schema.Field("m_direction", &Walker::m_direction);
    schema.Field("m_wallLayer", &Walker::m_wallLayer);
    schema.Field("m_rigidbody", &Walker::m_rigidbody).Required();
    schema.Field("m_collider", &Walker::m_collider).Required();
    schema.Handler("InitPower", &Walker::InitPower);
    schema.Handler("InitScale", &Walker::InitScale);
    schema.Handler("InitSpineScale", &Walker::InitSpineScale);
    schema.Handler("InitDirection", &Walker::InitDirection);
    schema.Handler("InitAnimation", &Walker::InitAnimation);
}

void Walker::OnCreate() {
    Monster::OnCreate();
    // Saved at creation, before anything sets the speed to 0, because DoResumeSpeed returns to it.
    m_baseSpeed = m_walkSpeed;
}

void Walker::InitPower(float ratio) {
    // Full and current hit points become equal, and fractions are cut off: 15 at a ratio of 1.5
    // gives 22. A second call would scale the scaled values again.
    m_currentHp = health = static_cast<int>(static_cast<float>(health) * ratio);
    m_healthReduce = static_cast<int>(static_cast<float>(m_healthReduce) * ratio);
}

Routine Walker::IReborn(std::string animation) {
    if (m_baseSpineScale) spine->Owner().SetLocalScale(*m_baseSpineScale);
    // The name must be read before the new animation replaces it, so that the old one can be
    // resumed at the end.
    const std::string interrupted = spine->Playing().Name();
    const float speed = std::exchange(m_walkSpeed, 0.0f);
    m_ignoreHit = true;
    spine->Play(animation).Mix(0);
    co_await NextFrame();
    // The monster may die during either wait; leaving here keeps the rest from restoring its speed
    // or playing over its death.
    if (isDead()) co_return;
    co_await spine->Play(animation).Mix(0);
    if (isDead()) co_return;

    m_ignoreHit = false;
    m_walkSpeed = speed;
    if (!interrupted.empty()) spine->Play(interrupted, kLoop);
}

void Walker::DOSlowSpeed() {
    if (!isDead()) m_walkSpeed = 0;
}

void Walker::DoResumeSpeed() {
    if (!isDead()) m_walkSpeed = m_baseSpeed;
}

void Walker::Disarm() {
    m_collider->SetEnabled(false);
    m_rigidbody->SetSimulated(false);
    Monster::Disarm();
}

bool Walker::IsBlocked(LayerMask floorLayers) const {
    const Rect bounds = m_collider->Bounds();
    const Vec2 half = bounds.Size() / 2;
    const Vec2 ahead{Heading(), 0};
    // A collider 1 wide and 2 high looks 0.7 ahead for a wall. The floor ray starts at its front
    // edge, at mid-height, and reaches 1.2 down, which is 0.2 below the collider; if it meets
    // nothing, there is a ledge.
    return Physics::Raycast(Position() + Vec2{0, kWallProbeHeight}, ahead, half.x + kProbeReach, m_wallLayer) ||
           !Physics::Raycast(bounds.Center() + ahead * half.x, {0, -1}, half.y + kProbeReach, floorLayers);
}

void Walker::Walk() const {
    m_rigidbody->SetVelocityX(m_walkSpeed * static_cast<float>(Heading()));
}

}  // namespace stone
