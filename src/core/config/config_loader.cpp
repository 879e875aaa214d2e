/*
 * Publishes the loader through the static instance as it is created and keeps its object across
 * scenes, so the two required configs stay reachable from there.
 */
#include "core/config/config_loader.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {

void ConfigLoader::Describe(Schema<ConfigLoader>& schema) {
    schema.Field("weapons", &ConfigLoader::weapons).Required();
    schema.Field("challenges", &ConfigLoader::challenges).Required();
}

void ConfigLoader::OnCreate() {
    instance = this;
    World::Get().KeepAcrossScenes(Owner());
}

void MapConfig::Describe(Schema<MapConfig>& schema) {
    schema.Field("experience", &MapConfig::experience);
}

}  // namespace stone
