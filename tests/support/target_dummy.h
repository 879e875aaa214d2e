#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/base/math.h"

namespace stone {

/// An entry for a `LevelTest`'s objects: a bare `ObjectBase` with 1000 hit points, centred at `center`.
inline std::string TargetDummy(const std::string& name, Vec2 center) {
    return fmt::format(
        "{}: {{position: [{}, {}], tag: monster, layer: target, BoxCollider: {{size: 1, trigger: true}}, "
        "ObjectBase: {{health: 1000}}}}\n",
        name, center.x, center.y);
}

}  // namespace stone
