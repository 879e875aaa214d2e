/*
 * Brings the enemy headers together so that one call can add their component types to the registry
 * it is given. The types are passed as template arguments, several to a call, so a type that is
 * added here needs its header included above.
 */
#include "core/game_components.h"
#include "enemies/death_extensions.h"
#include "enemies/flyers/flying_gunners.h"
#include "enemies/flyers/object_monster_fly.h"
#include "enemies/object_base.h"
#include "enemies/object_monster_path_reborn.h"
#include "enemies/patrollers/melee_guards.h"
#include "enemies/patrollers/object_monster_fire.h"
#include "enemies/patrollers/object_stick2.h"
#include "enemies/projectiles/object_monster_bullet.h"
#include "enemies/projectiles/object_monster_fire_bullet.h"
#include "enemies/rooted_monsters.h"
#include "enemies/walkers/object_monster_follow.h"
#include "enemies/walkers/object_monster_ground.h"
#include "enemies/walkers/object_monster_move_flat.h"
#include "engine/scene/schema.h"

namespace stone {

void RegisterEnemyComponents(Registry& registry) {
    // The two death components are listed, but their base DeathExtension is not: its OnDeath is
    // pure virtual, so it cannot be created on its own.
    registry.Add<ObjectBase, ItemExtension, MonsterRebornExtension>();
    registry.Add<ObjectMonsterBullet, ObjectMonsterFireBullet>();
    registry.Add<ObjectMonsterGround, ObjectMonsterFollow, ObjectMonsterMoveFlat>();
    registry.Add<ObjectMonsterFire, ObjectMonsterEnderman, ObjectStickMelee>();
    registry.Add<ObjectStick2, ObjectStick2Range, ObjectStick2AttackRange>();
    registry.Add<ObjectMonsterFireInRange, ObjectMonsterFireAuto, ObjectMonsterFly1, ObjectMonsterFly1Child,
                 ObjectMonsterFly2>();
    registry.Add<ObjectMonsterPathReborn, ObjectMonsterStatic, ObjectMonsterSpider>();
}

}  // namespace stone
