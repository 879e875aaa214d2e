#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace stone {

class Solid;

/// One stay of a collider in the scene, from being switched on to being switched off.
struct Presence : Trackable {
    /// One piece of the collider in the tree of its layer.
    struct Proxy {
        const Convex& Piece() const { return presence->collider->Pieces()[index]; }

        Presence* presence = nullptr;
        std::size_t index = 0;
        int node = 0;
    };

    Ref<Collider> collider;
    std::uint32_t id = 0;  ///< Counts up, and so gives contacts and queries their order.
    std::size_t slot = 0;  ///< Among the members of its layer.
    bool hiddenFromCasts = false;

    // The collider as last seen.
    std::uint32_t stamp = 0;
    std::uint32_t revision = 0;
    Layer layer;
    bool live = false;  ///< False while its body is not simulated.
    Ref<RigidBody> body;
    std::vector<const Object*> lineage;  ///< Its object and the ancestors, to tell cheaply when `body` may differ.
    std::vector<Proxy> proxies;

    bool changed = true;             ///< Since the last search for contacts.
    std::optional<Vec2> sweepStart;  ///< Where that search found it.
    std::shared_ptr<Solid> solid;
};

}  // namespace stone
