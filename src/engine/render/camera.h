#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace stone {

class CameraRig;

/// An orthographic view centred on its object.
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The running camera that was enabled last, or null.
    static Camera* Main();

    float HalfWidth() const;
    /// Scene coordinates to what is on screen: a unit of it is half the view's height. Follows an active camera rig.
    Affine ViewPlacement() const;
    /// What is on screen, in scene coordinates.
    Rect View() const;
    /// Pixels count from the bottom left corner.
    Vec2 ScreenToScene(Vec2 pixels) const;
    Vec2 SceneToScreen(Vec2 point) const;

    float size = 6.5f;  ///< Half the height of the view.
    Color background = kBlack;

private:
    struct Framing {
        Vec2 center;
        float size = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    Framing CurrentFraming() const;

    Ref<CameraRig> m_rig;
    bool m_rigged = false;  ///< Outlasts a rig that is destroyed.
    Framing m_lastFraming;
    Framing m_blendStart;
    float m_blendTime = 0;
    float m_blendLeft = 0;
};

}  // namespace stone
