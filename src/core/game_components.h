#pragma once

namespace stone {

class Registry;

// Each folder of the game has one table of its components.
void RegisterCoreComponents(Registry& registry);
void RegisterLevelComponents(Registry& registry);
void RegisterEnemyComponents(Registry& registry);
void RegisterObjectComponents(Registry& registry);
void RegisterBossComponents(Registry& registry);
void RegisterChallengeComponents(Registry& registry);
void RegisterHomeComponents(Registry& registry);
void RegisterServiceComponents(Registry& registry);

}  // namespace stone
