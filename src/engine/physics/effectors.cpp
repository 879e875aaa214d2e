/*
 * Turns trigger contacts into forces on bodies, and marks solid colliders as one-way. The force
 * effectors share one hook, which picks out each body once a step, asks the subclass for its force
 * through ForceOn, and subtracts the drag. The step number and the list of pushed bodies carry
 * that rule from one call to the next.
 */
#include "engine/physics/effectors.h"

#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"

namespace stone {

void OneWayEffector::Mark(bool oneWay) const {
    for (const auto& component : Owner().Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && !collider->IsTrigger()) collider->SetOneWay(oneWay);
    }
}

void ForceEffector::Describe(Schema<ForceEffector>& schema) {
    schema.Field("drag", &ForceEffector::m_drag);
}

void ForceEffector::OnTriggerStay(Collider& other) {
    RigidBody* body = IsRunning() && !other.IsTrigger() ? other.Body() : nullptr;
    if (!body) return;
    // The first contact of a new step empties the list; later ones in that step find the bodies
    // already pushed.
    if (std::exchange(m_step, Physics::StepCount()) != Physics::StepCount()) m_pushed.clear();
    if (std::ranges::find(m_pushed, body, &Ref<RigidBody>::Get) != m_pushed.end()) return;
    m_pushed.emplace_back(body);

    // The cap lets drag stop a body within a step but not reverse it: with a step of 0.02, mass 2
    // and velocity 3 give at most 300, an impulse of 6.
    const Vec2 drag = body->Velocity() * body->Mass() * std::min(m_drag, 1 / Time::kStep);
    body->AddForce(ForceOn(*body, other.Bounds()) - drag);
}

void PointEffector::Describe(Schema<PointEffector>& schema) {
    schema.Extends<ForceEffector>();
    schema.Field("force", &PointEffector::m_force);
}

Vec2 PointEffector::ForceOn(const RigidBody& /*body*/, const Rect& bounds) const {
    return (bounds.Center() - Owner().Require<Collider>().Bounds().Center()).Normalized() * m_force;
}

void AreaEffector::Describe(Schema<AreaEffector>& schema) {
    schema.Extends<ForceEffector>();
    schema.Field("force", &AreaEffector::m_force);
    schema.Field("angle", &AreaEffector::m_angle);
}

Vec2 AreaEffector::ForceOn(const RigidBody& /*body*/, const Rect& /*bounds*/) const {
    // Normalized after the transform, so the object's scale does not change the strength.
    return Owner().Placement().Direction(Vec2::FromAngle(m_angle)).Normalized() * m_force;
}

void BuoyancyEffector::Describe(Schema<BuoyancyEffector>& schema) {
    schema.Extends<ForceEffector>();
    schema.Field("surfaceLevel", &BuoyancyEffector::m_surfaceLevel);
    schema.Field("density", &BuoyancyEffector::m_density);
}

Vec2 BuoyancyEffector::ForceOn(const RigidBody& body, const Rect& bounds) const {
    const float depth = Owner().ToScene({0, m_surfaceLevel}).y - bounds.min.y;
    if (depth <= 0) return {};
    // A body 2 high and 0.5 deep gives 0.25, and a deeper one never exceeds 1. At density 2 the
    // lift equals the weight when half is sunken.
    const float sunken = depth / std::max(depth, bounds.Size().y);
    return -Physics::kGravity * (body.Mass() * body.GravityScale() * m_density * sunken);
}

}  // namespace stone
