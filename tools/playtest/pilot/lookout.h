#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/base/ref.h"
#include "playtest/pilot/outlook.h"

namespace stone {
class Collider;
}

namespace stone::playtest {

/// Watches what moves in a level and guesses what it does next, as a player does: a thing that has been in this very
/// state before will do the same again, and any other keeps its course.
class Lookout {
public:
    /// Call it every frame.
    void Watch(Vec2 hero);
    Outlook Look(Vec2 hero) const;

private:
    struct Sighting {
        Ref<Collider> collider;
        std::deque<Vec2> centers;  ///< One a frame, the newest last.
        long lastSeen = 0;
    };

    static std::vector<Vec2> Forecast(const Sighting& sighting);

    std::map<const Collider*, Sighting> m_sightings;
    std::vector<Ref<Collider>> m_inView;
    long m_frame = 0;
};

}  // namespace stone::playtest
