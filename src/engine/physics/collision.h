#pragma once

#include "engine/physics/collider.h"

namespace stone {

/// A solid contact, as one of its two sides sees it. Valid during the hook that receives it.
struct Collision {
    Collider& other;
    Collider& own;
    Vec2 point;
    Vec2 normal;  ///< Points away from `other`: up for something that stands on it.
};

}  // namespace stone
