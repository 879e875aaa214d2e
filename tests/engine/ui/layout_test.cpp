/*
 * Checks how rectangles find their place on the canvas: by anchors, by layouts that line up
 * children, and by scrolled and endless lists. The tests build a small tree from YAML, change a
 * size, position, text or touch, run frames and compare positions in canvas units. Layout results
 * are read after a frame, while conversions between local and anchored positions are also read
 * straight after a write. The list tests set the time scale to 0, so what moves in them has to run
 * on real time.
 */
#include "engine/ui/layout.h"

#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "interface_test.h"

namespace stone {
namespace {

using Arrangement = InterfaceTest;

// The canvas keeps the screen's shape and is never less than 1920 x 1080 in these cases: 1024 x
// 768 becomes 1920 x 1440. Zooming and moving the camera each time shows that the canvas follows
// it.
TEST_F(Arrangement, ACornerKeepsItsMarginThroughResizesZoomAndCameraMoves) {
    const Object& corner = Show("RectTransform: {anchor: top-right, at: [-40, -30], size: 100}");
    const auto& sheet = Show("RectTransform: {anchor: stretch, size: -20}").Require<RectTransform>();
    auto& camera = m_camera->Require<Camera>();
    const struct {
        Vec2 screen;
        Vec2 canvas;
    } cases[] = {{{1024, 768}, {1920, 1440}}, {{2400, 1080}, {2400, 1080}}, {{3840, 2160}, {1920, 1080}}};
    for (const auto& [screen, canvas] : cases) {
        m_application.screenSize = screen;
        camera.size += 2;
        m_camera->Translate({17, -3});
        Frame();
        EXPECT_TRUE(IsNear(sheet.Size(), canvas - Vec2{20, 20}, 0.01f));
        // Turns the margin from canvas units into pixels. On 1024 x 768 the factor is 1024 / 1920,
        // so (40, 30) becomes about (21.3, 16).
        EXPECT_TRUE(
            IsNear(camera.SceneToScreen(corner.Position()), screen - Vec2{40, 30} * (screen.x / canvas.x), 0.1f));
    }
}

// The left edge of a 1920 wide canvas is at -960, so a local x of -900 reads as 60 from the
// anchor, and an anchored x of 200 reads back as -760. Writing x alone keeps y at 20.
TEST_F(Arrangement, WhicheverPositionWasWrittenLastHolds) {
    auto& rect = Show("RectTransform: {anchor: left, at: [100, 0], size: 50}").Require<RectTransform>();
    Object& object = rect.Owner();
    object.SetLocalPosition({-900, 20});
    EXPECT_TRUE(IsNear(rect.AnchoredPosition(), {60, 20}));
    rect.SetAnchoredX(200);
    EXPECT_TRUE(IsNear(object.LocalPosition(), {-760, 20}));

    object.SetLocalPosition({-800, 0});
    // Runs a frame at the old size first. The written -800 is 160 from the left edge there, and on
    // the 2400 wide canvas the same distance gives -1200 + 160 = -1040.
    Frame();
    m_application.screenSize = {2400, 1080};
    Frame();
    EXPECT_TRUE(IsNear(object.LocalPosition(), {-1040, 0})) << "the written place stays tied to the left edge";

    Object& panel = Show("RectTransform: {size: 400}");
    // The panel's left edge is at -200, so the kept distance of 160 ends at -40.
    EXPECT_TRUE(IsNear(Clone(object, &panel).LocalPosition(), {-40, 0})) << "a copy keeps the anchored position";
    const Object& placed = Clone(object, &panel, Vec2{31, 6});
    Frame();
    EXPECT_TRUE(IsNear(placed.Position(), {31, 6}));
}

// The first row is 50 + 100 + 100 wide with two gaps of 10, so it starts at -135 and the first
// child's middle is at -110. Fitting changes the size along the flow only: 250 + 2 * 20 = 290
// wide, still 400 high. The grid gives every child a cell as large as the largest, 100 x 80; three
// cells and two gaps of 60 need 420, so the third child wraps and the height becomes 80 + 60 + 80
// = 220.
TEST_F(Arrangement, LayoutsLineUpTheirActiveChildren) {
    const struct {
        std::string layout;
        Vec2 a, b, c, size;
    } cases[] = {
        {"{spacing: 10}", {-110, 0}, {-25, 0}, {85, 0}, {400, 400}},
        {"{align: bottom-left, padding: 20, fit: true}", {-100, -160}, {-25, -140}, {75, -160}, {290, 400}},
        {"{flow: column, align: top, spacing: 10}", {0, 180}, {0, 110}, {0, 40}, {400, 400}},
        {"{flow: grid, align: top-left, spacing: 60, fit: true}", {-175, 90}, {10, 70}, {-150, -50}, {400, 220}},
    };
    for (const auto& [layout, a, b, c, size] : cases) {
        SCOPED_TRACE(layout);
        const Object& row = Show("RectTransform: {size: 400}\nLayout: " + layout + R"(
children:
  a: {RectTransform: {size: [50, 40]}}
  hidden: {active: false, RectTransform: {size: 70}}
  badge: {RectTransform: {size: 70, loose: true}}
  b: {RectTransform: {size: [100, 80]}}
  c: {RectTransform: {anchor: top-left, size: [100, 40]}}
)");
        // A rectangle's area is measured from its object's position, so adding the area's centre
        // gives the middle wherever the pivot is.
        const auto middle = [&](const char* name) {
            return row.Child(name).LocalPosition() + row.Child<RectTransform>(name).Area().Center();
        };
        EXPECT_TRUE(IsNear(middle("a"), a));
        EXPECT_TRUE(IsNear(middle("b"), b));
        EXPECT_TRUE(IsNear(middle("c"), c));
        EXPECT_TRUE(IsNear(row.Require<RectTransform>().Size(), size));
    }
}

TEST_F(Arrangement, AFittedLabelPushesItsNeighbourInTheSameFrame) {
    // The pivot on the left makes the row grow to the right only. Growing from the middle would
    // hide part of the coin's shift.
    const Object& row = Show(R"(
RectTransform: {pivot: left}
Layout: {fit: true}
children:
  price: {RectTransform: {size: 60}, Label: {text: "5", fit: true}}
  coin: {RectTransform: {size: 60}}
)");
    const float before = OnCanvas(row.Child("coin")).x;
    row.Child<Label>("price").text = "5,000";
    Frame();
    EXPECT_GT(OnCanvas(row.Child("coin")).x, before + 60);
}

// The content is 1000 high in a window of 400, which leaves 600 to scroll. A drag of 200 units
// reaches that end by its momentum and must stop there.
TEST_F(Arrangement, AListComesToRestWithinItsEndsWhilePaused) {
    Object& list = Show(R"(
RectTransform: {size: 400}
ScrollView: {content: items}
children:
  items: {RectTransform: {anchor: top, size: [400, 1000]}}
)");
    auto& items = list.Child<RectTransform>("items");
    Time::SetScale(0);
    const auto fling = [this](float distance) {
        Down({0, 0});
        MoveTo({0, distance / 2});
        Up({0, distance});
        RunFor(2);
    };
    fling(200);
    EXPECT_NEAR(items.AnchoredPosition().y, 600, 0.5f);
    fling(-200);
    EXPECT_NEAR(items.AnchoredPosition().y, 0, 0.5f);

    fling(200);
    // Shrinks the content while it is scrolled away from the top. It is now shorter than the
    // window, so there is no range left and it has to return to 0.
    items.SetSize({400, 100});
    RunFor(1);
    EXPECT_NEAR(items.AnchoredPosition().y, 0, 0.5f) << "short content rests at the top";
}

TEST_F(Arrangement, AnEndlessListBringsTheRightItemToTheSelectorAfterManyLaps) {
    Object& reel = Show(R"(
RectTransform: {size: [200, 500]}
ScrollView: {content: strip}
EndlessList: {pitch: 192}
children:
  strip: {RectTransform: {}, children: {old: {}}}
  selector: {RectTransform: {size: 20}}
)");
    std::vector<Object*> items;
    // The items are built without a parent. SetItems puts them under the strip in this order and
    // clears out the child that was there.
    for (int i = 0; i < 5; ++i) items.push_back(&Build("RectTransform: {size: 150}"));
    reel.Require<EndlessList>().SetItems(items);
    EXPECT_EQ(reel.Child("strip").Children(), items);

    Time::SetScale(0);
    // One lap is five items of 192 units, so 63 rows are twelve laps and three items. The row
    // count of -1 covers scrolling the other way.
    for (const int rows : {63, 65, -1}) {
        tween::AnchoredMoveY(reel.Child<RectTransform>("strip"), 192.0f * static_cast<float>(rows), 0.5f).RealTime();
        RunFor(0.6f);
        for (int i = 0; i < 5; ++i) {
            const bool selected = items[i]->Require<RectTransform>().Overlaps(reel.Child<RectTransform>("selector"));
            // Adding 5 keeps the remainder from going negative, as -1 % 5 is -1 in C++ and (-1 +
            // 5) % 5 is 4. Items are 150 high at a pitch of 192, so the small selector touches one
            // of them when the strip stands on a full row.
            EXPECT_EQ(selected, i == (rows + 5) % 5) << "item " << i << " after " << rows << " rows";
        }
    }
}

}  // namespace
}  // namespace stone
