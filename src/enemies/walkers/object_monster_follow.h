#pragma once

#include "enemies/monster.h"
#include "objects/carrying.h"

namespace stone {

class RigidBody;

/// A boulder that rolls at the hero whenever the hero is level with it, and keeps hurting while it presses on.
class ObjectMonsterFollow : public Monster {
public:
    static void Describe(Schema<ObjectMonsterFollow>& schema);

    Cargo cargo;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    void DOSlowSpeed() override;
    void DoResumeSpeed() override;
    void Knockback() override;
    void Disarm() override;
    void Vanish() override;

    Routine IKnockback();

    int m_force = 80;
    float m_timeWaitToHit = 1;
    LayerMask m_playerLayer;
    Ref<Collider> m_collider;
    Ref<RigidBody> m_rigidbody;

    RoutineHandle m_knockbackTimer;
    RoutineHandle m_timerHealth;
    int m_baseForce = 0;
};

}  // namespace stone
