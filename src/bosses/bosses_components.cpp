#include "bosses/attacks/bomb_bursts.h"
#include "bosses/attacks/boss_hit_box.h"
#include "bosses/attacks/dust_row.h"
#include "bosses/attacks/ground_waves.h"
#include "bosses/families/jumping_boss.h"
#include "bosses/families/leaping_puncher.h"
#include "bosses/families/twin_gun_boss.h"
#include "core/game_components.h"
#include "engine/scene/schema.h"

namespace stone {

void RegisterBossComponents(Registry& registry) {
    registry.Add<BombBursts, BossHitBox, GroundWaves>();

    registry.Add<ObjectBoss1, ObjectBossChallenge1>();
    registry.Add<ObjectBoss4, ObjectBoss4Trail, ObjectBoss4Dust, ObjectBoss4Hand>();
    registry.Add<ObjectBossChallenge4, ObjectBossChallenge4Trail, ObjectBossChallenge4Dust, ObjectBossChallenge4Hand>();
    registry.Add<ObjectBoss5, ObjectBossChallenge5>();
}

}  // namespace stone
