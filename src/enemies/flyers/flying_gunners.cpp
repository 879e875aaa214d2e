/*
 * Lets path flyers halt, play an attack and fire a bullet when the animation raises its "attack"
 * event. One gunner attacks while its vision triggers keep a hero reference set, the other in an
 * endless timed cycle. Both share the path pace with the hit reaction of `ObjectBase`, so the
 * overrides that resume the pace give way while an attack runs. The attack routine then restores
 * the pace when it is done.
 */
#include "enemies/flyers/flying_gunners.h"

#include "enemies/projectiles/object_monster_bullet.h"
#include "engine/animation/figure.h"
#include "engine/physics/shapes.h"
#include "engine/scene/schema.h"

namespace stone {

void FlyingGunner::Describe(Schema<FlyingGunner>& schema) {
    schema.Extends<PathMonster>();
    schema.Field("m_bullet", &FlyingGunner::m_bullet).Required();
    schema.Field("m_shootPoint", &FlyingGunner::m_shootPoint).Required();
    schema.Field("m_bulletSpeed", &FlyingGunner::m_bulletSpeed);
    schema.Field("m_damage", &FlyingGunner::m_damage);
}

void FlyingGunner::Shoot(Vec2 direction) const {
    if (isDead()) return;
    PlaySound("object-enemi-shoot");
    ObjectMonsterBullet::Fire(*m_bullet, *this, m_shootPoint->Position(), m_damage, direction.Normalized(),
                              m_bulletSpeed);
}

void ObjectMonsterFireInRange::Describe(Schema<ObjectMonsterFireInRange>& schema) {
    schema.Extends<FlyingGunner>();
    schema.Field("m_visionAoe", &ObjectMonsterFireInRange::m_visionAoe).Positive();
    schema.Field("m_vision", &ObjectMonsterFireInRange::m_vision).Required();
    schema.Handler("OnVisionTriggerEnter", &ObjectMonsterFireInRange::OnVisionTriggerEnter);
    schema.Handler("OnVisionTriggerExit", &ObjectMonsterFireInRange::OnVisionTriggerExit);
}

bool ObjectMonsterFireInRange::Spawn() {
    if (isDead() || std::exchange(onSpawned, true)) return false;
    m_vision->SetRadius(m_visionAoe);
    StartPath();
    return true;
}

void ObjectMonsterFireInRange::OnBodyTriggerEnter(Collider& other) {
    // A contact that comes before the start is used up by starting it, and costs the hero nothing.
    if (!Spawn()) FlyingGunner::OnBodyTriggerEnter(other);
}

void ObjectMonsterFireInRange::OnVisionTriggerEnter(Collider& other) {
    // Before its start, a sighting only starts it.
    if (Spawn() || !Notices(other)) return;
    m_player = other.Owner();
    SetPathPace(0);
    // A hero who leaves and comes back during one attack finds the routine still running, and its
    // loop goes on.
    if (!m_attackTimer.IsRunning()) m_attackTimer = Start(IAttack());
}

void ObjectMonsterFireInRange::OnVisionTriggerExit(Collider& other) {
    if (Notices(other)) m_player = nullptr;
}

Routine ObjectMonsterFireInRange::IAttack() {
    // A reaction would play "hit" over the attack and its event, so hits start none until the loop
    // ends.
    m_ignoreHit = true;
    while (m_player) {
        // The aim is fixed as the animation starts, and the muzzle is read at the event, so a hero
        // who has moved on can be missed.
        const Vec2 target = m_player->Position() + kHeroChest;
        Face(DirectionTo(target));
        co_await spine->Play("attack").OnEvent("attack", this,
                                               [this, target] { Shoot(target - m_shootPoint->Position()); });
    }
    m_ignoreHit = false;
    spine->Play("fly", kLoop);
    if (!m_hurting) SetPathPace(1);
}

void ObjectMonsterFireInRange::DOSlowSpeed() {
    if (!m_attackTimer.IsRunning()) SetPathPace(0);
}

void ObjectMonsterFireInRange::DoResumeSpeed() {
    // A reaction begun before the attack can end during it, and must not lift the halt.
    if (!m_attackTimer.IsRunning()) SetPathPace(1);
}

void ObjectMonsterFireAuto::Describe(Schema<ObjectMonsterFireAuto>& schema) {
    schema.Extends<FlyingGunner>();
    schema.Field("m_timeShoot", &ObjectMonsterFireAuto::m_timeShoot);
    schema.Field("m_startPoint", &ObjectMonsterFireAuto::m_startPoint).Required();
    schema.Field("m_skill", &ObjectMonsterFireAuto::m_skill);
}

void ObjectMonsterFireAuto::OnStart() {
    if (isDead()) return;
    StartPath();
    if (m_timeShoot > 0) Start(IAttackCycle());
}

void ObjectMonsterFireAuto::DoResumeSpeed() {
    if (!m_lockHurt) SetPathPace(1);
}

Routine ObjectMonsterFireAuto::IAttackCycle() {
    const auto setAttacking = [this](bool attacking) {
        m_lockHurt = attacking;
        if (m_skill) m_skill->SetActive(attacking);
    };
    for (;;) {
        spine->Play("fly", kLoop);
        co_await Seconds(m_timeShoot);
        // Locked before the halt, so that new reactions end at once and an older one cannot resume
        // the pace.
        setAttacking(true);
        SetPathPace(0);
        co_await spine->Play("attack_1").OnEvent("attack", this, [this] {
            Shoot(m_shootPoint->Position() - m_startPoint->Position());
        });
        setAttacking(false);
        // A hit during the attack has cut any reaction short without ending it.
        m_hurting = false;
        SetPathPace(1);
    }
}

}  // namespace stone
