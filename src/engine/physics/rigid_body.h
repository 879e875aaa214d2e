#pragma once

#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace stone {

class HingeJoint;
class Motion;

enum class BodyType {
    Dynamic,    ///< Moved by gravity, forces and contacts.
    Kinematic,  ///< Moved only by its velocity and its transform.
    Static,
};

/// Lets physics move an object. Writing the transform teleports the body, and moving an ancestor carries it along.
class RigidBody : public Component {
public:
    static void Describe(Schema<RigidBody>& schema);

    BodyType GetBodyType() const { return m_bodyType; }
    void SetBodyType(BodyType type) { m_bodyType = type; }
    /// A body that is not simulated keeps its velocity, and its colliders meet nothing.
    bool IsSimulated() const { return m_simulated; }
    void SetSimulated(bool simulated) { m_simulated = simulated; }
    /// Between steps, the transform of an interpolated body trails it by up to one step.
    bool IsInterpolated() const { return m_interpolate; }
    void SetInterpolated(bool interpolate) { m_interpolate = interpolate; }

    float Mass() const { return m_mass; }
    void SetMass(float mass) { m_mass = mass; }
    float GravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale) { m_gravityScale = scale; }
    void SetFreezeX(bool freeze) { m_freezeX = freeze; }
    /// For those of its colliders that have none of their own.
    PhysicsMaterial Material() const { return m_material; }
    void SetMaterial(PhysicsMaterial material) { m_material = material; }

    /// Where the body really is, with the move that it has been asked to make.
    Vec2 Position() const;
    /// Travels there during the next step, pushing and being blocked. An axis that stays as `Position` gave it is left
    /// to physics. Moves that are reckoned from `Position` add up within a step.
    void MovePosition(Vec2 target);

    Vec2 Velocity() const { return m_velocity; }
    void SetVelocity(Vec2 velocity) { m_velocity = velocity; }
    void SetVelocityX(float x) { m_velocity.x = x; }
    void SetVelocityY(float y) { m_velocity.y = y; }
    /// Degrees a second, counter-clockwise.
    void SetAngularVelocity(float degrees) { m_angularVelocity = degrees; }

    /// Acts for the next step. Only dynamic bodies take forces and impulses.
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);

private:
    friend class HingeJoint;
    friend class Motion;
    friend class Solver;

    void OnEnable() override;
    void OnDisable() override;

    BodyType m_bodyType = BodyType::Dynamic;
    float m_mass = 1;
    float m_gravityScale = 1;
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    PhysicsMaterial m_material;
    bool m_simulated = true;
    bool m_interpolate = true;
    bool m_continuous = false;  ///< Never sinks into other dynamic bodies either, however fast it is.
    bool m_freezeX = false;
    bool m_freezeRotation = false;

    Vec2 m_velocity;
    float m_angularVelocity = 0;
    Vec2 m_force;
    Vec2 m_move;
    Ref<HingeJoint> m_hinge;
    Motion* m_motion = nullptr;  ///< Set while the component is running.
};

}  // namespace stone
