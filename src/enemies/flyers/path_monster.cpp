/*
 * Moves monsters along level paths with an endless tween, and turns them each frame by comparing x
 * with the last one, except while they are dead, halted or off the tween.
 */
#include "enemies/flyers/path_monster.h"

#include "engine/scene/schema.h"

namespace stone {

Tween FollowPath(Object& object, const std::vector<Vec2>& path, float moveTime, Loop loop) {
    if (path.empty()) return {};
    object.SetPosition(path.front());
    return tween::Path(object, path, moveTime).Linear().Loops(Tween::kForever, loop);
}

void PathMonster::Describe(Schema<PathMonster>& schema) {
    schema.Extends<Monster>();
    schema.Field("m_path", &PathMonster::m_path);
    schema.Field("m_moveTime", &PathMonster::m_moveTime).Positive();
    schema.Field("m_pathLoopType", &PathMonster::m_pathLoopType);
    schema.Field("m_ignoreFlip", &PathMonster::m_ignoreFlip);
}

void PathMonster::OnCreate() {
    Monster::OnCreate();
    m_lastPosX = Position().x;
}

void PathMonster::OnUpdate() {
    if (!isDead() && m_moveTweener.IsAlive() && !IsHalted()) Turn(DirectionOfMotion());
}

void PathMonster::Disarm() {
    // `Dead` disarms before `Vanish`, so this stops running work without cutting the removal that
    // follows.
    StopAllRoutines();
    tween::Kill(Owner());
    Monster::Disarm();
}

void PathMonster::SetPathPace(float pace) {
    m_pathPace = pace;
    m_moveTweener.TimeScale(pace);
}

int PathMonster::DirectionOfMotion() {
    // The exchange stores the new x for the next call: going from 5 to 4.8 gives -1 and keeps 4.8.
    return Position().x < std::exchange(m_lastPosX, Position().x) ? -1 : 1;
}

void PathMonster::Turn(int direction) const {
    if (!m_ignoreFlip) Face(direction);
}

}  // namespace stone
