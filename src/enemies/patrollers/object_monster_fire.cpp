/*
 * Runs a shooter that alternates between aiming and attacking while the hero is in view, and
 * patrols otherwise. A sighting sets `m_active` and starts `IShoot`, which drives the pose, the
 * attack animation and, through its "attack" event, `Shoot`. `OnStep` leaves the body alone until
 * that routine has ended. `EndAttack` closes an attack both at its natural end and when a new
 * sighting breaks into it.
 */
#include "enemies/patrollers/object_monster_fire.h"

#include "enemies/projectiles/object_monster_fire_bullet.h"
#include "engine/animation/figure.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"

namespace stone {

void ObjectMonsterFire::Describe(Schema<ObjectMonsterFire>& schema) {
    schema.Extends<Patroller>();
    schema.Field("healthReducee", &ObjectMonsterFire::m_healthReduce);
    schema.Field("m_damage", &ObjectMonsterFire::m_damage);
    schema.Field("m_bulletSpeed", &ObjectMonsterFire::m_bulletSpeed);
    schema.Field("m_timeShoot", &ObjectMonsterFire::m_timeShoot);
    schema.Field("m_curveShoot", &ObjectMonsterFire::m_curveShoot);
    schema.Field("m_bullet", &ObjectMonsterFire::m_bullet).Required();
    schema.Handler("OnVisionTriggerEnter", &ObjectMonsterFire::OnVisionTriggerEnter);
    schema.Handler("OnVisionTriggerExit", &ObjectMonsterFire::OnVisionTriggerExit);
}

void ObjectMonsterFire::OnStart() {
    // A hero may be seen before the start; the pose then belongs to `IShoot`.
    if (!isDead() && !m_active) Idle(false);
}

void ObjectMonsterFire::Idle(bool isIdle) {
    m_moving = !isIdle && m_rangeMoveAuto > 0;
    if (m_moving) {
        Stride("walk");
    } else {
        Stand();
    }
}

void ObjectMonsterFire::OnStep() {
    // `m_active` alone is not enough: when the hero leaves during an attack it is false while the
    // routine is still finishing.
    if (!CanPatrol() || m_active || m_scheduleShoot.IsRunning()) return;
    if (!m_moving) Idle(false);
    Patrol();
}

void ObjectMonsterFire::DoResumeSpeed() {
    Patroller::DoResumeSpeed();
    // Makes the next patrol step go through `Idle(false)`, which plays the walk again and
    // unfreezes x.
    m_moving = false;
}

void ObjectMonsterFire::Disarm() {
    StopAllRoutines();
    m_collider->SetEnabled(false);
    m_rigidbody->SetSimulated(false);
    Patroller::Disarm();
}

void ObjectMonsterFire::OnVisionTriggerEnter(Collider& other) {
    if (!Notices(other)) return;
    m_player = other.Owner();
    m_active = true;
    // Each sighting takes aim afresh, also over an attack under way.
    EndAttack();
    Restart(m_scheduleShoot, IShoot());
}

void ObjectMonsterFire::OnVisionTriggerExit(Collider& other) {
    if (!Notices(other)) return;
    // Cleared ahead of the early return below, so that an attack carried through is the last one:
    // the loop in `IShoot` tests it afterwards.
    m_active = false;
    // An attack that has begun is carried through.
    if (m_attacking) return;
    m_scheduleShoot.Stop();
    Idle(false);
}

Routine ObjectMonsterFire::IShoot() {
    while (m_active) {
        m_lockHurt = false;
        Idle(true);
        co_await Seconds(m_timeShoot);
        // The lock outlasts the attack: it holds until the monster next takes aim.
        m_lockHurt = m_attacking = true;
        // The hero's place is read after the aiming time, so the monster faces where the hero is
        // now and not where it was first seen.
        if (m_player) Face(DirectionTo(m_player->Position()));
        co_await spine->Play("attack_1").OnEvent("attack", this, &ObjectMonsterFire::Shoot);
        EndAttack();
    }
    // Reached when the hero left during an attack, since `OnVisionTriggerExit` then skips its own
    // return to the patrol.
    Idle(false);
}

void ObjectMonsterFire::EndAttack() {
    // With no attack under way nothing is reset, so a sighting while the monster is merely hurt
    // does not cut that reaction short.
    if (!std::exchange(m_attacking, false)) return;
    // A hit during the attack has cut any reaction short without ending it.
    m_hurting = false;
    DoResumeSpeed();
}

void ObjectMonsterFire::Shoot() const {
    if (isDead()) return;
    PlaySound("object-enemi-shoot");
    // The target goes along for straight shots too; the bullet uses it when `m_curveShoot` is set.
    ObjectMonsterFireBullet::Fire(*m_bullet, *this, m_damage, m_bulletSpeed, m_player, m_curveShoot);
}

}  // namespace stone
