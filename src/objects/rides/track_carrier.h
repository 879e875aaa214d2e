#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stone {

class LineRenderer;
class Player;

/// Moves a carriage along a polyline, with the hero as its child.
class TrackCarrier : public Component {
public:
    static void Describe(Schema<TrackCarrier>& schema);

    void UpdatePath(int index, Vec2 point);
    void UpdateLine();

    std::vector<Vec2> path;  ///< Level coordinates

protected:
    void OnAuthor() override { UpdateLine(); }
    /// Moves the rider on for one frame: towards the end at 1, towards the start at -1.
    void Drive(int direction);
    void MoveTo(float progress);
    /// False for anything but the hero's body.
    bool TakeRider(const Collider& other);
    bool DropRider(const Collider& other);

    float m_progress = 0;  ///< A fraction of the track's length
    float m_speed = 5;     ///< Progress a second
    Ref<LineRenderer> m_line;
    Ref<Object> m_car;
    Ref<Player> m_player;

private:
    /// The carriage has been put where the track runs that way.
    virtual void OnPlaced(Vec2 /*heading*/) {}
};

}  // namespace stone
