/*
 * Checks what the stage puts into a frame, how the camera's view follows a rig, and which textures
 * the display holds as scenes change. The tests build a scene, draw it, and then read the corners
 * of the finished frame, the camera's conversions or the list kept by a recording display. Loading
 * is observed through drawing, so a scene change is followed by a frame and a draw before the list
 * is compared.
 */
#include "engine/render/stage.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/render/tile_map.h"
#include "support/engine_test.h"

namespace stone {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAre;

class StageTest : public EngineTest {
protected:
    void Draw() { m_game->Frame(Time::kStep); }
};

TEST_F(StageTest, DrawsWhatIsInViewByOrderAndThenInTreeOrder) {
    Define("templates", "dot: {SpriteRenderer: {sprite: kit/white, size: 0.1}}");
    Build(R"(
        Camera: {}
        children:
          a: {extends: dot, position: [1, 0], SpriteRenderer: {order: 5}}
          b: {extends: dot, position: [2, 0], children: {c: {extends: dot, position: [1, 0]}}}
          d: {extends: dot, position: [4, 0]}
          e: {extends: dot, position: [5, 0], SpriteRenderer: {order: -1}}
          far: {extends: dot, position: [50, 0]}
          off: {extends: dot, active: false, children: {below: {extends: dot}}}
          disabled: {extends: dot, SpriteRenderer: {enabled: false}}
    )");
    Draw();

    // Four corners belong to one sprite, so a step of 4 reads one corner for each. It lies 0.05
    // from the centre, and rounding gives back the object's x.
    std::vector<long> columns;
    const auto& corners = Stage::Get().Frame().corners;
    for (std::size_t i = 0; i < corners.size(); i += 4) columns.push_back(std::lround(corners[i].position.x));
    // Order -1 puts e first and order 5 puts a last. Between them b, its child c at 2 + 1 = 3, and
    // d follow the tree, a parent before its child.
    EXPECT_THAT(columns, ElementsAre(5, 2, 3, 4, 1));
    EXPECT_EQ(Stage::Get().DrawCalls(), 1);
}

TEST_F(StageTest, WhatATileMapCoversIsLeftOutOfWhatIsDrawnBeforeItOnly) {
    Define("templates", "dot: {SpriteRenderer: {sprite: kit/white, size: 0.5}}");
    Object& scene = Build(R"(
        Camera: {}
        children:
          behind: {extends: dot, SpriteRenderer: {order: -1}}
          ground: {TileMap: {}}
          front: {extends: dot, SpriteRenderer: {order: 1}}
    )");
    Sprite solid;
    solid.box = Rect::Around({}, {100, 100});
    solid.opaque = true;
    // Child 1 is the ground, since children are counted from 0 in the order they are written.
    auto& map = scene.ChildAt(1).Require<TileMap>();
    map.pictures = {&solid};
    // Forty rows of forty tiles from -20 reach to 20 both ways, so the opaque ground lies under
    // both dots.
    map.origin = {-20, -20};
    map.tiles.assign(40, std::string(40, TileMap::kFirstPicture));
    Draw();

    const auto& corners = Stage::Get().Frame().corners;
    // A dot of size 0.5 at the origin has two corners at x = 0.25, while the tiles' edges fall on
    // whole numbers. Two matches therefore mean one dot, and four would mean that the covered one
    // was drawn too.
    const auto dots = std::ranges::count_if(corners, [](const auto& corner) { return corner.position.x == 0.25f; });
    EXPECT_EQ(dots, 2) << "the one in front";
}

TEST_F(StageTest, TheViewBlendsToARigAndBackEvenWhenTheRigIsDestroyed) {
    const Camera& camera = Build("{Camera: {size: 5}, position: [2, 0]}").Require<Camera>();
    Object& rig = Build("{CameraRig: {size: 9, blendTime: 1}, position: [12, 4]}");
    RunFor(0.5f);
    // Half of the blend time has passed, so the centre is halfway between (2, 0) and (12, 4).
    EXPECT_TRUE(IsNear(camera.View().Center(), {7, 2}, 0.01f));
    RunFor(0.6f);
    // The top middle of the screen shows y = 4 + 9 = 13, because size is half the height of the
    // view. The camera object itself stays where it was; only its view moves.
    EXPECT_TRUE(IsNear(camera.ScreenToScene({640, 720}), {12, 13}));
    EXPECT_TRUE(IsNear(camera.SceneToScreen({12, 13}), {640, 720}));
    EXPECT_EQ(camera.Position(), Vec2(2, 0));

    // With the rig gone the view takes the same second to return, so it passes (7, 2) again after
    // half of it.
    DestroyNow(rig);
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(camera.View().Center(), {7, 2}, 0.01f));
    RunFor(0.6f);
    EXPECT_TRUE(IsNear(camera.View().max, {2 + 5 * 16 / 9.0f, 5}));
}

// Stands in for a real display and remembers which textures are loaded. The list keeps duplicates,
// so a texture loaded twice without an unload between shows up as an extra element in the exact
// comparisons.
struct RecordingDisplay : Display {
    bool Load(const Texture* texture, RunReader /*pixels*/) override {
        held.push_back(texture);
        return true;
    }
    void Unload(const Texture* texture) override { std::erase(held, texture); }
    void Show(const DrawFrame& /*frame*/) override {}

    std::vector<const Texture*> held;
};

TEST_F(StageTest, AtlasesComeWithWhatNamesThemAndGoWithTheScene) {
    const Texture* interface = FindSprite("kit/white")->texture;
    const Texture* common = FindSprite("guns/gun-1")->texture;
    Define("templates", "unseen-gun: {active: false, SpriteRenderer: {sprite: guns/gun-1}}");
    Define("scenes", "{First: {SpriteRenderer: {sprite: kit/white}}, Second: {Camera: {}}}");
    RecordingDisplay display;

    // The second visit finds every asset already read.
    for (int visit = 0; visit < 2; ++visit) {
        World::Get().ChangeScene("First");
        Frame();
        Draw();
        EXPECT_THAT(display.held, ElementsAre(interface));
        // The spawned object is inactive and never drawn, so its atlas is loaded because the
        // object names it. The second draw must not load anything again.
        Spawn("unseen-gun");
        Draw();
        Draw();
        EXPECT_THAT(display.held, UnorderedElementsAre(interface, common));
        World::Get().ChangeScene("Second");
        Frame();
        Draw();
        // An exact match with nothing proves that both atlases were unloaded, the one the scene
        // named and the one that came with the spawned object.
        EXPECT_THAT(display.held, ElementsAre());
    }
}

TEST_F(StageTest, APopupsAtlasComesWithTheFirstFrameThatDrawsFromItAndGoesWithTheScene) {
    const Texture* wheel = FindSprite("lucky-wheel/hub")->texture;
    // The rest of the test rests on this property: an atlas without it would come as soon as an
    // object names it, as in the test above.
    ASSERT_TRUE(wheel->LoadsWhenDrawn());
    Define("scenes",
           "{Spin: {Camera: {}, children: {hub: {active: false, SpriteRenderer: {sprite: lucky-wheel/hub}}}}, "
           "Second: {Camera: {}}}");
    RecordingDisplay display;

    World::Get().ChangeScene("Spin");
    Frame();
    Draw();
    // The hidden hub names the atlas already, but nothing has drawn from it yet.
    EXPECT_THAT(display.held, Not(Contains(wheel)));
    // The scene's root object bears the name of the scene, which is how the hub is reached here.
    const std::vector<Object*> roots = World::Get().Roots();
    (*std::ranges::find(roots, "Spin", &Object::Name))->Child("hub").SetActive(true);
    Draw();
    EXPECT_THAT(display.held, Contains(wheel));
    World::Get().ChangeScene("Second");
    Frame();
    Draw();
    EXPECT_THAT(display.held, ElementsAre());
}

}  // namespace
}  // namespace stone
