#pragma once

#include "enemies/patrollers/patroller.h"

namespace stone {

/// Stands and spits at the hero, straight or in an arc, for as long as it can see it.
class ObjectMonsterFire : public Patroller {
public:
    ObjectMonsterFire() { m_rangeMoveAuto = 0; }

    static void Describe(Schema<ObjectMonsterFire>& schema);

private:
    void OnStart() override;
    void OnStep() override;
    void DoResumeSpeed() override;
    void Disarm() override;
    void Vanish() override { DestroyAfter("die"); }

    void Idle(bool isIdle);
    void OnVisionTriggerEnter(Collider& other);
    void OnVisionTriggerExit(Collider& other);
    Routine IShoot();
    void EndAttack();
    void Shoot() const;

    int m_damage = 20;
    float m_bulletSpeed = 5;
    float m_timeShoot = 2;
    bool m_curveShoot = false;
    Ref<Object> m_bullet;

    bool m_active = false;  ///< The hero is in view.
    bool m_moving = false;
    bool m_attacking = false;
    Ref<Object> m_player;
    RoutineHandle m_scheduleShoot;
};

}  // namespace stone
