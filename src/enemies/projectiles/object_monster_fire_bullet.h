#pragma once

#include "engine/scene/component.h"

namespace stone {

class RigidBody;

/// A solid shot that the hero can shoot down. It flies straight along its gun's barrel, or is thrown and falls.
/// Its template is a hidden child of the shooter, so that the two barrel points turn with the shooter.
class ObjectMonsterFireBullet : public Component {
public:
    static void Describe(Schema<ObjectMonsterFireBullet>& schema);

    /// Clones the template beside `shooter` in the tree, shows it and calls `Init`.
    static ObjectMonsterFireBullet& Fire(const Object& bullet, const Component& shooter, int damage, float bulletSpeed,
                                         const Object* player = nullptr, bool isCurve = false);

    /// Starts it at the muzzle. A curved shot needs `player`, whose distance gives the throw its strength.
    void Init(int damage, float bulletSpeed, const Object* player, bool isCurve);

private:
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    void Throw(Vec2 target);
    void RotateProjectile();
    void Explode();

    Ref<Object> m_rootShootPoint;
    Ref<Object> m_shootPoint;
    Ref<RigidBody> m_rigidBody;
    Ref<Object> m_effectExplosion;  ///< Must remove itself.
    // A throw leaves along (m_maxX, m_maxY).
    float m_maxY = 50;
    float m_maxX = 1;
    float m_maxForce = 50;

    bool m_dead = false;
    bool m_isCurve = false;
    int m_damage = 0;
    float m_bulletSpeed = 0;
    Vec2 m_direction;
    Vec2 m_startPos;
};

}  // namespace stone
