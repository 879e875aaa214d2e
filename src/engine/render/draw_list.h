#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"

namespace stone {

/// How a picture is coloured.
struct Paint {
    Color color;     ///< Multiplies the picture.
    float fill = 0;  ///< How far `fillColor` covers its shape, 0 to 1.
    Color fillColor{};
    bool grey = false;
    bool additive = false;
    /// For a large mesh of `opaque` sprites: draws it without blending, which may cost a draw call.
    bool opaque = false;
};

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// The two triangles of four vertices that go round a quad.
inline constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

/// Collects what renderers draw, back to front. A placement maps the given coordinates to the scene.
class DrawList {
public:
    /// What holds for everything drawn until it is changed; a canvas sets it for its groups and clipped lists.
    struct State {
        float opacity = 1;
        bool grey = false;
        std::optional<Rect> clip;  ///< Scene coordinates
    };

    State state;

    /// Starts an empty frame that shows `view` on a screen of that many pixels from top to bottom.
    void Begin(const Rect& view, float screenHeight, Color background);
    const DrawFrame& Frame() const { return m_frame; }

    /// What the camera sees, in scene coordinates.
    const Rect& View() const { return m_frame.view; }
    /// Screen pixels to a scene unit.
    float PixelDensity() const { return m_pixelDensity; }

    /// The sprite at its own size: one unit of the placement is one art pixel.
    void Draw(const Sprite& sprite, const Affine& placement, const Paint& paint);
    /// The sprite over `area`, nine-sliced if it has borders; `borderScale` is placement units to an art pixel.
    void DrawStretched(const Sprite& sprite, const Rect& area, float borderScale, const Affine& placement,
                       const Paint& paint);
    /// The sprite repeated over `area`; `tileScale` is placement units to an art pixel.
    void DrawTiled(const Sprite& sprite, const Rect& area, float tileScale, const Affine& placement,
                   const Paint& paint);
    /// Triangles; a null texture draws plain colour.
    void DrawMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                  const Affine& placement, const Paint& paint);

private:
    /// What can be seen: the view within the clip.
    Rect Window() const { return state.clip ? View().Intersection(*state.clip) : View(); }
    /// Draws `part` of the sprite, given as fractions of its box, over `area`.
    void DrawPart(const Sprite& sprite, const Rect& part, const Rect& area, const Affine& placement,
                  const Paint& paint);
    bool IsLarge(Vec2 size) const;
    DrawFrame::Corner Colored(Color vertexColor, const Paint& paint) const;
    /// Makes the last batch one that can take what follows.
    DrawFrame::Batch& BatchFor(const Texture* texture, bool opaque, const Paint& paint);
    /// Adds a convex polygon to the last batch, cut to the clip if `cut`.
    void AddPolygon(std::span<const DrawFrame::Corner> corners, bool cut);

    DrawFrame m_frame;
    float m_pixelDensity = 1;
};

}  // namespace stone
