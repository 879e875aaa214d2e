#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stone {

/// A waypoint, with the times of the leg from it to the next one, in either direction.
struct MovePath {
    static void Describe(Schema<MovePath>& schema);

    Vec2 position;  ///< Level coordinates
    float moveTime = 1;
    float idleTime = 0;  ///< Before the leg
};

/// A platform that tours its waypoints, round and round or there and back, and carries the hero.
class ObjectIsland : public Component {
public:
    static void Describe(Schema<ObjectIsland>& schema);

    std::vector<Vec2> GetPaths() const;
    void UpdatePath(int index, Vec2 position) { paths.at(index).position = position; }

    std::vector<MovePath> paths;
    bool isLoop = false;

private:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void StartPath();
    void StartClosedPath();
    /// Goes to the waypoint `m_pathIndex` with the times of `leg`.
    void Travel(const MovePath& leg, void (ObjectIsland::*next)());

    std::size_t m_pathIndex = 0;
    bool m_forward = true;
};

}  // namespace stone
