#pragma once

#include <optional>

#include "bosses/object_boss.h"
#include "bosses/object_boss_challenge.h"

namespace stone {

class GroundWaves;
class LineRenderer;

/// Walks at the hero, slams the ground, and shoots along a line that follows the hero until the first shot. It is never
/// stunned, and needs a flat floor.
class Warden : public Boss {
public:
    static void Describe(Schema<Warden>& schema);

protected:
    void OnCreate() override;

private:
    enum class State { Idle, Fire, Run, Attack };

    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override { ThrowHero(collision); }
    void OnHalt() override;
    /// A stopped warden goes on with the animation that it had.
    void OnStopped() override {}

    Routine StartBoss() override;
    Routine IIdle(float seconds);
    Routine IAttack();
    Routine IRun();
    Routine IFire();
    Routine IBeamTarget();
    void EndTargeting();
    void OnShotEvent();

    float m_runSpeed = 5;
    int m_bulletDamage = 1;
    int m_bulletSpeed = 50;
    float m_maxRunDistance = 10;
    Ref<Object> m_bullet;
    Ref<GroundWaves> m_waves;
    Ref<Object> m_rootShootPoint;  ///< Shots fly parallel to the line from here to the aim point.
    Ref<Object> m_shootPoint;
    Ref<LineRenderer> m_shootAimLine;

    State m_state = State::Idle;
    bool m_bossAwake = true;  ///< The opening slam is still to come.
    bool m_isTargeting = false;
    std::optional<Vec2> targetPos;
};

class ObjectBossWarden final : public ObjectBoss<Warden> {};
class ObjectBossWardenChallenge final : public ObjectBossChallenge<Warden> {};

}  // namespace stone
