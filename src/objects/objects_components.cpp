#include "core/game_components.h"
#include "engine/scene/schema.h"
#include "objects/pickups/coin_zone.h"
#include "objects/pickups/object_coin.h"

namespace stone {

void RegisterObjectComponents(Registry& registry) {
    registry.Add<ObjectCoin, PlayerMagnet, PlayerCollectCoinZone>();
}

}  // namespace stone
