#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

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

/// What renderers cover with opaque pixels, in the order in which they are drawn, each with the number of the renderer
/// that covers it: what a renderer draws leaves out what those after it cover.
class CoverOrder {
public:
    void Clear();
    /// What the renderer numbered `owner` covers; numbers must not go down. An empty cover is left out.
    void Add(int owner, const Rect& cover);
    /// What the renderers after `owner` cover; numbers asked for must not go down either, until the next `Clear`.
    std::span<const Rect> After(int owner);
    std::span<const Rect> All() const { return m_covers; }

private:
    std::vector<Rect> m_covers;
    std::vector<int> m_owners;
    std::size_t m_first = 0;  ///< Of those that `After` gave last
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

    /// Starts an empty frame that shows `view` on a screen of that many pixels from top to bottom.
    void Begin(const Rect& view, float screenHeight, Color background);
    /// Puts each batch's triangles together in `Frame().indices`, as they stand.
    const DrawFrame& Finish();
    /// The frame as it was last finished; its corners and batches are always up to date.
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
    /// The part of `area` that `DrawStretched` covers with opaque pixels of the sprite, if it knows one.
    static std::optional<Rect> StretchedOpaque(const Sprite& sprite, const Rect& area, float borderScale);
    /// The sprite repeated over `area`; `tileScale` is placement units to an art pixel.
    void DrawTiled(const Sprite& sprite, const Rect& area, float tileScale, const Affine& placement,
                   const Paint& paint);
    /// Parts of the scene that what is drawn later covers with opaque pixels. Upright sprites drawn from now on leave
    /// out what of them lies under one; a large quad is cut round one that lies within it. The rectangles must outlive
    /// their use.
    void CoverLater(std::span<const Rect> covers) { m_covers = covers; }
    std::span<const Rect> LaterCovers() const { return m_covers; }
    /// Triangles; a null texture draws plain colour.
    void DrawMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                  const Affine& placement, const Paint& paint);

private:
    /// What can be seen: the view within the clip.
    Rect Window() const { return state.clip ? View().Intersection(*state.clip) : View(); }
    /// Draws `part` of the sprite, given as fractions of its box, over `area`.
    void DrawPart(const Sprite& sprite, const Rect& part, const Rect& area, const Affine& placement,
                  const Paint& paint);
    using Quad = std::array<DrawFrame::Corner, 4>;
    static Quad QuadOf(const Sprite& sprite, const Rect& part, const Rect& area, const Affine& placement,
                       const DrawFrame::Corner& colored);
    /// Adds what of it will show to a batch.
    void AddQuad(const Quad& quad, const Texture* texture, bool opaque, const Paint& paint);
    /// Its sides are upright and level in the scene as in the picture.
    static bool IsUpright(const Quad& quad);
    /// Adds the part of the upright `whole` within `kept`, less what the covers from `firstCover` on hide.
    void AddUncovered(const Quad& whole, Rect kept, std::size_t firstCover, const Texture* texture, bool opaque,
                      const Paint& paint);
    /// The part of an upright quad within `kept`, which lies within it.
    static Quad Cropped(const Quad& whole, const Rect& kept);
    /// Adds it to a batch unless it is out of sight.
    void AddSeen(const Quad& quad, const Texture* texture, bool opaque, const Paint& paint);
    bool IsLarge(Vec2 size) const;
    DrawFrame::Corner Colored(Color vertexColor, const Paint& paint) const;
    /// The latest batch of that texture and blending that what covers `bounds` may join without changing the picture:
    /// nothing drawn since then touches it.
    std::optional<std::size_t> Joinable(const Texture* texture, bool opaque, const Rect& bounds) const;
    /// Makes the batch that takes what follows, a joinable one if there is any.
    void BatchFor(const Texture* texture, bool opaque, const Paint& paint, const Rect& bounds);
    /// Adds a convex polygon to the batch, cut to the clip if `cut`.
    void AddPolygon(std::span<const DrawFrame::Corner> corners, bool cut);
    void AddFan(std::span<const DrawFrame::Corner> corners);
    void AddIndex(std::uint32_t index) { m_batchIndices[m_batch].push_back(index); }

    DrawFrame m_frame;
    /// Of each batch until the frame is finished. The lists outlive the frame, so that their room is kept.
    std::vector<std::vector<std::uint32_t>> m_batchIndices;
    std::vector<Rect> m_batchBounds;  ///< What each batch covers, in scene coordinates
    std::size_t m_batch = 0;          ///< The one that is being added to
    std::vector<Vec2> m_positions;    ///< Of a mesh's vertices, placed
    std::span<const Rect> m_covers;
    float m_pixelDensity = 1;
};

}  // namespace stone
