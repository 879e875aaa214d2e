/*
 * Pushes a body sideways toward the hero whenever a ray to the left or right meets the hero's
 * layer. Slowing, resuming and knockback all work by rewriting m_force, which OnUpdate applies,
 * and OnStart saves the authored value that they go back to. A new contact goes to the body
 * handler, and a lasting one hurts again and again by a timer.
 */
#include "enemies/walkers/object_monster_follow.h"

#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {

void ObjectMonsterFollow::Describe(Schema<ObjectMonsterFollow>& schema) {
    schema.Extends<Monster>();
    schema.Field("m_force", &ObjectMonsterFollow::m_force);
    schema.Field("m_timeWaitToHit", &ObjectMonsterFollow::m_timeWaitToHit).Positive();
    schema.Field("m_coin", &ObjectMonsterFollow::coin);
    schema.Field("m_playerLayer", &ObjectMonsterFollow::m_playerLayer);
    schema.Field("m_collider", &ObjectMonsterFollow::m_collider).Required();
    schema.Field("m_rigidbody", &ObjectMonsterFollow::m_rigidbody).Required();
}

void ObjectMonsterFollow::OnStart() {
    cargo.Keep(Owner());
    m_baseForce = m_force;
}

void ObjectMonsterFollow::OnUpdate() {
    if (isDead()) return;
    const Vec2 middle = m_collider->Bounds().Center();
    // During a knockback m_force is negative, so the same line pushes away from the hero: side {1,
    // 0} with a force of -60 gives {-60, 0}.
    for (const Vec2 side : {Vec2{-1, 0}, Vec2{1, 0}}) {
        if (Physics::Raycast(middle, side, kUnlimited, m_playerLayer)) {
            m_rigidbody->AddForce(side * static_cast<float>(m_force));
        }
    }
    if (healthProgress) healthProgress->Owner().Parent()->SetRotation(0);
}

void ObjectMonsterFollow::OnCollisionEnter(const Collision& collision) {
    OnBodyTriggerEnter(collision.other);
}

void ObjectMonsterFollow::OnCollisionStay(const Collision& collision) {
    // One wait runs at a time. When it has hurt the hero, the next contact call starts another, so
    // the hits come at least m_timeWaitToHit apart.
    if (!Notices(collision.other) || m_timerHealth.IsRunning()) return;
    m_timerHealth = After(m_timeWaitToHit, [this] { HurtHero(m_healthReduce); });
}

void ObjectMonsterFollow::OnCollisionExit(const Collision& collision) {
    if (IsHero(collision.other)) m_timerHealth.Stop();
}

void ObjectMonsterFollow::DOSlowSpeed() {
    if (!isDead()) m_force = static_cast<int>(weaponSlow * static_cast<float>(m_baseForce));
}

void ObjectMonsterFollow::DoResumeSpeed() {
    if (!isDead()) m_force = m_baseForce;
}

void ObjectMonsterFollow::Knockback() {
    if (!isDead() && m_knockback > 0) Restart(m_knockbackTimer, IKnockback());
}

Routine ObjectMonsterFollow::IKnockback() {
    m_force = -knockbackForce;
    co_await Seconds(m_knockback);
    // The push is taken away and the sideways speed cleared for a frame before a new force is
    // chosen; a monster still hurting then gets the slowed force, not the full one.
    m_force = 0;
    m_rigidbody->SetVelocityX(0);
    co_await NextFrame();
    if (m_hurting) {
        DOSlowSpeed();
    } else {
        DoResumeSpeed();
    }
}

void ObjectMonsterFollow::Disarm() {
    m_collider->SetEnabled(false);
    Monster::Disarm();
}

void ObjectMonsterFollow::Vanish() {
    Destroy(this);
}

}  // namespace stone
