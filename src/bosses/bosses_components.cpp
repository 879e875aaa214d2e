/*
 * Enters the concrete boss types and their attack helpers in the registry that the caller passes
 * in, with related types grouped in one Add call. Shared bases such as DelayedHandBoss, Dragon,
 * JumpingBoss and LeapingPuncher are not entered themselves; their final classes are. A new final
 * class built on one of them therefore needs its own entry here.
 */
#include "bosses/attacks/bomb_bursts.h"
#include "bosses/attacks/boss_hit_box.h"
#include "bosses/attacks/dust_row.h"
#include "bosses/attacks/ground_hands.h"
#include "bosses/attacks/ground_waves.h"
#include "bosses/families/delayed_hand_boss.h"
#include "bosses/families/dragon.h"
#include "bosses/families/jumping_boss.h"
#include "bosses/families/leaping_puncher.h"
#include "bosses/families/overheating_boss.h"
#include "bosses/families/ravager.h"
#include "bosses/families/spike_hand_boss.h"
#include "bosses/families/twin_gun_boss.h"
#include "bosses/families/warden.h"
#include "bosses/families/wither.h"
#include "core/game_components.h"
#include "engine/scene/schema.h"

namespace stone {

void RegisterBossComponents(Registry& registry) {
    registry.Add<BombBursts, BossHitBox, GroundHands, GroundWaves>();

    registry.Add<ObjectBoss1, ObjectBossChallenge1>();
    registry.Add<ObjectBoss2, ObjectBoss2Child, ObjectBossChallenge2, ObjectBossChallenge2Child>();
    // ObjectBoss3Bullet and ObjectBoss3Child add nothing to BossHitBox, but each is a type of its
    // own and so is listed separately.
    registry.Add<ObjectBoss3, ObjectBoss3Bullet, ObjectBoss3Child>();
    registry.Add<ObjectBossChallenge3, ObjectBossChallenge3Bullet, ObjectBossChallenge3Child>();
    registry.Add<ObjectBoss4, ObjectBoss4Trail, ObjectBoss4Dust, ObjectBoss4Hand>();
    registry.Add<ObjectBossChallenge4, ObjectBossChallenge4Trail, ObjectBossChallenge4Dust, ObjectBossChallenge4Hand>();
    registry.Add<ObjectBoss5, ObjectBossChallenge5>();
    registry.Add<ObjectBossChallenge6>();
    registry.Add<ObjectBossRavager, ObjectBossRavagerChallenge, ObjectBossWarden, ObjectBossWardenChallenge>();
    registry.Add<ObjectBossDragon, ObjectBossDragonChallenge, ObjectBossWither>();
}

}  // namespace stone
