#include "core/game_components.h"
#include "engine/scene/schema.h"

namespace stone {

void RegisterChallengeComponents([[maybe_unused]] Registry& registry) {
    // One line a family: registry.Add<First, Second>();
}

}  // namespace stone
