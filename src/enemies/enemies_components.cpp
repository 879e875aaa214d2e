#include "core/game_components.h"
#include "enemies/object_base.h"
#include "engine/scene/schema.h"

namespace stone {

void RegisterEnemyComponents(Registry& registry) {
    registry.Add<ObjectBase>();
}

}  // namespace stone
