/*
 * Decorates a level with props from its world's catalogue. Props that the map places and the room
 * of its other objects are recorded first; Scatter then goes over the cells, rolls for each way of
 * mounting, picks a prop by weight and adds it if it fits. Every added prop takes up room itself,
 * so the order of the cells influences the result. Place and Avoid must therefore come before
 * Scatter, which can run only once because it gives away the collected props.
 */
#include "packer/map_props.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/codec.h"

namespace stone::packer {
namespace {

/// What an object is taken to cover, around its origin.
constexpr Rect kObjectRoom{{-1.2f, -0.4f}, {1.2f, 1.6f}};
constexpr Rect kTileRoom{{-0.5f, 0}, {0.5f, 1}};
/// A rectangle that is larger than this both ways is a zone, and nothing to look at.
constexpr float kLargestThing = 4;
/// Props that are taller stand in the open only.
constexpr float kIndoorHeight = 2.4f;
/// Neighbours may overlap by about this much.
constexpr Vec2 kOverlap{0.15f, 0.05f};

// From 0 to 0.999, so a chance of 1 or more always succeeds and a chance of 0 never does.
float Fraction(std::uint32_t hash) {
    return static_cast<float>(hash % 1000) / 1000;
}

// Tests the cells that the room overlaps. One from x = 1.2 to 2 touches only column 1, since its
// far edge is not counted.
bool AllCells(const Rect& room, const CellTest& test) {
    for (int y = static_cast<int>(std::floor(room.min.y)); static_cast<float>(y) < room.max.y; ++y) {
        for (int x = static_cast<int>(std::floor(room.min.x)); static_cast<float>(x) < room.max.x; ++x) {
            if (!test(x, y)) return false;
        }
    }
    return true;
}

}  // namespace

PropScatter::PropScatter(const Terrain& terrain, const Data& world, const Data& catalogue)
    : m_terrain(terrain), m_world(world), m_placed(Data::Kind::Map, world.Where()) {
    for (const auto& [key, mount] : {std::pair{"standing", Mount::Standing},
                                     {"hanging", Mount::Hanging},
                                     {"buried", Mount::Buried},
                                     {"mounted", Mount::Mounted}}) {
        for (const auto& [name, prop] : catalogue.At(key).Entries()) {
            // `m_latest` and the results of Pick point into `m_props`, so it must not grow after
            // this.
            m_props.push_back({name, mount, ReadAs<Vec2>(prop.At("size")), prop.At("weight").Int()});
        }
    }
}

// The position is where a prop is attached: the bottom of a standing one, the top of a hanging
// one, else the centre. A standing prop of 1 by 2 at (3, 5) has its centre at (3, 6).
Rect PropScatter::Prop::RoomAt(Vec2 position) const {
    if (mount == Mount::Standing) position.y += size.y / 2;
    if (mount == Mount::Hanging) position.y -= size.y / 2;
    return Rect::Around(position, size - kOverlap);
}

void PropScatter::Avoid(const MapObject& object) {
    const Affine placement = Affine::From(object.position, object.rotation, object.mirror);
    if (object.shape != MapObject::Shape::Rectangle) {
        m_taken.push_back(placement.Bounds(object.isTile ? kTileRoom : kObjectRoom));
    } else if (object.type == "no-props" || std::min(object.size.x, object.size.y) <= kLargestThing) {
        m_taken.push_back(placement.Bounds(Rect::Around({}, object.size)));
    }
}

// A prop that the map places is not tested with Fits, but scattered ones keep clear of it.
void PropScatter::Place(const MapObject& object) {
    const Data& picture = object.properties.At("picture");
    const auto prop = std::ranges::find(m_props, picture.Text(), &Prop::name);
    if (prop == m_props.end()) picture.Fail(fmt::format("{} has no prop '{}'", m_world.Text(), picture.Text()));
    const Data* scale = object.properties.Find("scale");
    Add(*prop, object.position, object.mirror * (scale ? ReadAs<Vec2>(*scale) : Vec2{1, 1}))
        .Set("rotation", Data::Number(object.rotation, object.origin));
}

Data PropScatter::Scatter(float density) {
    const CellArea area = m_terrain.Area();
    for (int y = 0; y < area.max.y; ++y) {
        for (int x = 0; x < area.max.x; ++x) {
            if (m_terrain.Is(x, y, Terrain::kGround)) {
                TryAt({x, y}, Mount::Buried, 0.05f * density);
                // The mounts below need a cell outside the ground. One such cell may be tried for
                // several of them.
                continue;
            }
            if (m_terrain.Is(x, y - 1, Terrain::kGround)) TryAt({x, y}, Mount::Standing, 0.62f * density);
            if (m_terrain.Is(x, y + 1, Terrain::kGround)) TryAt({x, y}, Mount::Hanging, 0.3f * density);
            // Torches and windows go where builders would put them: a little over head height.
            if (m_terrain.Is(x, y, Terrain::kWall) && m_terrain.Is(x, y - 3, Terrain::kGround | Terrain::kLedge) &&
                x % 3 == 0) {
                TryAt({x, y}, Mount::Mounted, 0.7f * density);
            }
        }
    }
    Data group(Data::Kind::Map, m_world.Where());
    group.Set("children", std::move(m_placed));
    return group;
}

void PropScatter::TryAt(Cell cell, Mount mount, float chance) {
    // Rolls are hashes of the cell, the mount, the map's height and the turn, so a roll in one
    // cell does not shift those in others.
    const auto roll = [&](std::uint32_t turn) {
        return CellHash(cell.x, cell.y, CellHash(static_cast<int>(mount), m_terrain.Area().max.y, turn));
    };
    if (Fraction(roll(0)) >= chance) return;
    const float height = mount == Mount::Standing ? 0 : mount == Mount::Hanging ? 1 : 0.5f;
    const Vec2 position = Vec2{cell.x, cell.y} + Vec2{0.3f + 0.4f * Fraction(roll(1)), height};
    const Prop* prop = Pick(mount, roll(2));
    if (prop && Fits(*prop, position)) Add(*prop, position, {roll(3) % 2 == 0 ? 1 : -1, 1});
}

const PropScatter::Prop* PropScatter::Pick(Mount mount, std::uint32_t roll) const {
    std::vector<const Prop*> lots;
    for (const Prop& prop : m_props) {
        // Weights 3 and 1 make four lots, three of them for the first prop. Leaving out the latest
        // avoids the same prop twice in a row; if it is the only one for this mount, nothing is
        // picked.
        if (prop.mount == mount && &prop != m_latest) lots.insert(lots.end(), std::max(prop.weight, 0), &prop);
    }
    return lots.empty() ? nullptr : lots[roll % lots.size()];
}

bool PropScatter::Fits(const Prop& prop, Vec2 position) const {
    const Rect room = prop.RoomAt(position);
    if (std::ranges::any_of(m_taken, [&](const Rect& taken) { return taken.Overlaps(room); })) return false;

    const CellTest ground = m_terrain.Where(Terrain::kGround);
    // A cell clear of the edge keeps a buried prop off the lip, and out from under the cover of a passage.
    if (prop.mount == Mount::Buried) return AllCells(Rect::Around(position, room.Size() + Vec2{2, 2}), ground);

    // Tall props treat walls as obstacles. Mounted ones need wall behind them, so above this
    // height they never fit.
    const int obstacles = Terrain::kLooksSolid | Terrain::kLedge | (prop.size.y > kIndoorHeight ? Terrain::kWall : 0);
    if (!AllCells(room, [&](int x, int y) { return !m_terrain.Is(x, y, obstacles); })) return false;
    if (prop.mount == Mount::Mounted) return AllCells(room, m_terrain.Where(Terrain::kWall));
    const float towardsSupport = prop.mount == Mount::Standing ? -0.5f : 0.5f;
    // A strip half a unit high, beyond the attached edge, must be ground across the room's width.
    // For a prop standing at y = 5 it spans 4.25 to 4.75, so row 4 has to carry it without a gap.
    return AllCells(Rect::Around(position + Vec2{0, towardsSupport}, {room.Size().x, 0.5f}), ground);
}

Data& PropScatter::Add(const Prop& prop, Vec2 position, Vec2 scale) {
    const Origin origin = m_world.Where();
    m_latest = &prop;
    m_taken.push_back(prop.RoomAt(position));
    // Nothing is removed from `m_placed` before Scatter hands it over, so the count gives a new
    // name each time.
    Data& object = m_placed.Set(fmt::format("prop-{}", m_placed.Entries().size()), Data(Data::Kind::Map, origin));
    object.Set("extends", Data::Scalar(prop.mount == Mount::Buried ? "buried-prop" : "prop", origin));
    object.Set("position", PointData(position, origin));
    object.Set("scale", PointData(scale, origin));
    object.Set("SpriteRenderer", Data(Data::Kind::Map, origin))
        .Set("sprite", Data::Scalar(m_world.Text() + "-props/" + prop.name, origin));
    return object;
}

}  // namespace stone::packer
