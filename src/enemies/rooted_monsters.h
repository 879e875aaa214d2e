#pragma once

#include "enemies/monster.h"

namespace stone {

/// A fixed hazard that stings and repels. It can be set to die after a number of touches.
class ObjectMonsterStatic : public Monster {
public:
    static void Describe(Schema<ObjectMonsterStatic>& schema);

    void Dead() override;

private:
    void OnTriggerEnter(Collider& other) override;

    int m_ballHitTimes = -1;  ///< Negative for never
    int m_count = 0;
};

/// Drops on a thread and climbs back, and fires one shot each time that it is at the top.
class ObjectMonsterSpider : public Monster {
public:
    static void Describe(Schema<ObjectMonsterSpider>& schema);

private:
    void OnStart() override { Start(ICycle()); }
    void Disarm() override;
    void Vanish() override;

    Routine ICycle();
    Tween Move();
    void Fire() const;

    float m_range = 10;    ///< The depth of the drop
    float m_moveTime = 4;  ///< Down, and again up
    float m_bulletSpeed = 5;
    Ref<Object> m_monster;  ///< What hangs on the thread
    Ref<SpriteRenderer> m_line;
    Ref<Collider> m_collider;
    Ref<Object> m_bullet;
};

}  // namespace stone
