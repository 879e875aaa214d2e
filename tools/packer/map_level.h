#pragma once

#include <string>
#include <vector>

#include "packer/map_file.h"

namespace stone::packer {

struct PackedLevel {
    std::string name;
    Data tree;   ///< The template
    Data route;  ///< A list, with a map for each object of the route layer: its properties, `type` and `points`.
};

/// The level of a map; or three, when it has layers for difficulties. See docs/formats/levels.md.
/// The templates that it names must be among the assets. `worlds` is the content of "levels/worlds.yaml".
std::vector<PackedLevel> MakeLevels(const MapFile& map, std::string_view name, const Data& worlds);

/// Makes each map under "levels" a template and a route. Runs after the authored templates have been added.
void PackMaps(Build& build);

}  // namespace stone::packer
