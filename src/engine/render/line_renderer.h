#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace stone {

/// Draws a band along a polyline: plain colour, or a sprite repeated along it.
class LineRenderer : public Renderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    void Draw(DrawList& list) override;
    Rect Bounds() const override;

    std::vector<Vec2> points;
    bool sceneSpace = false;  ///< The points are scene coordinates, not the object's.
    bool loop = false;
    float width = 0.1f;
    const Sprite* sprite = nullptr;  ///< Lies along x; its height is scaled to the width.
    bool additive = false;

private:
    Affine PointPlacement() const;
};

}  // namespace stone
