/*
 * Places a carriage on a polyline by a fraction of its length and keeps track of the hero riding
 * it. Position changes go through `MoveTo`, which ends in `OnPlaced` so that a subclass can follow
 * the track's heading.
 */
#include "objects/rides/track_carrier.h"

#include "engine/base/measured_path.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/schema.h"
#include "level/hero/player.h"
#include "objects/carrying.h"

namespace stone {

void TrackCarrier::Describe(Schema<TrackCarrier>& schema) {
    schema.Field("path", &TrackCarrier::path);
    schema.Field("m_progress", &TrackCarrier::m_progress);
    schema.Field("m_speed", &TrackCarrier::m_speed).Positive();
    schema.Field("m_line", &TrackCarrier::m_line).Required();
    schema.Field("m_car", &TrackCarrier::m_car).Required();
}

void TrackCarrier::UpdatePath(int index, Vec2 point) {
    // `at` throws on an index outside the path, so a point can be replaced but not added.
    path.at(index) = point;
    UpdateLine();
}

void TrackCarrier::UpdateLine() {
    m_line->points = path;
    MoveTo(m_progress);
}

void TrackCarrier::Drive(int direction) {
    if (!m_player || direction == 0) return;
    // Speed is in track lengths, not units: at 5, a frame of 0.02 s covers a tenth of any track,
    // long or short.
    MoveTo(m_progress + m_speed * static_cast<float>(direction) * Time::Delta());
    // Keeps the hero upright whatever the carriage's rotation.
    m_player->Owner().SetRotation(0);
}

void TrackCarrier::MoveTo(float progress) {
    m_progress = Clamp01(progress);
    // With no track, the clamped progress is still stored for when a path is set.
    if (path.empty()) return;
    const MeasuredPath track(path);
    m_car->SetPosition(track.PointAt(m_progress));
    OnPlaced(track.DirectionAt(m_progress));
}

bool TrackCarrier::TakeRider(const Collider& other) {
    Player* hero = RiderOf(other);
    if (!hero) return false;
    m_player = hero;
    Board(*hero, *m_car);
    return true;
}

bool TrackCarrier::DropRider(const Collider& other) {
    if (!m_player || !RiderOf(other)) return false;
    Alight(*m_player, *m_car);
    m_player = nullptr;
    return true;
}

}  // namespace stone
