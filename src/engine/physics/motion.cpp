/*
 * Carries a body's state between its object and Box2D. Four poses do the work: m_pose is the
 * latest, m_previous the one before, m_shown what the object last had, and m_solved what the
 * native body holds. Notice takes in moves made from outside, BeforeSolve hands pose, velocity and
 * forces to the solver, AfterSolve reads the result back, and Show writes the object. AfterSolve
 * needs the bodies above to be done first, since it measures how far they carried this one.
 */
#include "engine/physics/motion.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_wheel_joint.h>

#include "engine/base/time.h"
#include "engine/physics/hinge_joint.h"

namespace stone {

namespace {

/// What re-parenting and the way through local coordinates may add, in units and in degrees.
constexpr float kRounding = 2e-4f;
/// The moment of inertia of a body is at least its mass times this.
constexpr float kLeastSpread = 0.01f;

bool Differ(float a, float b) {
    return std::abs(a - b) > kRounding;
}

b2BodyType ToNative(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

bool Motion::Pose::IsNear(const Pose& other) const {
    return !Differ(position.x, other.position.x) && !Differ(position.y, other.position.y) &&
           !Differ(rotation, other.rotation);
}

Motion::Motion(b2World& world, RigidBody& body) : m_body(body), m_native(MakeNativeBody(world)) {
    Remember();
    m_pose = m_previous = m_shown;
}

// The methods that read the body must not be called after this, as they dereference m_body.
void Motion::Retire() {
    m_body = nullptr;
    m_native->SetEnabled(false);
}

Motion::Pose Motion::ReadTransform() const {
    return {m_body->Owner().Position(), m_body->Owner().Rotation()};
}

void Motion::Remember() {
    const Object& object = m_body->Owner();
    m_shown = ReadTransform();
    m_shownLocal = object.LocalPosition();
    m_shownParent = object.Parent();
    m_shownStamp = object.PlacementStamp();
    m_depth = 0;
    for (const Object* above = object.Parent(); above; above = above->Parent()) ++m_depth;
}

bool Motion::IsPassive() const {
    if (!m_body->m_simulated) return true;
    // A static or kinematic body that did not move of its own accord follows its object instead of
    // writing to it.
    return m_body->m_bodyType != BodyType::Dynamic && m_pose == m_previous && m_pose.IsNear(m_shown);
}

bool Motion::IsInterpolated() const {
    if (m_body->m_interpolate) return true;
    // A rider keeps time with a body that carries it, or the two would be shown a step apart.
    const RigidBody* carrier = m_shownParent ? m_shownParent->GetInParents<RigidBody>() : nullptr;
    return carrier && carrier->m_motion && !carrier->m_motion->IsPassive() && carrier->m_motion->IsInterpolated();
}

void Motion::Notice() {
    const Object& object = m_body->Owner();
    if (object.PlacementStamp() == m_shownStamp) return;
    // IsPassive compares with m_shown, so it has to be asked before Remember overwrites that.
    const bool passive = IsPassive();
    const bool carried = object.Parent() == m_shownParent && object.LocalPosition() == m_shownLocal;
    const Pose before = m_shown;
    Remember();

    // Both poses are shifted, or interpolation would smear the outside move over the next step.
    for (Pose* pose : {&m_pose, &m_previous}) {
        if (passive) {
            *pose = m_shown;
        } else if (carried) {
            // Moved only through its parent, so the body keeps its lead over what was shown: if
            // the object goes from 10 to 12, a pose at 10.3 becomes 12.3.
            pose->position = m_shown.position + (pose->position - before.position);
        } else {
            // Axis by axis: a tween that writes only x must not hold back a fall.
            if (Differ(m_shown.position.x, before.position.x)) pose->position.x = m_shown.position.x;
            if (Differ(m_shown.position.y, before.position.y)) pose->position.y = m_shown.position.y;
        }
        if (Differ(m_shown.rotation, before.rotation)) pose->rotation = m_shown.rotation;
    }
}

void Motion::Show(float fraction) {
    if (IsPassive()) {
        Notice();
        m_pose = m_previous = m_shown;
        return;
    }
    Pose pose = m_pose;
    if (fraction < 1 && IsInterpolated()) {
        // Fraction 0 is the previous step and 1 the latest: from x 2 to x 4, a fraction of 0.25
        // shows 2.5.
        pose = {Lerp(m_previous.position, pose.position, fraction), Lerp(m_previous.rotation, pose.rotation, fraction)};
    }
    Object& object = m_body->Owner();
    if (pose.position != object.Position()) object.SetPosition(pose.position);
    if (Differ(pose.rotation, object.Rotation())) object.SetRotation(pose.rotation);
    // Takes in the stamp of this very write, which Notice would otherwise treat as a move from
    // outside.
    if (object.PlacementStamp() != m_shownStamp) Remember();
}

void Motion::BeforeSolve() {
    const RigidBody& body = *m_body;
    // Comes before the freeze and the hinge, which read the native position and angle.
    if (m_pose != m_solved) m_native->SetTransform(ToNative(m_pose.position), Radians(m_pose.rotation));
    m_solved = m_pose;
    m_native->SetEnabled(body.m_simulated);
    if (!body.m_simulated) return;

    ApplyMass();
    ApplyFreeze();
    ApplyHinge();
    m_native->SetGravityScale(body.m_gravityScale);
    m_native->SetLinearDamping(body.m_drag);
    m_native->SetAngularDamping(body.m_angularDrag);
    m_native->SetBullet(body.m_continuous);

    Vec2 velocity = body.m_velocity;
    // A move is the distance for this one step and replaces the velocity on its axis: 0.1 in a
    // step of 0.02 is a speed of 5.
    if (body.m_move.x != 0) velocity.x = body.m_move.x / Time::kStep;
    if (body.m_move.y != 0) velocity.y = body.m_move.y / Time::kStep;
    const Vec2 freedom{body.m_freezeX ? 0 : 1, 1};
    m_native->SetLinearVelocity(ToNative(velocity * freedom));
    m_native->SetAngularVelocity(body.m_freezeRotation ? 0 : Radians(body.m_angularVelocity));
    m_native->ApplyForceToCenter(ToNative(body.m_force * freedom), true);
}

void Motion::AfterSolve() {
    RigidBody& body = *m_body;
    // Moves and forces last one step, and are dropped even when the body is not simulated.
    const Vec2 move = std::exchange(body.m_move, {});
    body.m_force = {};
    m_previous = m_pose;
    if (!body.m_simulated) return Show(1);

    const Vec2 velocity = FromNative(m_native->GetLinearVelocity());
    // An axis driven by a move keeps the velocity it had before, so the move leaves no momentum
    // behind.
    if (move.x == 0) body.m_velocity.x = body.m_freezeX ? 0 : velocity.x;
    if (move.y == 0) body.m_velocity.y = velocity.y;
    body.m_angularVelocity = Degrees(m_native->GetAngularVelocity());

    m_solved.position = FromNative(m_native->GetPosition());
    // Converted only when it differs, because a round trip through degrees may alter the last
    // digits and IsPassive would see a resting body as moving.
    if (m_native->GetAngle() != Radians(m_solved.rotation)) m_solved.rotation = Degrees(m_native->GetAngle());
    m_pose = m_solved;

    // Bodies above have been written by now. What this step did to them reaches a dynamic child through its contacts,
    // except along a frozen axis.
    const Vec2 carry = body.Owner().Position() - m_shown.position;
    if (body.m_bodyType == BodyType::Dynamic) {
        // Whatever the solver did to x is discarded; only the parents' movement counts.
        if (body.m_freezeX) m_pose.position.x = m_previous.position.x + carry.x;
    } else if (!IsPassive()) {
        // Contacts do not push a kinematic body, so the parents' movement is added here. The pose
        // then differs from m_solved, and the next BeforeSolve passes it on.
        m_pose.position += carry;
    }
    Show(1);
}

void Motion::ApplyMass() {
    const RigidBody& body = *m_body;
    const b2BodyType type = ToNative(body.m_bodyType);
    const bool sameKind = m_native->GetType() == type && m_native->IsFixedRotation() == body.m_freezeRotation;
    if (sameKind && m_appliedMass == body.m_mass) return;
    // Type and fixed rotation come before the mass data, because Box2D recomputes the mass when
    // they change.
    m_native->SetType(type);
    m_native->SetFixedRotation(body.m_freezeRotation);
    m_appliedMass = body.m_mass;

    // The shapes only say how the mass is spread.
    b2MassData spread{0, b2Vec2_zero, 0};
    for (const b2Fixture* fixture = m_native->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part;
        // At density 1 the mass is the area, and the inertia is taken about the body's origin.
        fixture->GetShape()->ComputeMass(&part, 1);
        spread = {spread.mass + part.mass, spread.center + part.mass * part.center, spread.I + part.I};
    }
    const float perArea = spread.mass > 0 ? 1 / spread.mass : 0;
    const b2Vec2 center = perArea * spread.center;
    // Box2D subtracts the centre's share from the inertia and needs something left. With the
    // centre at distance 1 and mass 4, the floor gives 4.04 - 4 = 0.04. A body without shapes ends
    // up on this floor too.
    const float inertia = std::max(spread.I * perArea, center.LengthSquared() + kLeastSpread);
    const b2MassData mass{body.m_mass, center, body.m_mass * inertia};
    m_native->SetMassData(&mass);
}

void Motion::ApplyFreeze() {
    if (!m_body->m_freezeX) return m_rail.reset();
    if (!m_rail) {
        // A wheel without a spring is a point that slides along a line.
        m_rail = MakeNativeBody(*m_native->GetWorld());
        b2WheelJointDef joint;
        joint.bodyA = m_rail.get();
        joint.bodyB = m_native.get();
        joint.localAxisA = {0, 1};
        m_native->GetWorld()->CreateJoint(&joint);
    }
    // The rail follows the body each step, so the line runs through wherever the pose has put it.
    m_rail->SetTransform(m_native->GetPosition(), 0);
}

void Motion::ApplyHinge() {
    HingeJoint* hinge = m_body->m_hinge;
    if (!hinge || !hinge->IsRunning()) return m_pivot.reset();
    const Object& object = m_body->Owner();
    const Affine parent = object.Parent() ? object.Parent()->Placement() : Affine{};
    // Taken once and kept on the hinge, so switching it off and on does not move the rest pose.
    if (!hinge->m_rest)
        hinge->m_rest = {parent.Inverse().Point(object.ToScene(hinge->m_anchor)), object.LocalRotation()};

    if (!m_pivot) {
        m_pivot = MakeNativeBody(*m_native->GetWorld());
        b2RevoluteJointDef joint;
        joint.bodyA = m_pivot.get();
        joint.bodyB = m_native.get();
        // The native body knows no scale, so the anchor is scaled here.
        joint.localAnchorB = ToNative(hinge->m_anchor * object.Scale());
        // The motor's target speed stays at zero, so it acts as friction up to the torque set
        // below.
        joint.enableMotor = true;
        m_hinge = static_cast<b2RevoluteJoint*>(m_native->GetWorld()->CreateJoint(&joint));
    }

    const float handedness = Sign(parent.Determinant());
    const float turned = DeltaAngle(hinge->m_rest->rotation, object.LocalRotation()) * handedness;
    // The pivot is turned so that the joint's angle equals the turn from rest: a body at 50
    // degrees that has turned 20 puts the pivot at 30.
    m_pivot->SetTransform(ToNative(parent.Point(hinge->m_rest->pivot)), m_native->GetAngle() - Radians(turned));
    m_hinge->SetMaxMotorTorque(hinge->m_friction);
    m_hinge->EnableLimit(hinge->m_limits.has_value());
    // Limits are clockwise and Box2D counts the other way, so -30 to 45 becomes -45 to 30; under a
    // mirrored parent the signs stay.
    const Vec2 limits = hinge->m_limits.value_or(Vec2{}) * -handedness;
    m_hinge->SetLimits(Radians(std::min(limits.x, limits.y)), Radians(std::max(limits.x, limits.y)));
}

}  // namespace stone
