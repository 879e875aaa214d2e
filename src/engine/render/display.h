#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/current.h"
#include "engine/base/math.h"

namespace stone {

class RunReader;
class Texture;

/// One frame as triangles, back to front.
struct DrawFrame {
    /// A pixel gets `texel * tint + texel.a * fill.rgb`, after the texel was greyed by `fill.a`. Colours are
    /// premultiplied, so a tint without alpha adds light. No look therefore needs a draw call of its own.
    struct Corner {
        Vec2 position;  ///< Scene coordinates
        Vec2 uv;        ///< From the top left
        std::array<std::uint8_t, 4> tint;
        std::array<std::uint8_t, 4> fill;
    };

    /// One draw call.
    struct Batch {
        const Texture* texture = nullptr;  ///< Null stands for white.
        int firstIndex = 0;
        int indexCount = 0;
        bool opaque = false;  ///< Needs no blending.
        bool filled = false;  ///< Some corner's `fill` is not zero.
        bool tinted = false;  ///< Some corner's `tint` is not opaque white, so texels are not drawn as they are.
    };

    Rect view;
    Color background;
    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

/// Where frames are shown. It is optional: without one, frames are still built and their draw calls counted.
class Display : public Current<Display> {
public:
    virtual ~Display() = default;

    /// The texture is only a key here, and may be gone by the time it is unloaded. False for damaged pixels.
    virtual bool Load(const Texture* texture, RunReader pixels) = 0;
    virtual void Unload(const Texture* texture) = 0;
    /// All its textures are loaded.
    virtual void Show(const DrawFrame& frame) = 0;
};

}  // namespace stone
