#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "playtest/session.h"

namespace stone::playtest {

/// One thing that the pilot does on its way through a level; "docs/playtest.md" describes them.
struct RouteStep {
    enum class Type { Go, Hold, Wait, Clear };

    Type type = Type::Go;
    Vec2 point;
    std::vector<Action> keys;
    float seconds = 0;
    float radius = 0;
    bool once = false;
    std::string origin;  ///< Where the map has it, for messages.
};

/// The route of a level's template, with a `Go` step for each corner of a polyline.
std::vector<RouteStep> LoadRoute(const std::string& templateName);

}  // namespace stone::playtest
