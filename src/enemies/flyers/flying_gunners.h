#pragma once

#include "enemies/flyers/path_monster.h"

namespace stone {

class CircleCollider;

/// A path flyer with a gun. It halts on its path while it attacks.
class FlyingGunner : public PathMonster {
public:
    static void Describe(Schema<FlyingGunner>& schema);

protected:
    void Shoot(Vec2 direction) const;

    Ref<Object> m_shootPoint;

private:
    Ref<Object> m_bullet;
    float m_bulletSpeed = 5;
    int m_damage = 20;
};

/// Shoots at the hero for as long as the hero is inside its vision circle.
class ObjectMonsterFireInRange : public FlyingGunner {
public:
    static void Describe(Schema<ObjectMonsterFireInRange>& schema);

private:
    void OnStart() override { Spawn(); }
    void OnBodyTriggerEnter(Collider& other) override;
    void DOSlowSpeed() override;
    void DoResumeSpeed() override;

    /// Starts it, once; a contact can come before the start hook. False when it has been started before.
    bool Spawn();
    void OnVisionTriggerEnter(Collider& other);
    void OnVisionTriggerExit(Collider& other);
    Routine IAttack();

    float m_visionAoe = 5;
    Ref<CircleCollider> m_vision;
    Ref<Object> m_player;
    RoutineHandle m_attackTimer;
    bool onSpawned = false;
};

/// Shoots on a timer, always the same way, whether or not the hero is near.
class ObjectMonsterFireAuto : public FlyingGunner {
public:
    static void Describe(Schema<ObjectMonsterFireAuto>& schema);

private:
    void OnStart() override;
    void DOSlowSpeed() override { SetPathPace(weaponSlow); }
    void DoResumeSpeed() override;

    Routine IAttackCycle();

    float m_timeShoot = 2;     ///< 0 never shoots.
    Ref<Object> m_startPoint;  ///< Shots leave along the line from here through the muzzle.
    Ref<Object> m_skill;       ///< Shown during an attack.
};

}  // namespace stone
