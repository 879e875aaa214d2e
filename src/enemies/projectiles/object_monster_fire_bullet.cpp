/*
 * Flies a shot either straight, moved by hand in `OnUpdate`, or thrown, where the physics carries
 * it after one push in `Throw`. `Init` takes the start and direction from the bullet's own two
 * points and chooses between the two. Contacts lead to `Explode`, which sets `m_dead` so that
 * later updates and contacts do nothing.
 */
#include "enemies/projectiles/object_monster_fire_bullet.h"

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "enemies/monster_rules.h"
#include "engine/base/time.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {
namespace {

/// No room is this wide: a shot that gets so far has left the level.
constexpr float kRange = 100;
constexpr float kThrownMass = 1;
constexpr float kThrownGravityScale = 2;

// Contact with a collider that has none of these tags, and is not the hero, does not set the shot
// off.
bool StopsShots(const Collider& collider) {
    return collider.HasTag(GameConstant::TAG_GROUND) || collider.HasTag(GameConstant::TAG_WALL) ||
           collider.HasTag(GameConstant::TAG_OBJECT_BOX);
}

}  // namespace

void ObjectMonsterFireBullet::Describe(Schema<ObjectMonsterFireBullet>& schema) {
    schema.Field("m_rootShootPoint", &ObjectMonsterFireBullet::m_rootShootPoint).Required();
    schema.Field("m_shootPoint", &ObjectMonsterFireBullet::m_shootPoint).Required();
    schema.Field("m_rigidBody", &ObjectMonsterFireBullet::m_rigidBody).Required();
    schema.Field("m_effectExplosion", &ObjectMonsterFireBullet::m_effectExplosion);
    schema.Field("m_maxY", &ObjectMonsterFireBullet::m_maxY).Positive();
    schema.Field("m_maxX", &ObjectMonsterFireBullet::m_maxX);
    schema.Field("m_maxForce", &ObjectMonsterFireBullet::m_maxForce).Positive();
}

ObjectMonsterFireBullet& ObjectMonsterFireBullet::Fire(const Object& bullet, const Component& shooter, int damage,
                                                       float bulletSpeed, const Object* player, bool isCurve) {
    auto& shot = CloneObject(bullet, shooter.Owner().Parent()).Require<ObjectMonsterFireBullet>();
    shot.SetActive(true);
    shot.Init(damage, bulletSpeed, player, isCurve);
    return shot;
}

void ObjectMonsterFireBullet::Init(int damage, float bulletSpeed, const Object* player, bool isCurve) {
    m_dead = false;
    // A curve needs a target, so without a player the shot flies straight even when a curve is
    // asked for.
    m_isCurve = isCurve && player;
    m_damage = damage;
    m_bulletSpeed = bulletSpeed;
    // Both points are read before the object is moved and mirrored below, so neither change can
    // alter the direction.
    m_startPos = m_shootPoint->Position();
    m_direction = (m_startPos - m_rootShootPoint->Position()).Normalized();
    Owner().SetPosition(m_startPos);
    // Mirrors the shot to match its direction: one heading left gets its x scale negated. `Throw`
    // relies on that sign, so it has to come later.
    Owner().SetLocalScale(Owner().LocalScale() * Vec2{Sign(m_direction.x), Sign(m_direction.y)});
    if (m_isCurve) Throw(player->Position());
}

void ObjectMonsterFireBullet::Throw(Vec2 target) {
    m_rigidBody->SetMass(kThrownMass);
    m_rigidBody->SetGravityScale(kThrownGravityScale);
    // Forces and gravity act on a dynamic body, so the type is set before the push.
    m_rigidBody->SetBodyType(BodyType::Dynamic);

    const float gravity = -Physics::kGravity.y * kThrownGravityScale;
    // Equals the squared sine of `m_maxY` taken as an angle in radians; for 1 it is about 0.71.
    const float steepness = (1 - std::cos(2 * m_maxY)) / 2;
    // Grows in proportion to the distance: a target twice as far away gets twice the force.
    const float force = Distance(target, m_startPos) * std::sqrt(m_maxForce * 2 * gravity * kThrownMass / steepness);
    // Normalizing leaves the size of the push to `force` alone. With `m_maxX` and `m_maxY` both 1
    // and a scale of 1, the throw leaves at 45 degrees; a scale of -1 sends it to the left.
    m_rigidBody->AddForce(Vec2{std::abs(m_maxX) * Owner().LocalScale().x, m_maxY}.Normalized() * force);
}

void ObjectMonsterFireBullet::OnUpdate() {
    if (m_dead) return;
    if (m_isCurve) {
        RotateProjectile();
    } else {
        // Scaled by the frame time: at speed 5, a frame of 0.02 seconds moves it 0.1.
        m_rigidBody->MovePosition(m_rigidBody->Position() + m_direction * (Time::Delta() * m_bulletSpeed));
    }
    if (IsBelowLevel(Position()) || Distance(Position(), m_startPos) > kRange) Destroy(this);
}

void ObjectMonsterFireBullet::RotateProjectile() {
    // The rotation now carries the whole direction, so the mirroring from `Init` is undone; kept,
    // it would flip the shot a second time.
    Owner().SetLocalScale(1);
    Owner().SetRotation(m_rigidBody->Velocity().Angle());
}

void ObjectMonsterFireBullet::OnCollisionEnter(const Collision& collision) {
    if (m_dead) return;
    const bool hero = IsHero(collision.other);
    if (hero || StopsShots(collision.other)) Explode();
    // Comes after `Explode` has marked the shot dead, so one shot hurts the hero once however many
    // contacts it has.
    if (hero) HurtHero(m_damage);
}

// The hero can shoot it down: it explodes here without doing damage.
void ObjectMonsterFireBullet::OnTriggerEnter(Collider& other) {
    if (!m_dead && IsHeroBullet(other)) Explode();
}

void ObjectMonsterFireBullet::Explode() {
    SoundManager::PlaySound3D("object-bullet", kFightHearing, false, Position());
    m_dead = true;
    ShowEffect(m_effectExplosion, *this, Position());
    Destroy(this);
}

}  // namespace stone
