#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace stone {

/// The floor of a test room: `width` long, centred at x = `centre`, its top at y = 0.
struct RoomFloor {
    float width = 40;
    float centre = 10;
};

/// A template entry, to stand under `templates:`: the level `name` of `world`, with a floor, the hero on it at x = 0,
/// and `children`, YAML entries of its other objects, one a line.
inline std::string Room(std::string_view name, std::string_view world, RoomFloor floor, std::string_view children) {
    std::string room = fmt::format(R"(  {}:
    extends: {}
    children:
      floor: {{tag: ground, layer: ground, BoxCollider: {{size: [{}, 4], offset: [{}, -2]}}}}
      hero: {{extends: hero}}
)",
                                   name, world, floor.width, floor.centre);
    for (std::size_t start = 0; start < children.size();) {
        const std::size_t end = std::min(children.find('\n', start), children.size());
        if (end > start) room.append("      ").append(children.substr(start, end - start)).append("\n");
        start = end + 1;
    }
    return room;
}

}  // namespace stone
