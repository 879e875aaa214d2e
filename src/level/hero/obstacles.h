#pragma once

#include "engine/scene/component.h"

// What the hero's gun knows of the level's objects.

namespace stone {

/// Tiles tagged "ground-hidden", which block sight and bullets until the hero is among them.
class HiddenArea : public Component {
public:
    bool active = false;  ///< The hero is inside.
};

/// A door tagged "door-health", which bullets wear down although the hero does not aim at it.
class BreakableDoor : public Component {
public:
    virtual void Broken(int damage) = 0;
};

}  // namespace stone
