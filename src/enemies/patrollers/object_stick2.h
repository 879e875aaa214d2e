#pragma once

#include "enemies/patrollers/guard.h"

namespace stone {

/// A gunman: fires a burst along its barrel, rests, and fires again while the hero is in range. It does not see ledges.
class ObjectStick2 : public Guard {
public:
    static void Describe(Schema<ObjectStick2>& schema);

    void Dead() override;

    // For its two areas. They ignore all but the hero.
    void OnSight(const Collider& other, Vec2 eye);
    void OnSightLost(const Collider& other);
    void SetInRange(const Collider& other, bool inRange);

private:
    std::string_view ChaseAnimation() const override { return "run"; }
    void OnCollisionEnter(const Collision& collision) override;
    void DOSlowSpeed() override;

    /// A burst that has begun is fired to its end, and is always followed by the whole rest, counted from its last
    /// shot.
    Routine ScheduleShoot();
    void Shoot() const;

    float m_bulletSpeed = 5;
    float m_timeShoot = 2;
    int m_multipleBullet = 1;
    Ref<Object> m_shootPoint;
    Ref<Object> m_bullet;
    bool m_inRange = false;
    RoutineHandle m_shooting;
};

/// A trigger that reports to a gunman.
class Stick2Area : public Component {
public:
    static void Describe(Schema<Stick2Area>& schema);

protected:
    Ref<ObjectStick2> m_monster;
};

class ObjectStick2Range : public Stick2Area {
private:
    void OnTriggerStay(Collider& other) override { m_monster->OnSight(other, Position()); }
    void OnTriggerExit(Collider& other) override { m_monster->OnSightLost(other); }
};

class ObjectStick2AttackRange : public Stick2Area {
private:
    void OnTriggerEnter(Collider& other) override { m_monster->SetInRange(other, true); }
    void OnTriggerExit(Collider& other) override { m_monster->SetInRange(other, false); }
};

}  // namespace stone
