/*
 * Runs one endless routine that clones a bomb, waits, and clones the next. `Begin` replaces a
 * routine that is still running, so two streams never overlap.
 */
#include "bosses/attacks/bomb_bursts.h"

#include "bosses/boss.h"
#include "enemies/projectiles/object_monster_bullet.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {
namespace {

constexpr float kFirstDelay = 0.5f;

}  // namespace

void BombBursts::Describe(Schema<BombBursts>& schema) {
    schema.Field("m_boom", &BombBursts::m_boom).Required();
    schema.Field("m_timeBoom", &BombBursts::m_timeBoom);
    schema.Field("m_timeBoomIdle", &BombBursts::m_timeBoomIdle);
    schema.Field("m_maxBoom", &BombBursts::m_maxBoom);
}

Routine BombBursts::IBoom(int damage) {
    co_await Seconds(kFirstDelay);
    for (float count = 0;;) {
        Drop(damage);
        // With `m_maxBoom` at 5 the sixth bomb makes the count 6 and ends the burst: six bombs,
        // 0.2 s apart, then a pause of 1 s.
        const bool burstEnds = ++count > m_maxBoom;
        if (burstEnds) count = 0;
        co_await Seconds(burstEnds ? m_timeBoomIdle : m_timeBoom);
    }
}

void BombBursts::Drop(int damage) const {
    Object& bomb = Clone(m_boom, Owner().Parent(), Owner().Require<Boss>().CenterPosition());
    bomb.SetActive(true);
    if (auto* bullet = bomb.Get<ObjectMonsterBullet>()) bullet->Init(damage, {}, 0);
}

}  // namespace stone
