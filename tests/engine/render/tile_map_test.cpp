/*
 * Checks which tiles of a map are drawn for a view, which part of the view the map reports as
 * covered, and that a bad tile is refused on building. The tests set the map's grids and origin
 * directly and then ask it to draw or to report its cover. Tiles are one unit wide, and the last
 * string of a grid is its lowest row.
 */
#include "engine/render/tile_map.h"

#include "engine/render/draw_list.h"
#include "support/engine_test.h"

namespace stone {
namespace {

using TileMapTest = EngineTest;

TEST_F(TileMapTest, DrawsWhatReachesIntoTheViewAndLittleElse) {
    auto& map = Build("{position: [-500, 0], TileMap: {pictures: meadow-terrain/fill-0}}").Require<TileMap>();
    map.origin = {0, -50};
    // Returns the box around all corners drawn for a view. It starts as a point at the view's
    // centre, so a map that draws nothing gives size zero.
    const auto drawn = [&map](const Rect& view) {
        DrawList list;
        list.Begin(view, 100, kBlack);
        map.Draw(list);
        Rect covered{view.Center(), view.Center()};
        for (const auto& corner : list.Frame().corners) covered = covered.Including(corner.position);
        return covered;
    };
    const Rect view{{-3.3f, -2.2f}, {4.7f, 2.6f}};

    const std::vector<std::string> full(100, std::string(1000, TileMap::kFirstPicture));
    const std::vector<std::string> bare(100, std::string(1000, TileMap::kEmpty));
    // The two grids are filled in turn, so both ways of describing the ground must fill the view
    // alone, with less than 3 units to spare in each direction.
    for (const bool onCorners : {false, true}) {
        map.tiles = onCorners ? bare : full;
        map.corners = onCorners ? full : bare;
        const Rect covered = drawn(view);
        EXPECT_TRUE(covered.Encloses(view));
        EXPECT_LT(covered.Size().x, view.Size().x + 3);
        EXPECT_LT(covered.Size().y, view.Size().y + 3);
    }
    EXPECT_EQ(drawn(Rect::Around({-900, -900}, {8, 8})).Size(), Vec2());
}

TEST_F(TileMapTest, CoversTheMostRowsInViewThatOpaqueTilesFill) {
    Sprite solid;
    solid.box = Rect::Around({}, {100, 100});
    solid.opaque = true;
    Sprite small = solid;
    small.box = Rect::Around({}, {90, 100});
    Sprite clear = solid;
    clear.opaque = false;
    auto& map = Build("{position: [10, 20], TileMap: {}}").Require<TileMap>();
    map.pictures = {&solid, &clear, &small};
    // The origin cancels the object's position, so column c of row r covers the scene from (c, r)
    // to (c + 1, r + 1).
    map.origin = {-10, -20};
    map.tiles = {"1111", "0000", "0000", "0010", "00000", "0000"};
    const Rect view{{0.5f, 0.2f}, {3.5f, 5.5f}};
    // Rows 0 and 1 from below are solid. Row 2 is broken by the clear picture, rows 3 and 4 are
    // solid and row 5 is clear, so two runs of two rows tie and the lower one is returned.
    EXPECT_EQ(map.Cover(view), Rect({0, 0}, {4, 2}));

    map.tiles[0] = "0000";
    map.tiles[3] = "0020";
    // With the top row solid, rows 3 to 5 make the longest run. Row 2 still breaks it, now through
    // a picture narrower than its tile.
    EXPECT_EQ(map.Cover(view), Rect({0, 3}, {4, 6}));
    // This view reaches into a fifth column, which only the row of five tiles fills.
    EXPECT_EQ(map.Cover({{0.5f, 0.2f}, {4.5f, 5.5f}}), Rect({0, 1}, {5, 2})) << "rows that stop in view";
    map.color.a = 0.5f;
    // A half transparent map covers nothing, and neither does a turned one below.
    EXPECT_EQ(map.Cover(view).Size().x, 0);
    map.color.a = 1;
    map.Owner().SetLocalRotation(10);
    EXPECT_EQ(map.Cover(view).Size().x, 0);
}

TEST_F(TileMapTest, RefusesATileWithoutAPicture) {
    // One picture is given, so tile 0 has one and tile 1 does not.
    EXPECT_THROW(Build("TileMap: {pictures: meadow-terrain/fill-0, tiles: ['0 1']}"), AssetError);
}

}  // namespace
}  // namespace stone
