/*
 * Puts each world's backdrop behind a level camera and checks at three zooms that its layers,
 * taken together, reach the top and the bottom of the view.
 */
#include "core/effects/background_parallax.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "level/game_controller.h"
#include "support/engine_test.h"

namespace stone {
namespace {

using LevelBackdropTest = EngineTest;

TEST_F(LevelBackdropTest, EachWorldFillsTheViewFromTopToBottomAtEveryZoom) {
    for (const std::string world : {"meadow", "caves", "forge"}) {
        // A fresh start for each world keeps the layers of the one before out of the measurement.
        Relaunch();
        auto& camera = Spawn("level-camera", {40, 70}).Require<Camera>();
        Frame();
        Spawn("world-" + world);
        for (const float zoom : {1.0f, 0.7f, 1.7f}) {
            GameController::zoomCameraEvent.Raise(zoom, 0);
            Frame();
            // Starting from the far ends makes both checks fail if no layer is found under the
            // camera.
            float top = -kUnlimited;
            float bottom = kUnlimited;
            for (const BackgroundParallax* layer : camera.Owner().GetAllInChildren<BackgroundParallax>()) {
                const Rect bounds = layer->Get<SpriteRenderer>()->Bounds();
                top = std::max(top, bounds.max.y - camera.Position().y);
                bottom = std::min(bottom, bounds.min.y - camera.Position().y);
            }
            // The size is half the view's height, so the view reaches that far up and down from
            // the camera.
            EXPECT_GE(top, camera.size) << world << zoom;
            EXPECT_LE(bottom, -camera.size) << world << zoom;
        }
    }
}

}  // namespace
}  // namespace stone
