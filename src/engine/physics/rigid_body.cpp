/*
 * Holds a body's settings and what the game asks of it, and ties it to a `Motion` of the solver
 * while it is enabled. Forces and moves are gathered here, whereas impulses change the velocity at
 * once.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/motion.h"
#include "engine/physics/physics.h"
#include "engine/physics/solver.h"
#include "engine/scene/schema.h"

namespace stone {

static EnumTable<BodyType> NamesOf(BodyType) {
    return {{"dynamic", BodyType::Dynamic}, {"kinematic", BodyType::Kinematic}, {"static", BodyType::Static}};
}

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Field("type", &RigidBody::m_bodyType);
    schema.Field("mass", &RigidBody::m_mass).Positive();
    schema.Field("gravityScale", &RigidBody::m_gravityScale);
    schema.Field("drag", &RigidBody::m_drag);
    schema.Field("angularDrag", &RigidBody::m_angularDrag);
    schema.Field("material", &RigidBody::m_material);
    schema.Field("interpolate", &RigidBody::m_interpolate);
    schema.Field("continuous", &RigidBody::m_continuous);
    schema.Field("freezeX", &RigidBody::m_freezeX);
    schema.Field("freezeRotation", &RigidBody::m_freezeRotation);
}

Vec2 RigidBody::Position() const {
    if (!m_motion) return Owner().Position() + m_move;
    // Takes in a transform written since the last look, so that the answer is not out of date.
    m_motion->Notice();
    return m_motion->Position() + m_move;
}

void RigidBody::MovePosition(Vec2 target) {
    // `Position` includes the pending move. From 0, a move to 2 and then to `Position() + 1`
    // leaves a pending move of 3.
    m_move += target - Position();
}

void RigidBody::AddForce(Vec2 force) {
    if (m_bodyType == BodyType::Dynamic) m_force += force;
}

void RigidBody::AddImpulse(Vec2 impulse) {
    if (m_bodyType == BodyType::Dynamic) m_velocity += impulse / m_mass;
}

void RigidBody::OnEnable() {
    m_motion = &Physics::Get().m_solver->Add(*this);
    ColliderIndex::ForgetBodies(Owner());
}

void RigidBody::OnDisable() {
    // The solver drops the retired motion at its next `NoticeWrites`; a `Solid` may keep it alive
    // longer.
    std::exchange(m_motion, nullptr)->Retire();
    ColliderIndex::ForgetBodies(Owner());
}

}  // namespace stone
