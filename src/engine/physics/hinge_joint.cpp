/*
 * Hands the hinge to the RigidBody on the same object, where Motion reads it each step and tests
 * whether it is still running.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"

namespace stone {

void HingeJoint::Describe(Schema<HingeJoint>& schema) {
    schema.Field("anchor", &HingeJoint::m_anchor);
    schema.Field("limits", &HingeJoint::m_limits);
    schema.Field("friction", &HingeJoint::m_friction);
}

void HingeJoint::OnAuthor() {
    if (!Get<RigidBody>()) Refuse("a hinge needs a RigidBody on its object");
}

void HingeJoint::OnEnable() {
    Owner().Require<RigidBody>().m_hinge = this;
}

}  // namespace stone
