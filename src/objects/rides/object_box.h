#pragma once

#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"
#include "objects/carrying.h"

namespace stone {

class Player;
class RigidBody;

/// A crate to push and to stand on. A hero who stands on it and walks into a wall pushes it away from that wall.
class ObjectBox : public Component {
public:
    static void Describe(Schema<ObjectBox>& schema);

    Cargo cargo;

private:
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPush();

    Ref<RigidBody> m_rigidbody;
    Ref<Player> m_player;
    PhysicsMaterial m_grip;
    bool m_pushed = false;  ///< Since the last step
};

}  // namespace stone
