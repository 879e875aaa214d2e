/*
 * Declares a guard whose attack is a timed loop, with the animations for attack and death handed
 * in by the derived class. The trigger handlers and the loop share `m_inAttackRange` and
 * `m_scheduleAttack`.
 */
#pragma once

#include "enemies/patrollers/guard.h"

namespace stone {

/// Swings at the hero every `m_timeAttack` seconds for as long as the hero stays in reach.
class MeleeGuard : public Guard {
public:
    static void Describe(Schema<MeleeGuard>& schema);

    void Dead() override;

protected:
    // The names are kept as views, so the text passed in must outlive the monster; string literals
    // do.
    MeleeGuard(std::string_view attackAnimation, std::string_view deathAnimation)
        : m_attackAnimation(attackAnimation), m_deathAnimation(deathAnimation) {}

private:
    // The same clip as the patrol's, so a chase differs in speed and not in looks.
    std::string_view ChaseAnimation() const override { return "walk"; }

    void OnVisionTriggerStay(Collider& other);
    void OnVisionTriggerExit(Collider& other);
    void OnAttackTriggerEnter(Collider& other);
    void OnAttackTriggerExit(Collider& other);
    Routine ScheduleAttack();
    void StopAttack();

    std::string_view m_attackAnimation;
    std::string_view m_deathAnimation;
    float m_timeAttack = 2;
    // Read when the blow lands, not when the swing starts.
    bool m_inAttackRange = false;
    RoutineHandle m_scheduleAttack;
};

class ObjectMonsterEnderman final : public MeleeGuard {
public:
    ObjectMonsterEnderman() : MeleeGuard("attack_3", "die") {}
};

class ObjectStickMelee final : public MeleeGuard {
public:
    ObjectStickMelee() : MeleeGuard("attack_1", "die2") {}
};

}  // namespace stone
