#pragma once

#include <optional>
#include <span>

#include "engine/base/color.h"
#include "engine/base/math.h"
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

    /// What the camera sees, in scene coordinates.
    const Rect& View() const { return m_view; }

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
    Rect m_view;
};

}  // namespace stone
