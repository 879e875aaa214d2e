#include "core/game_components.h"
#include "engine/scene/schema.h"
#include "objects/flow/object_dummy.h"
#include "objects/flow/object_save_point.h"
#include "objects/flow/object_spawn_monster.h"
#include "objects/goals/object_home.h"
#include "objects/goals/object_home_rescue.h"
#include "objects/goals/targets.h"
#include "objects/pickups/coin_zone.h"
#include "objects/pickups/object_coin.h"

namespace stone {

void RegisterObjectComponents(Registry& registry) {
    registry.Add<ObjectCoin, PlayerMagnet, PlayerCollectCoinZone>();
    registry.Add<ObjectHome, ObjectHomeChild, ObjectTriggerHome, ObjectHomeRescue, ObjectStar, ObjectBall>();
    registry.Add<ObjectSavePoint, ObjectSpawnMonster, ObjectSpawnQueue, ObjectDummy>();
}

}  // namespace stone
