/*
 * Fills one registry with the engine's component types, by passing it to the registration function
 * of each area and adding `AudioSource` directly.
 */
#include "engine/animation/animations.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/stage.h"
#include "engine/scene/schema.h"
#include "engine/ui/interface.h"

namespace stone {

void RegisterEngineComponents(Registry& registry) {
    RegisterRenderComponents(registry);
    registry.Add<AudioSource>();
    RegisterInterfaceComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterPhysicsComponents(registry);
}

}  // namespace stone
