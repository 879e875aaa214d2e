#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace stone {

/// Draws a sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    /// How the sprite covers a size that is not its own: stretched, nine-sliced or repeated.
    enum class Mode { Simple, Sliced, Tiled };

    static void Describe(Schema<SpriteRenderer>& schema);

    /// Local units; the sprite's own until one is set. The pivot keeps its relative place in the picture.
    Vec2 Size() const;
    void SetSize(Vec2 size) { m_size = size; }
    void SetWidth(float width) { m_size = Vec2{width, Size().y}; }
    void SetHeight(float height) { m_size = Vec2{Size().x, height}; }

    void Draw(DrawList& list) override;
    /// Exact.
    Rect Bounds() const override;

    const Sprite* sprite = nullptr;
    Mode mode = Mode::Simple;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    float fill = 0;  ///< How far `fillColor` covers the shape, 0 to 1.
    Color fillColor;

private:
    /// Local units to an art pixel.
    Vec2 Stretch() const;
    Rect Area() const;
    Affine FlippedPlacement() const;

    std::optional<Vec2> m_size;
};

std::vector<std::pair<std::string_view, SpriteRenderer::Mode>> NamesOf(SpriteRenderer::Mode);

}  // namespace stone
