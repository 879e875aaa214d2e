#pragma once

#include "engine/scene/component.h"

namespace stone {

class Image;

// The flight of something picked up to its counter. Destinations are in the coordinates of the icon's parent, so that
// the camera may move meanwhile.

/// Grows the icon to full size where it is, and flies it to `end`: straight, or swinging out to the side of a
/// `direction` of 1 or -1.
Routine FlyToCounter(Ref<Object> icon, Vec2 end, int direction = 0);

/// Fades the icon out while it takes that scale.
Routine Dissolve(Ref<Image> icon, float scale);

}  // namespace stone
