#include "bosses/attacks/bomb_bursts.h"
#include "bosses/attacks/boss_hit_box.h"
#include "bosses/attacks/ground_waves.h"
#include "bosses/families/jumping_boss.h"
#include "core/game_components.h"
#include "engine/scene/schema.h"

namespace stone {

void RegisterBossComponents(Registry& registry) {
    registry.Add<BossHitBox, GroundWaves>();

    registry.Add<ObjectBoss1, ObjectBossChallenge1>();
}

}  // namespace stone
