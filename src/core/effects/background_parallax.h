#pragma once

#include "engine/scene/component.h"

namespace stone {

/// One layer of a level's backdrop, driven by the level camera. Its sprite is five repeats of a picture, so that the
/// layer can step sideways by one repeat unseen, and stay in view.
class BackgroundParallax : public Component {
public:
    static void Describe(Schema<BackgroundParallax>& schema);

    /// A `maxSizeY` that is not above zero leaves the layer at its height.
    void Init(float maxSizeY, Vec2 cameraPosition);
    /// Follows the camera, with at most one sideways step, which shows at the next call.
    void Execute(Vec2 cameraPosition);
    /// Lowers the layer by a quarter of what it lacks of that height.
    void UpdatePos(float maxSizeY);
    /// The height of the layer's sprite in scene units.
    float GetSizeY() const;

private:
    void OnAuthor() override;

    Vec2 SpriteSize() const;

    float m_parallaxEffect = 0;  ///< 0 stays with the level, 1 moves with the camera.
    float m_length = 0;          ///< One sideways step.
    float m_startPosX = 0;
    float m_width = 0;        ///< Half the view.
    float m_lastCameraX = 0;  ///< Where the camera was when the steps last caught up.
};

}  // namespace stone
