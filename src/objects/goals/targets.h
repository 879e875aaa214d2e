#pragma once

#include "engine/scene/component.h"

// What a level asks the hero to gather. Both kinds are tagged "star", by which the level counts them when it loads.

namespace stone {

class BoxCollider;
class Effector;
class Figure;

class ObjectStar : public Component {
private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    bool m_stop = false;
};

/// A trapped creature. Whatever enters its trigger frees it, so the trigger's layer decides what can.
class ObjectBall : public Component {
public:
    static void Describe(Schema<ObjectBall>& schema);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void CallForHelp() const;

    Ref<BoxCollider> m_body;
    Ref<BoxCollider> m_top;
    Ref<Effector> m_effector;
    Ref<Figure> m_spine;
    bool m_dead = false;  ///< It is free.
};

}  // namespace stone
