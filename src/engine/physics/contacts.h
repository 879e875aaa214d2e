#pragma once

#include <array>
#include <map>
#include <span>
#include <utility>

#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics.h"
#include "engine/physics/presence.h"

namespace stone {

/// Remembers which colliders touch, and turns the differences from step to step into enter, stay and exit hooks.
class Contacts {
public:
    /// Reports a solid contact of this step. The normal points from `a` to `b`.
    void AddSolid(Presence& a, Presence& b, Vec2 point, Vec2 normal);
    /// Finds the trigger overlaps of what has changed; those among the rest still hold.
    void FindOverlaps(std::span<Presence* const> changed, const ColliderIndex& index, const LayerMatrix& matrix);
    /// Delivers the exits, then the rest from the oldest colliders on, and the hits of swept triggers by distance.
    void Deliver();
    /// Delivers the exits of a collider that is being destroyed, while the other sides can still look at it.
    void EndAllOf(const Collider& collider);

private:
    using Key = std::pair<std::uint32_t, std::uint32_t>;

    struct Side {
        Ref<Presence> presence;
        Ref<Collider> collider;
        bool entered = false;
    };

    struct Pair {
        std::array<Side, 2> sides;
        Vec2 point;
        Vec2 normal;      ///< From the first side to the second.
        float sweep = 0;  ///< How far a swept trigger had come when it hit.
        bool solid = false;
        bool touching = false;  ///< In this step.
        bool resting = false;   ///< An overlap that holds until one of the two changes.
    };

    Pair& Touch(Presence& a, Presence& b);
    void FindOverlapsOf(Presence& presence, const ColliderIndex& index, LayerBits layers);
    static void Tell(const Pair& pair, int side, Physics::Phase phase);
    void Continue(Key key);
    void End(Key key, const Collider* dying = nullptr);

    std::map<Key, Pair> m_pairs;
};

}  // namespace stone
