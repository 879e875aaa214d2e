/*
 * Turns each map under "levels" into one level or three, and adds every level to the build as a
 * template and a route. A level is made in a fixed order: the layers are walked to paint the
 * terrain, collect the route and sort the objects; then props are scattered; last, an ObjectPlacer
 * puts the objects in the tree. Scattering needs the finished terrain and the room that objects
 * take, and the check for a hero and an exit needs all objects placed. Maps are worked on in
 * parallel, but their results join the build one by one.
 */
#include "packer/map_level.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/scene/type_info.h"
#include "packer/map_objects.h"
#include "packer/map_props.h"
#include "packer/map_terrain.h"

namespace stone::packer {
namespace {

constexpr std::array<std::string_view, 3> kDifficulties{"easy", "medium", "hard"};

/// Walls and the lethal floor are this thick, and reach this far past the map's corners.
constexpr float kBoundSize = 20;
/// Whatever falls is out of sight by this depth.
constexpr float kFallDepth = 2;
/// Keeps a camera that is on the map's very edge inside the borders.
constexpr float kBorderGap = 0.02f;

bool IsForSomeDifficulties(const MapLayer& layer) {
    return std::ranges::any_of(kDifficulties, [&](std::string_view word) { return layer.Says(word); });
}

// For a map of 40 by 20, `low` is (-20, -20) and `high` is (60, 40). The boxes overlap at the
// corners, which leaves no gap there. The top of the kill floor is at -2, so its box begins where
// a falling object is already out of sight.
void AddBounds(Data& children, const MapFile& map) {
    const auto add = [&](std::string_view name, const char* base, Rect box) {
        Data& object = children.Set(name, Data(Data::Kind::Map, map.origin));
        object.Set("extends", Data::Scalar(base, map.origin));
        object.Set("position", PointData(box.Center(), map.origin));
        object.Set("BoxCollider", Data(Data::Kind::Map, map.origin)).Set("size", PointData(box.Size(), map.origin));
    };
    const Vec2 size{map.width, map.height};
    const Vec2 low{-kBoundSize, -kBoundSize};
    const Vec2 high = size - low;
    add("border-left", "camera-border", {low, {-kBorderGap, high.y}});
    add("border-right", "camera-border", {{size.x + kBorderGap, low.y}, high});
    add("border-bottom", "camera-border", {low, {high.x, -kBorderGap}});
    add("border-top", "camera-border", {{low.x, size.y + kBorderGap}, high});
    add("wall-left", "side-wall", {low, {0, high.y}});
    add("wall-right", "side-wall", {{size.x, low.y}, high});
    add("kill-floor", "kill-floor", {low, {high.x, -kFallDepth}});
}

/// A level begins with its hero and ends at a door or a cage; a boss, a trigger or a last wave only open the door.
void RequireStartAndEnd(const MapFile& map, const ObjectPlacer& placed, std::string_view difficulty) {
    const std::string level = difficulty.empty() ? "the map" : fmt::format("the map, {},", difficulty);
    if (!placed.Placed({"Player"})) map.origin.Fail(fmt::format("{} places no hero", level));
    // Each difficulty is checked by itself: a map whose only exit is in a layer for "easy" fails
    // for "medium".
    if (!placed.Placed({"ObjectHome", "ObjectHomeRescue"})) {
        map.origin.Fail(fmt::format("{} has no way to finish: it places no home-door or rescue-cage", level));
    }
}

// The step starts as a copy of the object's properties, so whatever is written on the object
// reaches the route. The points stay in map units.
Data RouteStep(const MapObject& object) {
    Data step = object.properties;
    step.Set("type", Data::Scalar(object.type, object.origin));
    Data& points = step.Set("points", Data(Data::Kind::List, object.origin));
    for (const Vec2 point : object.points) points.Push(PointData(point, object.origin));
    return step;
}

PackedLevel MakeLevel(const MapFile& map, std::string name, std::string_view difficulty, const Data& worlds) {
    const Data& world = map.properties.At("world");
    const Data* catalogue = worlds.Find(world.Text());
    if (!catalogue) world.Fail(fmt::format("there is no world '{}'", world.Text()));
    if (map.properties.At("idea").Text().empty()) map.origin.Fail("the property 'idea' says what the level is about");

    PackedLevel level{std::move(name), Data(Data::Kind::Map, map.origin), Data(Data::Kind::List, map.origin)};
    Terrain terrain(map.width, map.height);
    PropScatter props(terrain, world, *catalogue);
    std::vector<const MapObject*> objects;
    for (const MapLayer& layer : map.layers) {
        // A layer without a difficulty word goes into every level of the map. `difficulty` is
        // empty only when no layer has such a word, and then nothing is skipped.
        if (IsForSomeDifficulties(layer) && !layer.Says(difficulty)) continue;
        for (const PaintedCell& painted : layer.cells) terrain.Paint(painted);
        for (const MapObject& object : layer.objects) {
            // Objects of a route layer only describe the route: they are not placed in the level,
            // and props do not avoid them.
            if (layer.Says("route")) {
                level.route.Push(RouteStep(object));
            } else if (object.type == "prop") {
                props.Place(object);
            } else {
                props.Avoid(object);
                // These pointers lead into `map`, which has to outlive the placing below.
                if (object.type != "no-props") objects.push_back(&object);
            }
        }
    }

    Data scenery(Data::Kind::Map, map.origin);
    const Data* density = map.properties.Find("props");
    scenery.Set("props", props.Scatter(density ? density->Float() : 1));
    AddTerrain(scenery, terrain, world);
    AddBounds(scenery, map);

    level.tree.Set("extends", Data::Scalar("world-" + world.Text(), world.Where()));
    for (const auto& [key, value] : map.properties.Entries()) {
        // These three have been used above. Any other property has to be a registered component,
        // and is set on the root of the level.
        if (key == "world" || key == "idea" || key == "props") continue;
        if (!Registry::Get().Find(key)) value.Fail(fmt::format("'{}' is not world, idea, props or a component", key));
        level.tree.Set(key, value);
    }
    Data& group =
        level.tree.Set("children", Data(Data::Kind::Map, map.origin)).Set("scenery", Data(Data::Kind::Map, map.origin));
    // The position also reserves the name: ObjectPlacer takes a child that has one for placed, so
    // a map object called "scenery" fails.
    group.Set("position", PointData({}, map.origin));
    group.Set("children", std::move(scenery));
    ObjectPlacer placer(level.tree);
    placer.Place(objects);
    RequireStartAndEnd(map, placer, difficulty);
    return level;
}

}  // namespace

std::vector<PackedLevel> MakeLevels(const MapFile& map, std::string_view name, const Data& worlds) {
    // One layer with a difficulty word is enough to get all three levels, even if the other two
    // words appear nowhere.
    if (std::ranges::none_of(map.layers, IsForSomeDifficulties)) {
        return {MakeLevel(map, fmt::format("level-{}", name), "", worlds)};
    }
    std::vector<PackedLevel> levels;
    levels.reserve(kDifficulties.size());
    for (const std::string_view difficulty : kDifficulties) {
        levels.push_back(MakeLevel(map, fmt::format("level-challenge-{}-{}", name, difficulty), difficulty, worlds));
    }
    return levels;
}

void PackMaps(Build& build) {
    const std::vector<fs::path> files = build.Sources("levels", ".tmx");
    if (files.empty()) return;
    const Data worlds = build.ReadYaml(build.SourceFolder() / "levels/worlds.yaml");
    Data authored;
    authored.Set("templates", build.Library().At("templates"));
    // Has to come before the maps are made into levels, because ObjectPlacer expands the templates
    // that objects name.
    Assets::Get().Mount(std::move(authored));

    std::vector<std::vector<PackedLevel>> levels(files.size());
    // Each call writes only its own element of `levels`. The entries are added afterwards in the
    // order of `files`, so it does not matter which map is done first.
    ForEachInParallel(files.size(), [&](std::size_t i) {
        levels[i] = MakeLevels(MapFile(build, files[i]), files[i].stem().string(), worlds);
    });
    for (std::vector<PackedLevel>& ofMap : levels) {
        for (PackedLevel& level : ofMap) {
            build.AddEntry("templates", level.name, std::move(level.tree));
            build.AddEntry("routes", level.name, std::move(level.route));
        }
    }
}

}  // namespace stone::packer
