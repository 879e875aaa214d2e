#include "engine/engine.h"
#include "engine/scene/schema.h"

namespace stone {

void RegisterEngineComponents([[maybe_unused]] Registry& registry) {
    // One line a family: registry.Add<First, Second>();
}

}  // namespace stone
