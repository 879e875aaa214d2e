#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"

namespace stone {

struct Clip {
    enum class Property { X, Y, Turn, ScaleX, ScaleY, Alpha, Red, Green, Blue, Active };

    struct Timeline {
        std::size_t path = 0;  ///< Into `ClipSet::paths`.
        Property property = Property::X;
        Curve curve;
    };

    std::string name;
    float length = 1;
    bool loops = false;
    std::vector<Timeline> timelines;
    std::vector<Cue> cues;
};

/// Named clips as authored (docs/formats/clips.md).
struct ClipSet {
    static constexpr std::string_view kKind = "clips";
    static std::unique_ptr<ClipSet> Load(const std::string& name, const Data& data);

    std::string name;
    std::vector<std::string> paths;  ///< Of the objects that the clips move; empty for the player's own.
    std::map<std::string, Clip, std::less<>> clips;
};

}  // namespace stone
