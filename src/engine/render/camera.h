#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace stone {

/// An orthographic view centred on its object.
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The running camera that was enabled last, or null.
    static Camera* Main();

    float HalfWidth() const;
    /// Scene coordinates to what is on screen: a unit of it is half the view's height. Follows an active camera rig.
    Affine ViewPlacement() const;
    Vec2 ScreenToScene(Vec2 pixels) const;
    Vec2 SceneToScreen(Vec2 point) const;

    float size = 6.5f;  ///< Half the height of the view.
    Color background = kBlack;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace stone
