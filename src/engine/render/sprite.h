#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data.h"
#include "engine/base/math.h"

namespace stone {

class Texture;

/// Art is drawn at this many pixels to a level unit, and one pixel to a canvas unit.
inline constexpr float kPixelsPerUnit = 100;

/// A picture in an atlas, named "sheet/id". Lengths are art pixels with y up, whatever density it was rasterised at.
struct Sprite {
    struct Borders {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    static constexpr std::string_view kKind = "sprites";
    static std::unique_ptr<Sprite> Load(const std::string& name, const Data& data);

    Vec2 Size() const { return box.Size(); }

    std::string name;
    const Texture* texture = nullptr;
    Rect uv;               ///< `uv.min` belongs to `box.min` and `uv.max` to `box.max`.
    Rect box;              ///< Around the pivot.
    Vec2 place;            ///< Where the pivot lies on its sheet.
    Borders slice;         ///< The parts that do not stretch; all zero when it is not nine-sliced.
    bool opaque = false;   ///< No pixel of it lets anything through.
    float solidShare = 0;  ///< How much of its height is opaque from the bottom up, as under a skyline.
    /// Of a nine-sliced sprite: how far in from each side it lets nothing through, at most its borders.
    std::optional<Borders> opaqueInside;
    /// Strips that hold all that a wide picture shows, as fractions of its box; empty when it is drawn whole.
    std::vector<Rect> ink;
};

/// The sprite of that name; logs an error and gives null when there is none.
const Sprite* FindSprite(std::string_view name);

}  // namespace stone
