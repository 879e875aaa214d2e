/*
 * Runs a gunman whose two areas report through `OnSight`, `OnSightLost` and `SetInRange`. Sight
 * moves it, and range starts `ScheduleShoot`, which then looks at `m_inRange` between bursts and
 * ends by itself. Leaving the range therefore sends the guard to `Idle` without stopping a burst
 * or the rest after it.
 */
#include "enemies/patrollers/object_stick2.h"

#include "core/sound_manager.h"
#include "enemies/projectiles/object_monster_fire_bullet.h"
#include "engine/animation/figure.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/schema.h"

namespace stone {

void Stick2Area::Describe(Schema<Stick2Area>& schema) {
    schema.Field("m_monster", &Stick2Area::m_monster).Required();
}

void ObjectStick2::Describe(Schema<ObjectStick2>& schema) {
    schema.Extends<Guard>();
    schema.Field("m_bulletSpeed", &ObjectStick2::m_bulletSpeed);
    schema.Field("m_timeShoot", &ObjectStick2::m_timeShoot);
    schema.Field("m_multipleBullet", &ObjectStick2::m_multipleBullet).Positive();
    schema.Field("m_shootPoint", &ObjectStick2::m_shootPoint).Required();
    schema.Field("m_bullet", &ObjectStick2::m_bullet).Required();
}

// A solid contact is handled just like an overlap with the body's trigger.
void ObjectStick2::OnCollisionEnter(const Collision& collision) {
    OnBodyTriggerEnter(collision.other);
}

// The side is judged from the area's position, passed as `eye`, and not from the gunman's own. A
// hero at exactly the same x counts as being on the left.
void ObjectStick2::OnSight(const Collider& other, Vec2 eye) {
    if (Notices(other)) Move(eye.x < other.Position().x ? 1 : -1);
}

void ObjectStick2::OnSightLost(const Collider& other) {
    if (Notices(other)) Idle();
}

void ObjectStick2::SetInRange(const Collider& other, bool inRange) {
    if (!Notices(other)) return;
    m_inRange = inRange;
    if (!inRange) return Idle();
    Turn(DirectionTo(other.Position()));
    // A hero who steps out and back in during a rest finds the old routine still running. Starting
    // another would cut the rest short and let two bursts overlap.
    if (!m_shooting.IsRunning()) m_shooting = Start(ScheduleShoot());
}

Routine ObjectStick2::ScheduleShoot() {
    while (m_inRange) {
        for (int shot = 1; shot <= m_multipleBullet; ++shot) {
            // Begun anew for each shot, which also puts the state back to `Attack` if the hero's
            // leaving has set it to `Idle` in between.
            const TrackEntry recoil = BeginAttack("fight_1_mix");
            Shoot();
            // The last shot is not awaited. With a burst of 3 there are two waits for the recoil,
            // and the rest starts right at the third shot.
            if (shot < m_multipleBullet) co_await recoil;
        }
        co_await Seconds(m_timeShoot);
        // One that has lost the hero keeps its stand until it sees the hero again.
        if (m_state == State::Attack) m_state = State::Idle;
    }
}

void ObjectStick2::Shoot() const {
    SoundManager::PlaySound3D(m_multipleBullet > 1 ? "ak47_shot" : "pistol_shot", kFightHearing, false,
                              m_shootPoint->Position());
    ObjectMonsterFireBullet::Fire(*m_bullet, *this, m_healthReduce, m_bulletSpeed);
}

void ObjectStick2::DOSlowSpeed() {
    if (!isDead()) log::Info("slow speed");
    Guard::DOSlowSpeed();
}

void ObjectStick2::Dead() {
    // Also ends a burst under way, as it stops the routines; the death routine must come second.
    Fall();
    Start(IDead("die", 0.5f));
}

}  // namespace stone
