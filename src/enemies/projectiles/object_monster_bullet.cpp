/*
 * Flies a shot in a straight line by tween and ends it at a contact, at the end of its range or
 * below the level. `Fire` clones the template and hands over to `Init`, which sets `m_active`;
 * contacts and the level check are ignored until then.
 */
#include "enemies/projectiles/object_monster_bullet.h"

#include "core/sound_manager.h"
#include "enemies/monster_rules.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {
namespace {

constexpr float kRange = 100;
constexpr float kImpactTime = 0.5f;

}  // namespace

void ObjectMonsterBullet::Describe(Schema<ObjectMonsterBullet>& schema) {
    schema.Field("m_effect", &ObjectMonsterBullet::m_effect);
    schema.Field("m_audio", &ObjectMonsterBullet::m_audio);
}

ObjectMonsterBullet& ObjectMonsterBullet::Fire(const Object& bullet, const Component& shooter, Vec2 position,
                                               int damage, Vec2 direction, float speed) {
    // The clone hangs from the shooter's parent, so it does not move along with the shooter.
    auto& shot = CloneObject(bullet, shooter.Owner().Parent(), position).Require<ObjectMonsterBullet>();
    shot.SetActive(true);
    shot.Init(damage, direction, speed);
    return shot;
}

void ObjectMonsterBullet::Init(int damage, Vec2 direction, float speed) {
    m_damage = damage;
    m_active = true;
    // Leaves before the division by speed below, with the shot already armed. At speed 5 the
    // flight would take 100 / 5 = 20 seconds.
    if (Approximately(speed, 0)) return;
    Owner().SetRotation(direction.Angle());
    tween::Move(this, Position() + direction.Normalized() * kRange, kRange / speed).Linear().OnComplete(this, [this] {
        Destroy(this);
    });
}

void ObjectMonsterBullet::OnUpdate() {
    if (m_active && IsBelowLevel(Position())) Destroy(this);
}

void ObjectMonsterBullet::OnTriggerEnter(Collider& other) {
    if (!m_active) return;
    // Cleared first, so that a second contact before the object is gone cannot hurt the hero
    // again.
    m_active = false;
    SoundManager::PlaySound3D(m_audio, kFightHearing, false, Position());
    Destroy(ShowEffect(m_effect, *this, Position()), kImpactTime);
    if (IsHero(other)) HurtHero(m_damage);
    // Ends the flight at the point of impact instead of leaving it to run on an object that is
    // being destroyed.
    tween::Kill(Owner());
    Destroy(this);
}

}  // namespace stone
