#pragma once

#include <string>
#include <vector>

namespace stone {

struct DecoInfo {
    std::string sprite_name;
    int price = 0;  ///< At 0 or less only a video unlocks it.
};

/// What the decorations of each place in the hero's room cost. One that is not listed is free.
struct ThemeInfo {
    std::vector<DecoInfo> wall;
    std::vector<DecoInfo> bed;
    std::vector<DecoInfo> curtains;
    std::vector<DecoInfo> deco_right;
    std::vector<DecoInfo> deco_left;
    std::vector<DecoInfo> deco;
    std::vector<DecoInfo> paint;
};

}  // namespace stone
