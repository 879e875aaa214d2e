/*
 * Each step faces, turns if blocked, then walks the new way.
 */
#include "enemies/walkers/object_monster_ground.h"

namespace stone {

void ObjectMonsterGround::OnStep() {
    if (!CanWalk()) return;
    Face(Heading());
    if (IsBlocked(m_wallLayer)) TurnAround();
    Walk();
}

}  // namespace stone
