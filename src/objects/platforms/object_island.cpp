/*
 * Moves a platform from waypoint to waypoint: each tween, when done, calls the step function that
 * launches the next. `m_pathIndex` is the waypoint being approached, and the step functions
 * advance it before Travel reads it. The hero is boarded while in the trigger and set down on
 * leaving it.
 */
#include "objects/platforms/object_island.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "level/hero/player.h"
#include "objects/carrying.h"

namespace stone {

void MovePath::Describe(Schema<MovePath>& schema) {
    schema.Field("position", &MovePath::position);
    schema.Field("moveTime", &MovePath::moveTime).Positive();
    schema.Field("idleTime", &MovePath::idleTime);
}

void ObjectIsland::Describe(Schema<ObjectIsland>& schema) {
    schema.Field("paths", &ObjectIsland::paths);
    schema.Field("isLoop", &ObjectIsland::isLoop);
}

std::vector<Vec2> ObjectIsland::GetPaths() const {
    std::vector<Vec2> points;
    for (const MovePath& path : paths) points.push_back(path.position);
    return points;
}

void ObjectIsland::OnStart() {
    if (paths.empty()) return;
    Owner().SetPosition(paths.front().position);
    // With a single waypoint StartPath would count down from index 0, so the platform just stays
    // there.
    if (paths.size() == 1) return;
    isLoop ? StartClosedPath() : StartPath();
}

void ObjectIsland::StartPath() {
    if (m_pathIndex == 0) m_forward = true;
    if (m_pathIndex == paths.size() - 1) m_forward = false;
    // A leg takes its times from its lower end in both directions. With three waypoints
    // `m_pathIndex` goes 1, 2, 1, 0 while `lower` goes 0, 1, 1, 0.
    const std::size_t lower = m_forward ? m_pathIndex++ : --m_pathIndex;
    Travel(paths[lower], &ObjectIsland::StartPath);
}

void ObjectIsland::StartClosedPath() {
    const MovePath& leg = paths[m_pathIndex];
    // Wraps to 0 after the last waypoint, whose times serve the leg back to the first.
    m_pathIndex = (m_pathIndex + 1) % paths.size();
    Travel(leg, &ObjectIsland::StartClosedPath);
}

void ObjectIsland::Travel(const MovePath& leg, void (ObjectIsland::*next)()) {
    tween::Move(this, paths[m_pathIndex].position, leg.moveTime).Delay(leg.idleTime).Linear().OnComplete(this, next);
}

void ObjectIsland::OnTriggerStay(Collider& other) {
    if (Player* hero = RiderOf(other)) Board(*hero, Owner());
}

void ObjectIsland::OnTriggerExit(Collider& other) {
    if (Player* hero = RiderOf(other)) Alight(*hero, Owner());
}

}  // namespace stone
