#pragma once

#include "bosses/attacks/boss_attack.h"

namespace stone {

/// Drops bombs from a flying boss's centre, in bursts. They are placed beside the boss and fall by themselves.
class BombBursts : public BossAttack {
public:
    static void Describe(Schema<BombBursts>& schema);

    /// Goes on until it is halted. A bomb that is an `ObjectMonsterBullet` is armed with the damage.
    void Begin(int damage = 0) { Restart(m_dropping, IBoom(damage)); }
    void Halt() override { m_dropping.Stop(); }

private:
    Routine IBoom(int damage);
    void Drop(int damage) const;

    Ref<Object> m_boom;
    float m_timeBoom = 0.2f;   ///< Between the bombs of a burst
    float m_timeBoomIdle = 1;  ///< After a burst
    float m_maxBoom = 5;       ///< A burst ends with the bomb that exceeds this count.
    RoutineHandle m_dropping;
};

}  // namespace stone
