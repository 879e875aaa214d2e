/*
 * Flies a bullet by a timed move and settles what it does to whatever it meets. Init copies the
 * weapon's numbers, puts on the look and starts the move; afterwards either a trigger contact or
 * the end of the move finishes the flight. Contacts go through Pierces, which deals the direct
 * damage and decides whether the bullet goes on. Burst ends the bullet and can leave an impact
 * behind, whose own trigger may hurt what enters its circle.
 */
#include "level/hero/player_bullet.h"

#include "core/config/config_loader.h"
#include "core/game_constant.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "enemies/object_base.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/shapes.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/hero/obstacles.h"

namespace stone {
namespace {

constexpr float kImpactTime = 0.4f;

}  // namespace

void PlayerBulletExplosion::Init(float aoe, int damage, bool isEffect) {
    m_aoe = aoe;
    m_damage = damage;
    m_isEffect = isEffect;
    Owner().Require<CircleCollider>().SetRadius(aoe);
}

void PlayerBulletExplosion::OnTriggerEnter(Collider& other) {
    if (m_aoe == 0 || m_isEffect) return;
    if (auto* object = other.Get<ObjectBase>()) object->Hurt(m_damage, false, 0);
}

void PlayerBullet::BulletSound::Describe(Schema<BulletSound>& schema) {
    schema.Field("gunId", &BulletSound::gunId);
    schema.Field("fire", &BulletSound::fire).Required();
    schema.Field("impact", &BulletSound::impact).Required();
}

void PlayerBullet::Describe(Schema<PlayerBullet>& schema) {
    schema.Field("sounds", &PlayerBullet::sounds);
}

void PlayerBullet::Init(Vec2 direction, Object* look, PlayerBulletExplosion* effect, const WeaponInfo& weapon) {
    m_throughCounter = 0;
    m_damage = weapon.damage + MainModel::GetDamageUpChallenge(weapon.damage);
    m_passThrough = weapon.passThrough;
    m_explodeAoe = weapon.explodeAoe;
    m_effect = effect;
    m_effectSize = weapon.effectSize;
    if (look) Wear(*look);
    Owner().SetLocalScale(weapon.bulletSize);
    // The duration is distance over speed: a range of 12 at a speed of 24 takes half a second.
    tween::Move(this, Position() + direction * weapon.range, weapon.range / weapon.moveSpeed)
        .Linear()
        .OnComplete(this, &PlayerBullet::OnOutOfRange);
}

const PlayerBullet::BulletSound* PlayerBullet::GetSound() const {
    const auto sound = std::ranges::find(sounds, MainModel::currentWeapon(), &BulletSound::gunId);
    return sound == sounds.end() ? nullptr : &*sound;
}

void PlayerBullet::Wear(Object& look) {
    Clone(look, &Owner(), Position());
    if (const auto* shape = look.Get<CircleCollider>()) {
        auto& own = Owner().Require<CircleCollider>();
        own.SetOffset(shape->Offset());
        own.SetRadius(shape->Radius());
    }
}

void PlayerBullet::OnOutOfRange() {
    // Only an explosive bullet leaves an impact at the end of its range; others vanish without
    // one.
    if (Approximately(m_explodeAoe, 0)) {
        Destroy(this);
    } else {
        Burst();
    }
}

void PlayerBullet::OnTriggerEnter(Collider& other) {
    if (Pierces(other)) return;
    Burst();
    // Burst has already called Destroy, yet the position and sounds are still read here, which
    // relies on the bullet lasting out the frame.
    if (const BulletSound* sound = GetSound()) SoundManager::PlaySound3D(sound->impact, 10, false, Position());
}

bool PlayerBullet::Pierces(Collider& other) {
    if (auto* object = other.Get<ObjectBase>()) {
        if (object->isDead()) return true;
        object->Hurt(m_damage, false, 0);
        // The count is compared before it rises: with a pass-through of 2, the first two hits on
        // living objects let the bullet on and the third stops it.
        return m_throughCounter++ < m_passThrough;
    }
    if (auto* door = other.Get<BreakableDoor>(); door && other.HasTag(GameConstant::TAG_DOOR_HEALTH)) {
        door->Broken(m_damage);
    }
    // A damaged door still comes to this test, so it stops the bullet unless it is also an active
    // hidden area with the hidden-ground tag.
    const auto* area = other.Get<HiddenArea>();
    return area && area->active && other.HasTag(GameConstant::TAG_GROUND_HIDDEN);
}

void PlayerBullet::Burst() {
    // Its move must not end, and burst it again, in what is left of this frame.
    tween::Kill(Owner());
    Destroy(this);
    if (!m_effect) return;
    PlayerBulletExplosion& impact = Clone(m_effect, Owner().Parent(), Position());
    impact.Owner().SetLocalScale(m_effectSize);
    impact.Init(m_explodeAoe, m_damage, false);
    Destroy(impact, kImpactTime);
}

}  // namespace stone
