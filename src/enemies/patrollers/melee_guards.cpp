/*
 * Ties a hero's passage through two trigger areas to the guard's moves. Vision contacts steer it
 * with `Move` and release it with `Idle`, while attack contacts start and stop the
 * `ScheduleAttack` loop. Damage waits for the "attack" event of the animation, so a swing can miss
 * a hero who has left by then.
 */
#include "enemies/patrollers/melee_guards.h"

#include "engine/animation/figure.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"

namespace stone {

void MeleeGuard::Describe(Schema<MeleeGuard>& schema) {
    schema.Extends<Guard>();
    schema.Field("m_timeAttack", &MeleeGuard::m_timeAttack).Positive();
    schema.Handler("OnVisionTriggerStay", &MeleeGuard::OnVisionTriggerStay);
    schema.Handler("OnVisionTriggerExit", &MeleeGuard::OnVisionTriggerExit);
    schema.Handler("OnAttackTriggerEnter", &MeleeGuard::OnAttackTriggerEnter);
    schema.Handler("OnAttackTriggerExit", &MeleeGuard::OnAttackTriggerExit);
}

// Reacting to stay rather than enter renews the direction as the hero moves, and takes up the
// chase again after `StopAttack` has gone back to `Idle`.
void MeleeGuard::OnVisionTriggerStay(Collider& other) {
    if (Notices(other)) Move(DirectionTo(other.Position()));
}

void MeleeGuard::OnVisionTriggerExit(Collider& other) {
    if (Notices(other)) Idle();
}

void MeleeGuard::OnAttackTriggerEnter(Collider& other) {
    if (!Notices(other)) return;
    Turn(DirectionTo(other.Position()));
    m_inAttackRange = true;
    Restart(m_scheduleAttack, ScheduleAttack());
}

void MeleeGuard::OnAttackTriggerExit(Collider& other) {
    if (Notices(other)) StopAttack();
}

Routine MeleeGuard::ScheduleAttack() {
    for (;;) {
        PlaySound("staff_swing");
        BeginAttack(m_attackAnimation).OnEvent("attack", this, [this] {
            if (m_inAttackRange && !isDead()) HurtHero(m_healthReduce);
        });
        // The swing itself is not awaited, so the interval runs from its start: with 2 seconds and
        // a swing of 0.5, the guard stands for 1.5.
        co_await Seconds(m_timeAttack);
    }
}

// Without the stop, the next pass of the loop would put the guard back into `State::Attack`.
void MeleeGuard::StopAttack() {
    m_scheduleAttack.Stop();
    m_inAttackRange = false;
    Idle();
}

void MeleeGuard::Dead() {
    Fall();
    Burst();
    // The fade takes as long as the animation, so a death of 1 second keeps the body for 2.
    Start(IDead(m_deathAnimation, spine->Length(m_deathAnimation)));
}

}  // namespace stone
