#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/scene/schema.h"

namespace stone {

void RegisterEngineComponents(Registry& registry) {
    registry.Add<AudioSource>();
}

}  // namespace stone
