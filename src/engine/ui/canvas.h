#pragma once

#include "engine/render/renderer.h"

namespace stone {

/// The root of an interface. It covers the main camera's view, in units of which at least 1920 x 1080 are on screen,
/// and draws every renderer below it in tree order. Its own `order` sorts it among the scene's renderers and the other
/// canvases. Its object needs a `RectTransform`, which it sizes.
class Canvas : public Renderer {
public:
    static constexpr Vec2 kReferenceSize{1920, 1080};

    static void Describe(Schema<Canvas>& schema);

    Canvas() { order = 100; }

    /// The screen in canvas units.
    static Vec2 Size();
    static float UnitsPerPixel();

    /// By where the canvas stands, which is where the camera stood when the last frame was drawn.
    Vec2 ScreenToScene(Vec2 pixels) const;
    Vec2 SceneToScreen(Vec2 point) const;

    /// Moves the canvas in front of the camera and lays it out. Done every frame, after the late hooks.
    void Arrange();

    void Draw(DrawList& list) override;
    Rect Bounds() const override;
    Rect Cover(const Rect& view) const override;
    bool DrawsDescendants() const override { return true; }

private:
    void OnAuthor() override;
    void OnBuilt() override { Arrange(); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace stone
