/*
 * Carries the hero up and down a ladder on a seat, and shapes the ladder's trigger from its track.
 * While the hero is in the trigger, `Climb` seats it and sets a direction that `OnLateUpdate`
 * drives by. Letting go unseats the hero but keeps it as the rider, so the next press can seat it
 * again; leaving the trigger ends the ride.
 */
#include "objects/rides/object_ladder.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/shapes.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/schema.h"
#include "level/game_controller.h"
#include "level/hero/input_controller.h"
#include "level/hero/player.h"
#include "objects/carrying.h"

namespace stone {

void ObjectLadder::Describe(Schema<ObjectLadder>& schema) {
    schema.Extends<TrackCarrier>();
    schema.Field("m_col", &ObjectLadder::m_col).Required();
    schema.Handler("OnLadderTriggerEnter", &ObjectLadder::OnLadderTriggerEnter);
    schema.Handler("OnLadderTriggerExit", &ObjectLadder::OnLadderTriggerExit);
}

void ObjectLadder::OnAuthor() {
    UpdateLine();
    UpdateCol();
}

// Builds one rectangle per track segment, as wide as the drawn line. A segment from (0, 0) to (0,
// 4) with width 1 gets corners at x -0.5 and 0.5. `UpdatePath` refreshes only the line and the
// seat, so this must be called after it to keep the trigger in line.
void ObjectLadder::UpdateCol() {
    const Object& shape = m_col->Owner();
    std::vector<PointList> quads;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 from = path[i - 1];
        const Vec2 to = path[i];
        // Two equal points have no direction to take a side from.
        if (from == to) continue;
        const Vec2 side = (to - from).Normalized().Rotated(90) * (m_line->width / 2);
        quads.push_back({shape.ToLocal(from + side), shape.ToLocal(to + side), shape.ToLocal(to - side),
                         shape.ToLocal(from - side)});
    }
    m_col->SetPaths(std::move(quads));
}

void ObjectLadder::OnCreate() {
    Listen(InputController::upAction, [this] { Climb(VerticalDirection::Up); });
    Listen(InputController::downAction, [this] { Climb(VerticalDirection::Down); });
    Listen(InputController::releaseMove, &ObjectLadder::OnRelease);
}

void ObjectLadder::OnLateUpdate() {
    // A thumb that rolls from up to a side raises no release.
    if (!m_held && m_moveDirection != VerticalDirection::None) OnRelease();
    // Cleared after the check, so that `Climb` has to set it again before the next late update for
    // the ride to go on.
    m_held = false;
    Drive(static_cast<int>(m_moveDirection));
}

void ObjectLadder::OnLadderTriggerEnter(Collider& other) {
    if (!TakeRider(other)) return;
    log::Info("check ladder enter");
    GameController::ActiveVerticalMove(true);
}

void ObjectLadder::OnLadderTriggerExit(Collider& other) {
    if (!DropRider(other)) return;
    log::Info("check ladder exit");
    // Reset here because `OnRelease` does nothing once the rider is gone.
    m_moveDirection = VerticalDirection::None;
    // The hero has been let go by now, so the seat returns without it.
    MoveTo(0);
    GameController::ActiveVerticalMove(false);
}

void ObjectLadder::Climb(VerticalDirection direction) {
    if (!m_player) return;
    // Every release lets the hero go, and the seat must not set off without it.
    Board(*m_player, *m_car);
    m_player->LockMove();
    m_moveDirection = direction;
    m_held = true;
}

void ObjectLadder::OnRelease() {
    if (!m_player) return;
    Alight(*m_player, *m_car);
    m_moveDirection = VerticalDirection::None;
}

}  // namespace stone
