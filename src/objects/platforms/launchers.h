#pragma once

#include "engine/scene/component.h"

namespace stone {

class BoxCollider;
class BuoyancyEffector;
class Figure;

/// A pad that throws the hero along its up axis.
class ObjectSprings : public Component {
public:
    static void Describe(Schema<ObjectSprings>& schema);

private:
    /// Blocks or frees every spring, so that two neighbours never add their forces.
    static inline Event<bool> m_triggerEvent;

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float m_force = 4500;
    Ref<Figure> m_animator;
    bool m_collid = false;  ///< Blocked
};

/// A column of rising air.
class ObjectFan : public Component {
public:
    static void Describe(Schema<ObjectFan>& schema);

    void UpdateHeight();

private:
    void OnAuthor() override { UpdateHeight(); }
    void OnTriggerEnter(Collider& other) override;

    Ref<BoxCollider> m_collider;
    Ref<BuoyancyEffector> m_effector;
    Ref<Object> m_wind;  ///< Ten units tall at scale 1
    float m_height = 0;
};

}  // namespace stone
