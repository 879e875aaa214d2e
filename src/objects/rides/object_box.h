#pragma once

#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace stone {

class Player;
class RigidBody;

/// A crate to push and to stand on. A hero who stands on it and walks into a wall pushes it away from that wall.
class ObjectBox : public Component {
public:
    static void Describe(Schema<ObjectBox>& schema);

    /// For what has carried the box: gives it back its own parent, size and smooth motion.
    void Reset();

    Ref<Object> parent;  ///< The one that it had at the start

private:
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPush();

    Ref<RigidBody> m_rigidbody;
    Vec2 m_scale{1, 1};
    Ref<Player> m_player;
    PhysicsMaterial m_grip;
    bool m_pushed = false;  ///< Since the last step
};

}  // namespace stone
