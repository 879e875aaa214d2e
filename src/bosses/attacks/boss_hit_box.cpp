/*
 * Leaves it to the boss's `HurtHero` to tell whether the collider that entered is the hero's.
 */
#include "bosses/attacks/boss_hit_box.h"

#include "bosses/boss.h"
#include "engine/scene/schema.h"

namespace stone {

void BossHitBox::Describe(Schema<BossHitBox>& schema) {
    schema.Field("m_boss", &BossHitBox::m_boss).Required();
}

void BossHitBox::OnTriggerEnter(Collider& other) {
    if (m_boss && !m_boss->isStop()) m_boss->HurtHero(other);
}

}  // namespace stone
