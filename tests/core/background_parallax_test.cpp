/*
 * Drives the parallax layers by hand, calling Init once and Execute for each camera position. One
 * test pins down how a layer catches up after a jump, the other sweeps a long level in search of
 * gaps.
 */
#include "core/effects/background_parallax.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace stone {
namespace {

using BackgroundParallaxTest = EngineTest;

TEST_F(BackgroundParallaxTest, CatchesUpWithACameraThatJumpedOneStepACall) {
    const float halfView = Build("Camera: {}").Require<Camera>().HalfWidth();
    auto& layer = Build(
                      "{SpriteRenderer: {sprite: meadow-backdrop/sky, size: [50, 6]}, "
                      "BackgroundParallax: {m_parallaxEffect: 0.5}}")
                      .Require<BackgroundParallax>();
    layer.Init(14, {});

    const float cameraX = 2 * (halfView + 25);
    // The base moves 10 units a call. At 20 the layer's centre trails the camera by halfView + 5,
    // at 30 by halfView - 5, and there it rests.
    for (const float base : {0, 10, 20, 30, 30}) {
        layer.Execute({cameraX, 9});
        EXPECT_TRUE(IsNear(layer.Position(), {base + cameraX / 2, -2}));
    }
    for (const float base : {30, 20, 10, 10}) {
        layer.Execute({0, 0});
        EXPECT_EQ(layer.Position().x, base);
    }
}

TEST_F(BackgroundParallaxTest, EveryLayerOfEveryWorldSpansTheViewAlongALongLevel) {
    for (const std::string world : {"meadow", "caves", "forge"}) {
        auto& camera = Build("Camera: {}").Require<Camera>();
        const auto layers = Spawn("backdrop-" + world, {}, &camera.Owner()).GetAllInChildren<BackgroundParallax>();
        // Guards against a backdrop without layers, over which the loops would pass unseen.
        ASSERT_GE(layers.size(), 4U);
        for (BackgroundParallax* layer : layers) layer->Init(-1, {});
        for (float x = 0; x < 400; x += 0.7f) {
            camera.Owner().SetPosition({x, 0});
            for (BackgroundParallax* layer : layers) {
                layer->Execute(camera.Position());
                const Rect bounds = layer->Get<SpriteRenderer>()->Bounds();
                // Measured from the camera's centre, so each edge lies at least half a view beyond
                // the screen's.
                ASSERT_GT(std::min(x - bounds.min.x, bounds.max.x - x), 2 * camera.HalfWidth())
                    << layer->Owner().Path();
            }
        }
    }
}

}  // namespace
}  // namespace stone
