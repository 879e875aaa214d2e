#pragma once

#include <vector>

#include "bosses/object_boss.h"
#include "bosses/object_boss_challenge.h"

namespace stone {

struct AudioClip;
class GroundWaves;
class ParticleSystem;

/// A bull that runs, gores and hops at the hero. Its body only ever moves sideways: a hop is in the animation. The
/// twins share these moves, and each has a cycle of its own.
class Ravager : public Boss {
public:
    static void Describe(Schema<Ravager>& schema);

protected:
    enum class State { Idle, Jump, Gore, Stun, Moving };

    void OnCreate() override;
    void OnHalt() override { m_state = State::Idle; }

    Routine IIdle(float seconds);
    /// From the pause before the take-off to the landing.
    Routine WaitingJump(float pause);
    Routine IStun(float seconds, std::string_view animation);
    Routine IHorn();
    /// One frame's run straight ahead.
    void Advance(float ratio) const;
    bool IsAgainstWall() const;

    State m_state = State::Idle;
    bool m_gored = false;  ///< Something is touching the head box.

private:
    bool MustLand() const override { return isStop() && m_state == State::Jump; }
    Routine IHurt() override;

    void OnHornEvent() const;
    void OnHeadTriggerEnter(Collider& other);
    void OnHeadTriggerExit(Collider& other);

    float m_jumpDistance = 5;
    float m_moveSpeed = 5;
    bool m_playerInRange = false;
    std::vector<Ref<Collider>> m_targets;  ///< In the head box
};

/// Charges and gores; wounded, it hops with ground waves in place of goring; nearly dead, it hardly rests.
class ObjectBossRavager final : public ObjectBoss<Ravager> {
public:
    static void Describe(Schema<ObjectBossRavager>& schema);

    void OnBodyTriggerEnter(Collider& other) override;

private:
    void OnCollisionEnter(const Collision& collision) override { ThrowHero(collision); }
    void OnHalt() override;

    Routine StartBoss() override;
    Routine IStartMoving(bool isCharging);
    Routine IStartWeakStun();
    Routine IGore();
    Routine IJumpSeries();
    void ChangeSpeedSfx(float ratio) const;

    void OnPlayerDetectTriggerEnter(Collider& other);
    void OnPlayerDetectTriggerExit(Collider& other);

    bool IsDownTo(float share) const { return share * static_cast<float>(health) >= static_cast<float>(m_currentHp); }
    bool m_isPhase2() const { return IsDownTo(m_healthPhase2); }
    bool m_isPhase3() const { return IsDownTo(m_healthPhase3); }

    float m_healthPhase2 = 0.7f;
    float m_healthPhase3 = 0.4f;
    float m_timeStun = 2;
    float m_timeWeakStun = 1;
    Ref<GroundWaves> m_waves;
    Ref<ParticleSystem> m_effectCharging;
    const AudioClip* m_audioHeadUp = nullptr;

    bool m_playerChargeHit = false;  ///< Something has entered the body box.
    bool m_playerNearby = false;
};

/// Hops three times, is stunned, runs up and gores, and is stunned again.
class ObjectBossRavagerChallenge final : public ObjectBossChallenge<Ravager> {
    Routine StartBoss() override;
    Routine IGore();
};

}  // namespace stone
