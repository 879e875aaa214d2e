/*
 * Adds a charge and a self-destruction to the walking step. Sight of the hero starts a tween to
 * the place where the hero was seen; its end, or an obstacle, starts the wait in IEndCharge, which
 * either perishes or goes back to pacing. m_follow hands the movement from Walk to the tween,
 * m_canFire decides how the wait ends, and m_stop ends all further steps. Dead cancels the charge
 * and the routines before IDead plays the animation whose event sets off the blast.
 */
#include "enemies/walkers/object_monster_move_flat.h"

#include "core/effects/effect_explosion.h"
#include "engine/animation/figure.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {

void ObjectMonsterMoveFlat::Describe(Schema<ObjectMonsterMoveFlat>& schema) {
    using Bomber = ObjectMonsterMoveFlat;
    schema.Extends<Walker>();
    schema.Field("m_runSpeed", &Bomber::m_runSpeed).Positive();
    schema.Field("m_explosionRange", &Bomber::m_explosionRange).Positive();
    schema.Field("m_timeWaitExplode", &Bomber::m_timeWaitExplode);
    schema.Field("m_groundLayer", &Bomber::m_groundLayer);
    schema.Field("m_explosionAoe", &Bomber::m_explosionAoe).Required();
    schema.Handler("OnVisionTriggerEnter", &Bomber::OnVisionTriggerEnter);
    schema.Handler("OnVisionTriggerExit", &Bomber::OnVisionTriggerExit);
    schema.Handler("OnExplosionTriggerEnter", &Bomber::OnExplosionTriggerEnter);
    schema.Handler("OnExplosionTriggerExit", &Bomber::OnExplosionTriggerExit);
}

void ObjectMonsterMoveFlat::OnCreate() {
    Walker::OnCreate();
    // The trigger that arms the explosion gets the same range that Explode hands to the blast.
    m_explosionAoe->SetRadius(m_explosionRange);
}

void ObjectMonsterMoveFlat::OnStep() {
    if (m_stop || !CanWalk()) return;
    Face(Heading());
    if (IsBlocked(m_groundLayer)) {
        if (m_follow) {
            // m_stop also makes Answers false, so a hero who now leaves the explosion range can no
            // longer clear m_canFire: the wait will end in Perish.
            m_canFire = m_stop = true;
            m_tweenFollow.Kill();
            Restart(m_endCharge, IEndCharge());
        } else {
            TurnAround();
        }
    }
    if (!m_follow) Walk();
}

void ObjectMonsterMoveFlat::OnBodyTriggerEnter(Collider& other) {
    if (!m_stop) Walker::OnBodyTriggerEnter(other);
}

void ObjectMonsterMoveFlat::OnVisionTriggerEnter(Collider& other) {
    if (!Answers(other)) return;
    // Also in the wait at the end of a charge.
    if (!m_tweenFollow.IsAlive()) Charge(other.Position());
    m_follow = true;
}

void ObjectMonsterMoveFlat::Charge(Vec2 target) {
    // The new charge has an end of its own.
    m_endCharge.Stop();
    spine->Play("run", kLoop);
    InitDirection(DirectionTo(target));
    m_rigidbody->SetVelocityX(0);
    const auto moveTo = [this](float x) { m_rigidbody->MovePosition({x, m_rigidbody->Position().y}); };
    // The time comes from the full distance, though only x is moved: a target 6 across and 8 up is
    // 10 away and takes 1 second at speed 10.
    m_tweenFollow = tween::Value(*this, Position().x, target.x, Distance(Position(), target) / m_runSpeed, moveTo)
                        .Linear()
                        .OnComplete(this, [this] { Restart(m_endCharge, IEndCharge()); });
}

Routine ObjectMonsterMoveFlat::IEndCharge() {
    spine->Play("idle", kLoop);
    co_await Seconds(m_timeWaitExplode);
    if (m_canFire) {
        Perish();
    } else {
        m_follow = false;
        spine->Play("walk", kLoop);
    }
}

void ObjectMonsterMoveFlat::Dead() {
    ObjectBase::Dead();
    m_tweenFollow.Kill();
    // This must come before the start of IDead, which would otherwise be stopped with the rest.
    StopAllRoutines();
    Start(IDead());
}

Routine ObjectMonsterMoveFlat::IDead() {
    PlayDeathCry(Position());
    Disarm();
    co_await spine->Play("ready_attack");
    PayCoins();
    // The blast comes at the animation's event, while the body is removed only after the animation
    // has finished.
    co_await spine->Play("attack").Mix(0).OnEvent("attack", this, &ObjectMonsterMoveFlat::Explode);
    Destroy(this);
}

void ObjectMonsterMoveFlat::Explode() const {
    PlaySound("creeper_die");
    if (Object* blast = ShowEffect(m_effectDead, *this, CenterPosition()))
        blast->Require<EffectExplosion>().Init(m_healthReduce, m_explosionRange);
}

}  // namespace stone
