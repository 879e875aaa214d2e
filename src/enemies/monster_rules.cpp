/*
 * Holds stateless helpers that tell what touched a hostile, and that pass on damage, sounds and
 * effects for monsters with and without hit points.
 */
#include "enemies/monster_rules.h"

#include <array>

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"
#include "level/hero/player.h"

namespace stone {
namespace {

constexpr std::array kDeathCries{"enemy_die_1", "enemy_die_2", "enemy_die_3"};
constexpr std::array kBursts{"explode_1", "explode_2"};
constexpr float kCryHearing = 1;

}  // namespace

bool IsHero(const Collider& collider) {
    return collider.HasTag(GameConstant::TAG_PLAYER) && collider.Get<Player>();
}

bool IsHeroBullet(const Collider& collider) {
    // A collider tagged as a weapon counts as a bullet, so it too knocks out an
    // `ObjectMonsterFly1`.
    return collider.HasTag(GameConstant::TAG_PLAYER_BULLET) || collider.HasTag(GameConstant::TAG_WEAPON);
}

void HurtHero(int damage) {
    // `UpdateHealth` takes a change, so 20 damage goes in as -20.
    GameController::UpdateHealth(-damage);
}

void PlayDeathCry(Vec2 position) {
    SoundManager::PlaySound3D(Random::Pick(kDeathCries), kCryHearing, false, position);
}

void PlayBurstSound(Vec2 position) {
    SoundManager::PlaySound3D(Random::Pick(kBursts), kFightHearing, false, position);
}

Object* ShowEffect(const Ref<Object>& effect, const Component& source, Vec2 position) {
    if (!effect) return nullptr;
    Object& clone = Clone(effect, source.Owner().Parent(), position);
    // The template may be inactive, so the clone is switched on here.
    clone.SetActive(true);
    return &clone;
}

}  // namespace stone
