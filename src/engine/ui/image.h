#pragma once

#include "engine/render/renderer.h"

namespace stone {

struct Paint;
struct Sprite;

/// A picture over its object's `RectTransform`, nine-sliced if the sprite has borders; plain colour without a sprite.
/// On an object without a rectangle it has the sprite's own size and pivot.
class Image : public Renderer {
public:
    enum class Shape {
        Stretched,
        Fitted,  ///< As large as fits with the sprite's proportions.
        Tiled,
        Hole,  ///< Colour over the whole screen, but for the ellipse within the rectangle.
    };
    /// The way in which it grows with `fillAmount`. Turns start at the top. A sliced bar keeps both its ends.
    enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

    static void Describe(Schema<Image>& schema);

    /// Gives the rectangle the sprite's size.
    void SetNativeSize();
    void SetSpriteAtNativeSize(const Sprite* picture);

    /// In the object's own coordinates.
    Rect Area() const;
    bool Covers(Vec2 localPoint) const;

    void Draw(DrawList& list) override;
    Rect Bounds() const override;
    Rect Cover(const Rect& view) const override;

    const Sprite* sprite = nullptr;
    Shape shape = Shape::Stretched;
    Fill fill = Fill::Right;
    float fillAmount = 1;  ///< Drawn as if held to [0, 1].
    float detail = 1;      ///< The scale of sliced borders and of tiles.
    bool grey = false;
    bool additive = false;
    bool blocks = false;  ///< Catches touches, even while it is transparent.

private:
    void OnAuthor() override;
    /// The part of its `area` that a straight fill leaves drawn.
    Rect FilledArea(const Rect& area) const;
    Rect HoleCover(const Rect& view) const;
    void DrawTurn(DrawList& list, const Rect& area, const Paint& paint) const;
    void DrawHole(DrawList& list, const Rect& area, const Paint& paint) const;
};

namespace tween {

/// Has the image as its target, like its fades.
Tween Fill(Image& image, float amount, float duration);

}  // namespace tween
}  // namespace stone
