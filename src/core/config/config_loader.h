#pragma once

#include "core/config/challenge_config.h"
#include "core/config/weapon_config.h"
#include "engine/scene/component.h"

namespace stone {

/// Holds the authored configuration across scenes.
class ConfigLoader : public Component {
public:
    static void Describe(Schema<ConfigLoader>& schema);

    static inline Ref<ConfigLoader> instance;

    const WeaponConfigObject* weapons = nullptr;
    const ChallengeConfigObject* challenges = nullptr;

private:
    void OnCreate() override;
};

/// What a map is worth.
class MapConfig : public Component {
public:
    static void Describe(Schema<MapConfig>& schema);

    int experience = 100;
};

}  // namespace stone
