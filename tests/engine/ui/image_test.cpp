#include "engine/render/stage.h"
#include "interface_test.h"

namespace stone {
namespace {

class Images : public InterfaceTest {
protected:
    struct Ink {
        float area = 0;  ///< Weighed by opacity
        Rect bounds{{kUnlimited, kUnlimited}, {-kUnlimited, -kUnlimited}};
    };

    /// What a frame covers, in canvas units.
    Ink Draw() const {
        Stage::Get().Draw();
        const DrawFrame& frame = Stage::Get().Frame();
        Ink ink;
        for (std::size_t i = 0; i < frame.indices.size(); i += 3) {
            Vec2 points[3];
            for (std::size_t k = 0; k < 3; ++k) {
                points[k] = m_canvas->ToLocal(frame.corners[frame.indices[i + k]].position);
                ink.bounds = ink.bounds.Including(points[k]);
            }
            const float opacity = frame.corners[frame.indices[i]].tint[3] / 255.0f;
            ink.area += opacity * std::abs(Cross(points[1] - points[0], points[2] - points[0])) / 2;
        }
        return ink;
    }
};

TEST_F(Images, CoverWhatTheirFillGroupAndClipLeave) {
    const struct {
        std::string yaml;
        float area;
        Rect bounds;
    } cases[] = {
        {"Image: {fill: left, fillAmount: 0.25}", 5000, {{50, -50}, {100, 50}}},
        {"Image: {sprite: kit/fill-gold, fillAmount: 0.5}", 10000, {{-100, -50}, {0, 50}}},
        {"Image: {fill: clockwise, fillAmount: 0.25}", 5000, {{0, 0}, {100, 50}}},
        {"Image: {fill: counter-clockwise, fillAmount: 0.875}", 17500, {{-100, -50}, {100, 50}}},
        {"Image: {sprite: kit/rounded, shape: fitted}", 10000, {{-50, -50}, {50, 50}}},
        {"Image: {}, CanvasGroup: {alpha: 0.2}", 4000, {{-100, -50}, {100, 50}}},
        {"children: {big: {RectTransform: {at: [500, 0], size: 900}, Image: {}}}", 5000, {{50, -50}, {100, 50}}},
    };
    for (const auto& [yaml, area, bounds] : cases) {
        SCOPED_TRACE(yaml);
        Object& image = Show("{RectTransform: {size: [200, 100], clips: true}, " + yaml + "}");
        const Ink ink = Draw();
        EXPECT_NEAR(ink.area, area, 5);
        EXPECT_TRUE(IsNear(ink.bounds.min, bounds.min, 0.1f));
        EXPECT_TRUE(IsNear(ink.bounds.max, bounds.max, 0.1f));
        DestroyNow(image);
    }
}

TEST_F(Images, APressedButtonIsDrawnLowerButStaysWhereTheGamePutIt) {
    const Object& button = Show("{RectTransform: {size: 200}, Image: {}, Button: {}}");
    Down({0, 0});
    RunFor(0.1f);
    EXPECT_LT(Draw().bounds.max.y, 95);
    EXPECT_EQ(button.LocalPosition(), Vec2{});
    EXPECT_EQ(button.LocalScale(), Vec2(1, 1));
}

}  // namespace
}  // namespace stone
