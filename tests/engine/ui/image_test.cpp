/*
 * Checks which triangles UI images leave in a drawn frame and which rectangle they report as fully
 * covered. Scenes come from short YAML texts shown on the fixture's canvas. Draw() then renders
 * one frame and sums up its triangles as an opacity-weighted area and a bounding box, both in
 * canvas units. The tests of Cover() ask the image itself, so they need no triangles, but they
 * draw first and take the view from that frame. The canvas measures 1920 x 1080 units here, with
 * its origin in the middle and y pointing up.
 */
#include "engine/ui/image.h"

#include "engine/render/stage.h"
#include "engine/ui/rect_transform.h"
#include "interface_test.h"

namespace stone {
namespace {

class Images : public InterfaceTest {
protected:
    struct Ink {
        float area = 0;  ///< Weighed by opacity
        // Starts inside out, so the first point included sets both corners. A frame without
        // triangles leaves it inverted and the area at 0.
        Rect bounds{{kUnlimited, kUnlimited}, {-kUnlimited, -kUnlimited}};
    };

    /// What a frame covers, in canvas units.
    Ink Draw() const {
        Stage::Get().Draw();
        const DrawFrame& frame = Stage::Get().Frame();
        Ink ink;
        // Three indices make one triangle. Triangles that overlap are counted once each, so a
        // hidden surface still adds to the area unless the renderer cut it away.
        for (std::size_t i = 0; i < frame.indices.size(); i += 3) {
            Vec2 points[3];
            for (std::size_t k = 0; k < 3; ++k) {
                points[k] = m_canvas->ToLocal(frame.corners[frame.indices[i + k]].position);
                ink.bounds = ink.bounds.Including(points[k]);
            }
            // The first corner's alpha stands for the whole triangle, which holds as long as a
            // triangle has one opacity throughout.
            const float opacity = frame.corners[frame.indices[i]].tint[3] / 255.0f;
            ink.area += opacity * std::abs(Cross(points[1] - points[0], points[2] - points[0])) / 2;
        }
        return ink;
    }
};

// The rectangle of 200 x 100 has an area of 20000 when full. A left fill of 0.25 keeps the quarter
// at the right end, x from 50 to 100, which is 5000. A clockwise fill starts at the top, so its
// first quarter is the upper right one. The child of size 900 at x = 500 begins at x = 50, and
// clipping leaves 50 x 100 of it.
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
        // The image must go before the next case, or its triangles would be added to that case's
        // area.
        DestroyNow(image);
    }
}

// Only an upright, fully opaque panel cuts a hole into the shade drawn before it: the first case
// gives (2073600 - 80000) * 128 / 255 + 80000, about 1080709. A panel drawn first, a half
// transparent one and one turned by 10 degrees leave the shade whole, so both areas are added up.
TEST_F(Images, WhatAnOpaqueImageHidesIsLeftOutOfWhatIsDrawnBeforeIt) {
    const Vec2 canvas = Canvas::Size();
    const float screen = canvas.x * canvas.y;
    const float half = 128 / 255.0f;
    const float panel = 400 * 200;
    const std::string shade = "shade: {RectTransform: {anchor: stretch}, Image: {color: '#00000080'}}";
    const std::string opaque = "panel: {RectTransform: {size: [400, 200]}, Image: {}}";
    const struct {
        std::string children;
        float area;
    } cases[] = {
        {shade + ", " + opaque, (screen - panel) * half + panel},
        {opaque + ", " + shade, panel + screen * half},
        {shade + ", group: {CanvasGroup: {alpha: 0.5}, children: {" + opaque + "}}", (screen + panel) * half},
        {shade + ", panel: {RectTransform: {size: [400, 200]}, Image: {}, rotation: 10}", screen * half + panel},
        {shade + ", panel: {RectTransform: {size: [400, 200]}, Image: {color: '#ffffff80'}}", (screen + panel) * half},
    };
    for (const auto& [children, area] : cases) {
        SCOPED_TRACE(children);
        Object& popup = Show("{RectTransform: {anchor: stretch}, children: {" + children + "}}");
        EXPECT_NEAR(Draw().area, area, 0.5f);
        DestroyNow(popup);
    }

    // What the world draws behind the canvas is left out under its largest cover.
    Object& world = Build("{SpriteRenderer: {sprite: kit/white, size: 0.5}}", m_camera);
    EXPECT_GT(Draw().area, 0);
    Show("{RectTransform: {size: [400, 200]}, Image: {}}");
    // The panel's own 80000 units are all that remains, so the sprite in the world adds nothing
    // once it is covered.
    EXPECT_NEAR(Draw().area, panel, 1);
    DestroyNow(world);
}

TEST_F(Images, ASlicedSpriteCoversTheRectangleInWhichItIsOpaque) {
    // Works on a copy, so the changes to its box, slices and opaque part do not reach the shared
    // sprite.
    Sprite sprite = *FindSprite("kit/white");
    sprite.box = {{0, 0}, {100, 100}};
    sprite.slice = {40, 40, 40, 40};
    sprite.opaqueInside.reset();
    auto& image = Show("{RectTransform: {size: [400, 200]}, Image: {}}").Require<Image>();
    image.sprite = &sprite;
    Draw();
    const Rect view = Stage::Get().Frame().view;
    EXPECT_EQ(image.Cover(view).Size().x, 0) << "nothing is known of its middle";

    // The insets run left, top, right, bottom and are not stretched with the image: on a rectangle
    // from (-200, -100) to (200, 100) they leave (-190, -80) to (160, 100).
    sprite.opaqueInside = Sprite::Borders{10, 0, 40, 20};
    const Rect cover = image.Cover(view);
    EXPECT_TRUE(IsNear(m_canvas->ToLocal(cover.min), {-190, -80}, 0.01f));
    EXPECT_TRUE(IsNear(m_canvas->ToLocal(cover.max), {160, 100}, 0.01f));
}

// The hole spans x from -860 to -660. The strip to its right is by far the largest of the four,
// and its cover starts 2 units off the hole's edge, at -658.
TEST_F(Images, AHoleCoversTheWidestSideRoundItOrAllWhenItIsClosed) {
    auto& image =
        Show("{RectTransform: {at: [-760, 0], size: 200}, Image: {shape: hole, color: '#102030'}}").Require<Image>();
    Draw();
    const Rect view = Stage::Get().Frame().view;
    const Rect cover = image.Cover(view);
    EXPECT_TRUE(IsNear(m_canvas->ToLocal(cover.min), {-658, -540}, 0.01f));
    EXPECT_TRUE(IsNear(m_canvas->ToLocal(cover.max), {960, 540}, 0.01f));

    // A hole without size leaves nothing open, so the cover is the entire view. An alpha of 0.9
    // then takes the cover away altogether, since what lies behind shows through.
    image.Owner().Require<RectTransform>().SetSize({});
    EXPECT_EQ(image.Cover(view), view);
    image.color.a = 0.9f;
    EXPECT_EQ(image.Cover(view).Size().x, 0);
}

// The finger stays down, so the button is caught while pressed. Its top edge would be at 100 when
// at rest; the drawn one must sink below 95 while position and scale keep their values, so the
// effect belongs to drawing alone.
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
