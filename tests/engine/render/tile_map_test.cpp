#include "engine/render/tile_map.h"

#include "engine/render/draw_list.h"
#include "support/engine_test.h"

namespace stone {
namespace {

using TileMapTest = EngineTest;

TEST_F(TileMapTest, DrawsWhatReachesIntoTheViewAndLittleElse) {
    auto& map = Build("{position: [-500, 0], TileMap: {pictures: meadow-terrain/fill-0}}").Require<TileMap>();
    map.origin = {0, -50};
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
    for (const bool onCorners : {false, true}) {
        map.tiles = onCorners ? bare : full;
        map.corners = onCorners ? full : bare;
        const Rect covered = drawn(view);
        EXPECT_TRUE(covered.Contains(view.min) && covered.Contains(view.max));
        EXPECT_LT(covered.Size().x, view.Size().x + 3);
        EXPECT_LT(covered.Size().y, view.Size().y + 3);
    }
    EXPECT_EQ(drawn(Rect::Around({-900, -900}, {8, 8})).Size(), Vec2());
}

TEST_F(TileMapTest, RefusesATileWithoutAPicture) {
    EXPECT_THROW(Build("TileMap: {pictures: meadow-terrain/fill-0, tiles: ['0 1']}"), AssetError);
}

}  // namespace
}  // namespace stone
