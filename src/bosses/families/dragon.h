#pragma once

#include <vector>

#include "bosses/families/flying_boss.h"
#include "bosses/object_boss.h"
#include "bosses/object_boss_challenge.h"

namespace stone {

/// Bombs the arena from wall to wall and crashes; then lands by each wall in turn to breathe fire, and is stunned.
class Dragon : public FlyingBoss {
public:
    static void Describe(Schema<Dragon>& schema);

protected:
    /// What `m_moveSpeedRatio` hastens differs between the twins. Each is a factor.
    struct Pace {
        float flight = 1;
        float crash = 1;
        float recovery = 1;  ///< From the stun that ends the cycle
    };

    void OnHalt() override;
    /// A stopped dragon falls, and goes on with the animation that it had.
    void OnStopped() override {}

    virtual Pace GetPace() const = 0;
    virtual void BeginStunSound() = 0;
    virtual void EndStunSound() {}

    float m_moveSpeedRatio = 2;

private:
    Routine StartBoss() override;
    Routine IInvisible();
    Routine IStunPhase2();
    Routine IFlyTo(int side);
    Routine IFire(int facing);
    Routine IStun();

    Routine ISpreadWings();
    Routine ILieAndRecover(float speed);
    /// The figure keeps that time scale afterwards.
    Wait PlayAt(std::string_view animation, float speed) const;
    Tween FlyAlong(std::vector<Vec2> points);
    float FlightSpeed() const { return m_moveSpeed * GetPace().flight; }
    void OnAnimationEvent();

    float m_invisibleY = 10;  ///< The height of the bombing pass over the take-off
    Ref<Object> m_effectFire;
};

class ObjectBossDragon final : public ObjectBoss<Dragon> {
    Pace GetPace() const override { return {.flight = m_moveSpeedRatio, .recovery = m_moveSpeedRatio}; }
    void BeginStunSound() override;
};

/// Flies more slowly, cannot be hurt in its sleep, and lifts a hero that bumps into it over its back.
class ObjectBossDragonChallenge final : public ObjectBossChallenge<Dragon> {
public:
    void Hurt(int damage, bool isCritical, float knockback) override;

private:
    void OnDestroy() override { EndStunSound(); }
    void OnCollisionEnter(const Collision& collision) override;
    Pace GetPace() const override { return {.crash = m_moveSpeedRatio}; }
    void BeginStunSound() override;
    void EndStunSound() override;

    Ref<Object> m_stunSound;
};

}  // namespace stone
