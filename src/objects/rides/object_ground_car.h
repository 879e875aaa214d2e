#pragma once

#include "engine/scene/component.h"

namespace stone {

class Figure;
class Player;
class RigidBody;

/// A flatbed that the hero walks along, and drives forwards from its front. It faces the way of its x scale.
class ObjectGroundCar : public Component {
public:
    static void Describe(Schema<ObjectGroundCar>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

    void OnFloorTriggerEnter(Collider& other);
    void OnFloorTriggerExit(Collider& other);
    void OnFloorCollisionEnter(const Collision& collision);
    void OnLeftEnter(Collider& other);
    void OnRightEnter(Collider& other);
    void OnZoneExit(Collider& other);
    void Steer(int direction);
    void Halt();

    float m_speed = 5;
    Ref<RigidBody> m_rigidbody;
    Ref<Figure> m_spine;
    Ref<Player> m_player;
    bool m_playerEnter = false;  ///< The hero is just above the floor, or on it.
    bool m_activeLeft = false;   ///< It is in the rear zone.
    bool m_activeRight = false;  ///< It is in the driver zone.
    bool m_moving = false;
    int m_moveDirection = 0;
};

}  // namespace stone
