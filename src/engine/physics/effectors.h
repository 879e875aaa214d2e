#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stone {

class RigidBody;

/// Changes what the colliders of its object do to bodies, while it is enabled.
class Effector : public Component {};

/// Makes the solid colliders of its object one-way.
class OneWayEffector : public Effector {
private:
    void OnEnable() override { Mark(true); }
    void OnDisable() override { Mark(false); }

    void Mark(bool oneWay) const;
};

/// Pushes each dynamic body that has a solid collider in a trigger of its object, once a step.
class ForceEffector : public Effector {
public:
    static void Describe(Schema<ForceEffector>& schema);

private:
    virtual Vec2 ForceOn(const RigidBody& body, const Rect& bounds) const = 0;

    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

    float m_drag = 0;  ///< The share of its velocity that a body loses in a second.
    long m_step = -1;
    std::vector<Ref<RigidBody>> m_pushed;  ///< During `m_step`.
};

/// Pushes away from the centre of its collider; a negative force pulls.
class PointEffector : public ForceEffector {
public:
    static void Describe(Schema<PointEffector>& schema);

private:
    Vec2 ForceOn(const RigidBody& body, const Rect& bounds) const override;

    float m_force = 0;
};

/// Pushes in one direction, which turns and mirrors with the object.
class AreaEffector : public ForceEffector {
public:
    static void Describe(Schema<AreaEffector>& schema);

    void SetForce(float force) { m_force = force; }

private:
    Vec2 ForceOn(const RigidBody& body, const Rect& bounds) const override;

    float m_force = 0;
    float m_angle = 0;
};

/// Lifts the part of a body that is below the surface.
class BuoyancyEffector : public ForceEffector {
public:
    static void Describe(Schema<BuoyancyEffector>& schema);

    void SetSurfaceLevel(float localY) { m_surfaceLevel = localY; }

private:
    Vec2 ForceOn(const RigidBody& body, const Rect& bounds) const override;

    float m_surfaceLevel = 0;
    float m_density = 2;  ///< The lift on a wholly sunken body, in times its weight.
};

}  // namespace stone
