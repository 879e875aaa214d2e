#pragma once

#include "engine/scene/component.h"

namespace stone {

// What everything hostile shares, whether or not it has hit points.

/// How far the sounds of a fight carry.
inline constexpr float kFightHearing = 10;

/// What monsters aim at, from the feet of the hero.
inline constexpr Vec2 kHeroChest{0, 1};

/// The hero's body, as opposed to its aim area, its magnet and its bullets.
bool IsHero(const Collider& collider);
bool IsHeroBullet(const Collider& collider);
/// The hero's own protections still apply.
void HurtHero(int damage);

/// Past all return: every map has its bottom edge at y = 0.
inline bool IsBelowLevel(Vec2 position) {
    return position.y < -20;
}

void PlayDeathCry(Vec2 position);
void PlayBurstSound(Vec2 position);
/// Shows a clone of the template beside `source` in the tree, so that it outlives it. Null without a template.
Object* ShowEffect(const Ref<Object>& effect, const Component& source, Vec2 position);

}  // namespace stone
