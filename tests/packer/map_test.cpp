/*
 * Packs small Tiled maps written to a temporary folder and checks the resulting levels, the scene
 * spawned from them or the error thrown. `Pack` builds `trial.tmx` from rows of characters and
 * pieces of XML, `Open` mounts one packed level as a template and spawns it, and `OpenObjects`
 * joins both for maps that hold only objects. Pixels become scene units by a division by ten, and
 * y runs down in the map but up in the scene: on a map h tiles high, pixel (x, y) lies at (x / 10,
 * h - y / 10).
 */
#include <fstream>
#include <initializer_list>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/scene/schema.h"
#include "packer/map_level.h"
#include "support/engine_test.h"

namespace stone::packer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// An element of a path that carries more than its point: `shuttle` names `at` as its `pathKey`, so
// drawn points go there while `wait` comes from a property.
struct Stop {
    static void Describe(Schema<Stop>& schema) {
        schema.Field("at", &Stop::at);
        schema.Field("wait", &Stop::wait);
    }

    Vec2 at;
    float wait = 0;
};

// Has fields of different shapes for a map to fill: a plain number, a vector that can also take a
// drawn width, a path of structs and a path of bare points.
struct Gadget : Component {
    static void Describe(Schema<Gadget>& schema) {
        schema.Field("power", &Gadget::power);
        schema.Field("reach", &Gadget::reach);
        schema.Field("stops", &Gadget::stops);
        schema.Field("wayBack", &Gadget::wayBack);
    }

    int power = 0;
    Vec2 reach;
    std::vector<Stop> stops;
    std::vector<Vec2> wayBack;
};

/// Its maps have ten pixels to a tile.
class MapTest : public EngineTest {
protected:
    MapTest() {
        Registry::Get().Add<Gadget>();
        // `twins` holds two Gadgets, so a property that gives only a field name is ambiguous
        // there. `beam` sends the drawn width to the x of `reach` and keeps 7 as its y. The arm
        // has a Gadget of its own, reached by a path such as `arm/Gadget.reach`.
        Define("templates", R"(
            world-plain: {}
            gadget:
              Gadget: {}
              children: {arm: {position: [0, 1], Gadget: {}}}
            twins: {Gadget: {}, Gadget 2: {}}
            beam: {map: {width: reach, anchor: [0.5, 0]}, Gadget: {reach: [1, 7]}}
            shuttle: {map: {path: stops, pathKey: at}, Gadget: {}})");
        fs::create_directories(m_folder);
        // The map gives this set a firstgid of 1, so a cell holds the tile's id plus one: 1 is
        // ground, 2 ledge, 3 hidden and 4 the gadget. 0 is an empty cell.
        std::ofstream(m_folder / "tiles.tsx") << R"(<tileset>
            <tile id="0"><properties><property name="terrain" value="ground"/></properties></tile>
            <tile id="1"><properties><property name="terrain" value="ledge"/></properties></tile>
            <tile id="2"><properties><property name="terrain" value="hidden"/></properties></tile>
            <tile id="3" type="gadget"><properties><property name="anchor" value="[0.5, 0]"/></properties></tile>
            </tileset>)";
    }
    ~MapTest() override { fs::remove_all(m_folder); }

    /// `rows` are of '#' (ground), '=' (ledge) and '%' (hidden). `layers` begins on line 2, and `ends` follows.
    std::vector<PackedLevel> Pack(const std::vector<std::string>& rows, const std::string& layers = "",
                                  const std::string& ends = kEnds) {
        std::string cells;
        for (const std::string& row : rows) {
            // The position of a character in the string is its cell number, from 0 for '.' to 3
            // for '%'. Rows must hold no other character, as `find` would then give npos.
            for (const char cell : row) cells += fmt::format("{},", std::string_view(".#=%").find(cell));
        }
        std::ofstream(m_folder / "trial.tmx") << fmt::format(
            R"(<map orientation="orthogonal" width="{}" height="{}" tilewidth="10" tileheight="10">
            {}<properties><property name="world" value="meadow"/><property name="idea" value="A trial"/></properties>
            <tileset firstgid="1" source="tiles.tsx"/><layer><data encoding="csv">{}</data></layer>{}</map>)",
            rows.front().size(), rows.size(), layers, cells, ends);
        // Only `standing` has props. Both are 1.7 wide, the width behind the limits in the prop
        // test.
        const Data worlds = ParseYaml(
            "meadow: {standing: {bush: &prop {size: [1.7, 1], weight: 1}, fence: *prop}, hanging: ~, buried: ~, "
            "mounted: ~}",
            "worlds");
        const packer::Build build(m_folder, m_folder / "out", m_folder / "cache");
        return MakeLevels(MapFile(build, m_folder / "trial.tmx"), "trial", worlds);
    }

    /// Puts the level into the scene, without its backdrop.
    Object& Open(PackedLevel level) {
        // The counter gives each level a template name of its own, so one test can open several.
        const std::string name = fmt::format("trial-{}", ++m_opened);
        level.tree.Set("extends", Data::Scalar("world-plain"));
        for (const char* end : {"hero", "home"}) level.tree.Find("children")->Erase(end);
        Data library;
        library.Set("templates", {}).Set(name, std::move(level.tree));
        Assets::Get().Mount(std::move(library));
        return Spawn(name);
    }

    Object& OpenObjects(const std::string& objects) {
        return Open(Pack(kEmpty, "<objectgroup>" + objects + "</objectgroup>").front());
    }

    // Values go in unescaped, so they must not contain a double quote, `<` or `&`.
    static std::string With(const std::vector<std::pair<std::string, std::string>>& properties) {
        std::string xml;
        for (const auto& [name, value] : properties)
            xml += fmt::format(R"(<property name="{}" value="{}"/>)", name, value);
        return "<properties>" + xml + "</properties>";
    }

    /// The picture on a corner of the grid.
    static std::string CornerAt(const TileMap& map, int x, int y) {
        // Rows are stored from the top down while y counts up, hence the reverse iterator. Only
        // the column is checked below, so y must lie within the grid.
        const std::string& row = map.corners.rbegin()[y - static_cast<int>(map.origin.y)];
        // An x left of the origin wraps to a huge unsigned column, which the size check turns into
        // an empty name.
        const std::size_t column = x - static_cast<int>(map.origin.x);
        if (column >= row.size() || row[column] == TileMap::kEmpty) return "";
        return map.pictures[row[column] - TileMap::kFirstPicture]->name;
    }

    // Ten tiles high, so an object at pixel y 90 stands at scene y 1.
    const std::vector<std::string> kEmpty = std::vector<std::string>(10, "..........");
    /// What every level needs, in the top left corner; `Open` leaves them out of the scene.
    static constexpr const char* kEnds =
        "<objectgroup><object name='hero' type='hero'/><object name='home' type='home-door'/></objectgroup>";

private:
    // The process id keeps test programs that run at the same time out of each other's folder.
    fs::path m_folder = fs::temp_directory_path() / fmt::format("stone-map-test-{}", getpid());
    int m_opened = 0;
};

TEST_F(MapTest, CollidersLieWhereTheMapIsPaintedAndAroundIt) {
    Open(Pack({".==...", "....##", "....%#", "##.###"}).front());
    Frame();

    struct Case {
        Vec2 from;
        Vec2 direction;
        std::string_view layer;
        Vec2 hit;
    };
    // The map is 6 by 4 with a gap in its floor from x 2 to 3. The rays at y -5 and 9 run outside
    // it and must still meet ground, beside the gap at x 3 and along the right side at x 6. Down
    // the gap lies the trap at y -2, while the borders stand on the map's own edges.
    for (const auto& [from, direction, layer, expected] : std::vector<Case>{
             {{1.9, 3}, {0, -1}, "ground", {1.9, 1}},
             {{2.9, 6}, {0, -1}, "platform", {2.9, 4}},
             {{3.5, 1.5}, {1, 0}, "hidden", {4, 1.5}},
             {{3.5, 1.5}, {1, 0}, "ground", {5, 1.5}},
             {{2.5, -5}, {1, 0}, "ground", {3, -5}},
             {{2.5, 9}, {1, 0}, "ground", {6, 9}},
             {{2.5, 1}, {0, -1}, "trap", {2.5, -2}},
             {{2.5, 1}, {0, 1}, "border", {2.5, 4}},
             {{2.5, 1}, {-1, 0}, "border", {0, 1}},
         }) {
        const auto hit = Physics::Raycast(from, direction, kUnlimited, {layer});
        ASSERT_TRUE(hit) << layer;
        EXPECT_TRUE(IsNear(hit->point, expected, 0.05f)) << layer;
    }
}

TEST_F(MapTest, EdgesFollowTheGroundAndACoverShowsNoneOfItsPassage) {
    Object& level = Open(Pack({".....", "..###", "..%%#", "#####"}).front());
    const auto& ground = level.Child<TileMap>("scenery/terrain");
    // The four cells around a corner decide its picture, and hidden cells count as open here. At
    // (2, 2) only the upper right cell is ground, which gives an outer corner; at (4, 2) only the
    // lower left one is not, which gives an inner corner.
    EXPECT_EQ(CornerAt(ground, 2, 3), "meadow-terrain/edge-top-left");
    EXPECT_EQ(CornerAt(ground, 2, 2), "meadow-terrain/edge-bottom-left");
    EXPECT_EQ(CornerAt(ground, 4, 2), "meadow-terrain/edge-inner-bottom-left");
    // The floor carries on past the left side of the map, so x -9 still has a top edge. The name
    // of a straight edge goes on after this part, hence the partial match.
    EXPECT_THAT(CornerAt(ground, -9, 1), HasSubstr("edge-top-"));
    EXPECT_EQ(CornerAt(ground, 2, 0), "");

    const auto& cover = level.Child<TileMap>("scenery/passage-1");
    // The cover counts hidden cells as solid together with the ground, so the inner corner at (4,
    // 2) vanishes. At (1, 1), where no hidden cell touches, both maps must pick the same picture.
    EXPECT_THAT(CornerAt(cover, 2, 2), HasSubstr("edge-left-"));
    EXPECT_EQ(CornerAt(cover, 2, 1), "meadow-terrain/edge-inner-top-left");
    EXPECT_EQ(CornerAt(cover, 4, 2), "");
    EXPECT_EQ(CornerAt(cover, 1, 1), CornerAt(ground, 1, 1));
}

TEST_F(MapTest, PropsStandOnGroundClearOfObjectsTheSameEachTime) {
    const std::vector<std::string> rows{std::string(60, '.'), std::string(60, '.'),
                                        std::string(30, '#') + "...." + std::string(26, '#')};
    const std::string objects = R"(<objectgroup><object type="gadget" x="450" y="20"/>
        <object type="no-props" x="0" y="-30" width="150" height="50"/></objectgroup>)";
    EXPECT_EQ(Pack(rows, objects).front().tree.Encode(), Pack(rows, objects).front().tree.Encode());

    const auto props = Open(Pack(rows, objects).front()).Child("scenery/props").Children();
    EXPECT_GT(props.size(), 4U);
    for (const Object* prop : props) {
        const Vec2 at = prop->Position();
        EXPECT_EQ(at.y, 1);
        // A prop needs 0.85 on each side. The `no-props` area ends at x 15 and the ground at 30,
        // so centres lie from 15.85 to 29.15; beyond the gap they start at 34.85. The limits are
        // 0.15 looser. The gadget at 45 needs room of its own.
        EXPECT_TRUE((at.x > 15.7f && at.x < 29.3f) || (at.x > 34.7f && std::abs(at.x - 45) > 1.5f)) << at.x;
    }
}

TEST_F(MapTest, PropertiesAndShapesFillFields) {
    Object& level = OpenObjects(
        R"(<object name="a" class="gadget">)" + With({{"power", "3"}, {"arm/Gadget.reach", "[4, 5]"}}) + "</object>" +
        R"(<object name="b" type="beam" x="20" y="20" width="40" height="20" rotation="90"/>)" +
        R"(<object name="c" type="shuttle" x="10" y="90"><polyline points="0,0 20,0 20,-30"/>)" +
        With({{"stops", "[{wait: 1}, {wait: 2}]"}}) + "</object>" +
        R"(<object x="50" y="50"><polyline points="0,0 -10,0"/>)" + With({{"parent", "c"}, {"field", "wayBack"}}) +
        "</object>");

    EXPECT_EQ(level.Child<Gadget>("a").power, 3);
    EXPECT_EQ(level.Child<Gadget>("a/arm").power, 0);
    EXPECT_EQ(level.Child<Gadget>("a/arm").reach, Vec2(4, 5));

    // Width 40 becomes 4. The anchor, the middle of the bottom side, is 2 right and 2 down from
    // the drawn corner at (2, 8). Tiled's clockwise quarter turn makes that 2 down and 2 left,
    // which gives (0, 6). Scene angles grow the other way, hence -90.
    EXPECT_EQ(level.Child<Gadget>("b").reach, Vec2(4, 7));
    EXPECT_TRUE(IsNear(level.Child("b").Position(), {0, 6}));
    EXPECT_EQ(level.Child("b").Rotation(), -90);

    const auto& shuttle = level.Child<Gadget>("c");
    // Three points meet two property entries, and the last entry serves the point left over, so
    // the third stop waits 2 as well. Points are scene positions: pixel (10 + 20, 90 - 30) becomes
    // (3, 4).
    ASSERT_EQ(shuttle.stops.size(), 3U);
    EXPECT_EQ(shuttle.stops[0].wait, 1);
    EXPECT_EQ(shuttle.stops[2].wait, 2);
    EXPECT_EQ(shuttle.stops[2].at, Vec2(3, 4));
    EXPECT_THAT(shuttle.wayBack, ElementsAre(Vec2(5, 5), Vec2(4, 5)));
}

TEST_F(MapTest, NestedObjectsStayWhereTheyAreDrawn) {
    // `rider` comes before the `a` it hangs under, so parents cannot be resolved in reading order.
    // The untyped `arm` bears the name of a child that rider's template already has, and moves
    // that child.
    Object& level = OpenObjects(R"(<object name="rider" type="gadget" x="70" y="20">)" + With({{"parent", "a/arm"}}) +
                                R"(</object><object name="arm" x="10" y="10">)" + With({{"parent", "rider"}}) +
                                R"(</object><object name="a" type="gadget" x="30" y="60" rotation="90">)" +
                                With({{"flipX", "true"}}) + "</object>");
    const Object& rider = level.Child("a/arm/rider");
    // `a` is turned and flipped, but neither may show in rider: (7, 8) plus (1, 2) gives (8, 10).
    EXPECT_TRUE(IsNear(rider.Position(), {7, 8}));
    EXPECT_TRUE(IsNear(rider.ToScene({1, 2}), {8, 10}));
    EXPECT_TRUE(IsNear(rider.Child<Gadget>("arm").Position(), {1, 9}));
}

TEST_F(MapTest, TilesPlaceTemplatesTurnedAndFlippedAsTiledShowsThem) {
    // By the tile's three flip bits: where its feet, and the top right corner of its picture, end up in the cell.
    const std::vector<std::pair<Vec2, Vec2>> expected{{{0.5, 0}, {1, 1}}, {{1, 0.5}, {0, 0}}, {{0.5, 1}, {1, 0}},
                                                      {{1, 0.5}, {0, 1}}, {{0.5, 0}, {0, 1}}, {{0, 0.5}, {1, 0}},
                                                      {{0.5, 1}, {0, 0}}, {{0, 0.5}, {1, 1}}};
    for (unsigned bits = 0; bits < expected.size(); ++bits) {
        // Tiled keeps flips in the top bits of a cell: 29 diagonal, 30 vertical, 31 horizontal,
        // with the diagonal applied first. For 3, the diagonal takes the feet to (1, 0.5) and the
        // corner to (0, 0); the vertical flip then moves only the corner, to (0, 1).
        const std::string layer = fmt::format(R"(<layer><data encoding="csv">{}</data></layer>)", bits << 29 | 4);
        const Object& object = Open(Pack({"."}, layer).front()).Child("gadget#1");
        EXPECT_TRUE(IsNear(object.Position(), expected[bits].first)) << bits;
        EXPECT_TRUE(IsNear(object.ToScene({0.5, 1}), expected[bits].second)) << bits;
    }
}

TEST_F(MapTest, LayersForDifficultiesYieldThreeLevelsWithTheirRoutes) {
    // A group's name lists the difficulties it belongs to, so easy lacks `extra`. `route-hard`
    // adds a second item to the route of hard and leaves medium with one.
    const auto levels = Pack(kEmpty, R"(<objectgroup name="medium hard"><object name="extra"/></objectgroup>
        <objectgroup name="route"><object x="10" y="70"/></objectgroup>
        <objectgroup name="route-hard"><object type="wait" x="20" y="70"/></objectgroup>)");
    ASSERT_EQ(levels.size(), 3U);
    EXPECT_EQ(levels[1].name, "level-challenge-trial-medium");
    // `Open` takes its level by value, so `levels` stays whole for the checks that follow.
    EXPECT_FALSE(Open(levels[0]).Find("extra"));
    EXPECT_TRUE(Open(levels[1]).Find("extra"));
    EXPECT_EQ(levels[1].route.Items().size(), 1U);
    const Data& last = levels[2].route.Items().at(1);
    EXPECT_EQ(last.At("type").Text(), "wait");
    EXPECT_THAT(ReadAs<std::vector<Vec2>>(last.At("points")), ElementsAre(Vec2(2, 3)));
}

TEST_F(MapTest, FaultsNameFileLineAndReason) {
    const auto object = [](const std::string& attributes, const std::string& body = "") {
        return fmt::format("<objectgroup><object name='first'/>\n<object {}>{}</object></objectgroup>", attributes,
                           body);
    };
    for (const auto& [layers, reason] : std::vector<std::pair<std::string, std::string>>{
             {object("type='nothing'"), "no template 'nothing'"},
             {object("name='first'"), "'first' is taken"},
             {object("type='gadget'", With({{"colour", "1"}})), "field 'colour'"},
             {object("type='twins'", With({{"power", "1"}})), "several components"},
             {object("type='gadget'", With({{"leg/power", "1"}})), "no such child"},
             {object("type='gadget'", With({{"power", "much"}})), "not a whole number"},
             {object("name='loop'", With({{"parent", "loop"}})), "no object 'loop'"},
             {object("type='gadget'", "<polyline points='0,0 1,1'/>"), "takes no path"},
             {object("type='prop'", With({{"picture", "throne"}})), "no prop 'throne'"},
             {"<layer><data encoding='csv'>\n99</data></layer>", "no tile 99"},
             {"\n<layer><data encoding='csv'>1,1</data></layer>", "has 2 tiles"},
             {"\n<layer><data encoding='base64'/></layer>", "CSV"},
             {"\n<layer></objectgroup>", "mismatch"},
         }) {
        // Stays empty if nothing is thrown, which fails the match below. Packing and spawning are
        // both inside the `try`, so a fault may surface in either.
        std::string message;
        try {
            Open(Pack({"."}, layers).front());
        } catch (const AssetError& error) {
            message = error.what();
        }
        EXPECT_THAT(message, testing::AllOf(HasSubstr("trial.tmx:3: "), HasSubstr(reason)));
    }
}

TEST_F(MapTest, AMapWithoutItsHeroOrAWayToFinishIsRefused) {
    const auto group = [](const std::string& name, std::initializer_list<const char*> types) {
        std::string objects;
        for (const char* type : types) objects += fmt::format("<object type='{}'/>", type);
        return fmt::format("<objectgroup name='{}'>{}</objectgroup>", name, objects);
    };
    // An empty reason means that the map must pack. A star or a goal trigger is no way to finish,
    // a home door or a rescue cage is. In the fourth case the `hard` group splits the map by
    // difficulty, and easy is left without an end.
    for (const auto& [ends, reason] : std::vector<std::pair<std::string, std::string>>{
             {group("objects", {"home-door"}), "the map places no hero"},
             {group("objects", {"hero", "star"}), "the map has no way to finish"},
             {group("objects", {"hero", "goal-trigger"}), "the map has no way to finish"},
             {group("objects", {"hero"}) + group("hard", {"home-door"}), "the map, easy, has no way to finish"},
             {group("objects", {"hero", "rescue-cage"}), ""},
             {group("objects", {"hero"}) + group("easy medium", {"home-door"}) + group("hard", {"rescue-cage"}), ""},
         }) {
        SCOPED_TRACE(ends);
        std::string message;
        try {
            Pack({"."}, "", ends);
        } catch (const AssetError& error) {
            message = error.what();
        }
        if (reason.empty()) {
            EXPECT_EQ(message, "");
        } else {
            EXPECT_THAT(message, testing::AllOf(HasSubstr("trial.tmx:1: "), HasSubstr(reason)));
        }
    }
}

}  // namespace
}  // namespace stone::packer
