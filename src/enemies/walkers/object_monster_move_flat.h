#pragma once

#include "enemies/walkers/walker.h"

namespace stone {

class CircleCollider;

/// A walker that runs at the hero on sight, and blows itself up when the hero is still near. Shot dead, it blows up
/// too.
class ObjectMonsterMoveFlat : public Walker {
public:
    static void Describe(Schema<ObjectMonsterMoveFlat>& schema);

    void Dead() override;

private:
    void OnCreate() override;
    void OnStep() override;
    void OnBodyTriggerEnter(Collider& other) override;

    bool Answers(const Collider& other) const { return !m_stop && Notices(other); }
    void OnVisionTriggerEnter(Collider& other);
    void OnVisionTriggerExit() {}
    void OnExplosionTriggerEnter(Collider& other) { m_canFire |= Answers(other); }
    void OnExplosionTriggerExit(Collider& other) { m_canFire &= !Answers(other); }

    void Charge(Vec2 target);
    Routine IEndCharge();
    Routine IDead();
    void Explode() const;

    float m_runSpeed = 10;
    float m_explosionRange = 5;
    float m_timeWaitExplode = 1;
    LayerMask m_groundLayer;
    Ref<CircleCollider> m_explosionAoe;

    bool m_follow = false;   ///< A charge is running, or has just ended.
    bool m_canFire = false;  ///< It will explode at the end of its wait.
    bool m_stop = false;     ///< A wall or a ledge has stopped it for good.
    Tween m_tweenFollow;
    RoutineHandle m_endCharge;  ///< The wait after a charge, and its decision
};

}  // namespace stone
