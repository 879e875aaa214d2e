#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"

namespace stone {

/// Draws frames with what OpenGL 2.1 and OpenGL ES 2 have in common. Lives within the life of the current context.
class GlPainter {
public:
    /// Throws a `std::runtime_error` when the driver lacks something.
    GlPainter();
    ~GlPainter();

    bool Load(const Texture* texture, RunReader pixels);
    void Unload(const Texture* texture);
    void Paint(const DrawFrame& frame, int width, int height);
    /// Lets the driver start on what was painted without waiting for it.
    void Flush();
    /// Gives what freed textures held back to the system, once the textures that a frame needs are loaded.
    void ReturnFreedMemory();
    /// What was painted since the last swap.
    Bitmap Read(int width, int height) const;

private:
    struct Api;

    struct Stored {
        unsigned name = 0;
        int width = 0;
        int height = 0;
    };

    unsigned Link(const char* fragmentShader) const;
    void DeleteFreed();
    void LetGoOfFreed();

    std::unique_ptr<const Api> m_gl;
    unsigned m_untintedProgram = 0;
    unsigned m_plainProgram = 0;
    unsigned m_fillingProgram = 0;
    unsigned m_colourProgram = 0;  ///< For plain colour, which samples no texture
    std::unordered_map<const Texture*, Stored> m_textures;
    /// Textures freed since the last frame was shown: one that is loaded in their place and has the same shape takes
    /// over the storage of one of them, which is already in memory, and the rest are deleted before anything else is.
    std::vector<Stored> m_freed;
    const Texture m_filteredWhite{"", {}, {3, 3}};  ///< For making the driver's shaders before they are needed
    const Texture m_nearestWhite{"", {}, {3, 3}, {.nearest = true}};
    bool m_released = false;  ///< Textures were freed since memory was last given back.
};

}  // namespace stone
