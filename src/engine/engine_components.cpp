#include "engine/engine.h"
#include "engine/animation/animations.h"
#include "engine/audio/audio_source.h"
#include "engine/render/stage.h"
#include "engine/ui/interface.h"
#include "engine/scene/schema.h"

namespace stone {

void RegisterEngineComponents(Registry& registry) {
    RegisterRenderComponents(registry);
    registry.Add<AudioSource>();
    RegisterInterfaceComponents(registry);
    RegisterAnimationComponents(registry);
}

}  // namespace stone
