/*
 * Turns the flagged cells of a `Terrain` into the scene data of tile maps: back walls, ledges,
 * ground, and a cover for each hidden passage. Each builder makes a `TileWriter`, asks it for
 * layers by handing it tests on cells, and ends with `Finish`, which moves the result out and
 * leaves the writer spent. The layers of one writer share a list of picture names, and the rows of
 * tiles and corners refer to it by character. In the grid y grows upward, while rows are written
 * from the top.
 */
#include "packer/map_terrain.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/format.h>

#include "engine/render/tile_map.h"

namespace stone::packer {
namespace {

/// How far the terrain is drawn beyond the map: enough for a zoomed-out view of a small arena.
constexpr int kMargin = 14;
/// Fill pictures are windows on a pattern of this many tiles.
constexpr Cell kPattern{6, 4};
/// How far the shadow of the ground reaches over a back wall, in tiles.
constexpr int kWallShadow = 2;

// A piece with more than one variant gets a number after its name: "top" with 3 variants becomes
// "top-0", "top-1" or "top-2".
struct EdgePiece {
    std::string_view name;
    std::uint32_t variants = 1;
};

/// By the solid cells around a corner of the grid: 1 below left, 2 below right, 4 above left, 8 above right.
constexpr std::array<EdgePiece, 16> kEdgePieces{{
    {},
    {"top-right"},
    {"top-left"},
    {"top", 3},
    {"bottom-right"},
    {"right", 2},
    {"falling"},
    {"inner-top-right"},
    {"bottom-left"},
    {"rising"},
    {"left", 2},
    {"inner-top-left"},
    {"bottom", 2},
    {"inner-bottom-right"},
    {"inner-bottom-left"},
    {},
}};

// Corner (x, y) is the lower left corner of cell (x, y). With only the two lower cells solid the
// sum is 1 + 2 = 3, which is "top" in `kEdgePieces`. The sums 0 and 15 have no name there, as no
// outline passes such a corner.
std::size_t CellsAround(int x, int y, const CellTest& test) {
    return test(x - 1, y - 1) * 1U + test(x, y - 1) * 2U + test(x - 1, y) * 4U + test(x, y) * 8U;
}

/// From a corner of the grid to the nearest cell that passes the test, as a share of `reach` tiles, at most 1.
float Remoteness(int x, int y, int reach, const CellTest& test) {
    // Starting at the square of `reach` caps the result at 1, also when no cell in range passes
    // the test.
    int nearest = reach * reach;
    for (int dy = -reach; dy < reach; ++dy) {
        for (int dx = -reach; dx < reach; ++dx) {
            // A cell at a negative offset ends one tile nearer than its offset says: -1 and 0 both
            // touch the corner and give a gap of 0, while -2 and 1 both leave a gap of one tile.
            const int gapX = dx < 0 ? dx + 1 : dx;
            const int gapY = dy < 0 ? dy + 1 : dy;
            const int squared = gapX * gapX + gapY * gapY;
            if (squared < nearest && test(x + dx, y + dy)) nearest = squared;
        }
    }
    return std::sqrt(static_cast<float>(nearest)) / static_cast<float>(reach);
}

/// Writes the object of one `TileMap`, over an area of the grid.
class TileWriter {
public:
    TileWriter(std::string_view base, CellArea area, const Data& world)
        : m_area(area),
          m_sheet(world.Text() + "-terrain/"),
          m_origin(world.Where()),
          m_object(Data::Kind::Map, m_origin) {
        m_object.Set("extends", Data::Scalar(std::string(base), m_origin));
    }

    // An empty name from `picture` leaves the cell empty.
    void Tiles(const std::function<std::string(int, int)>& picture) {
        m_tileMap.Set("tiles", Rows(0, [&](int x, int y) { return Symbol(picture(x, y)); }));
    }

    void Fill(std::string_view pattern, const CellTest& filled) {
        // `%` keeps the sign of its left side, so a plain remainder would go negative below zero:
        // -1 % 6 is -1, and the wrap makes it 5.
        const auto wrap = [](int value, int period) { return (value % period + period) % period; };
        Tiles([&](int x, int y) {
            // Rows of the pattern count downward, so y is negated. Cell (7, 1) gives row wrap(-1,
            // 4) = 3 and column wrap(7, 6) = 1, hence picture 3 * 6 + 1 = 19.
            return filled(x, y) ? fmt::format("{}-{}", pattern, wrap(-y, kPattern.y) * kPattern.x + wrap(x, kPattern.x))
                                : "";
        });
    }

    /// Outlines the `solid` cells, at the corners that touch an `own` cell.
    void Edges(std::string_view set, const CellTest& solid, const CellTest& own) {
        const auto symbol = [&](int x, int y) {
            const EdgePiece& piece = kEdgePieces[CellsAround(x, y, solid)];
            // Both tests are needed: the first drops corners amid solid or open cells, the second
            // drops outlines that belong to another layer.
            if (piece.name.empty() || CellsAround(x, y, own) == 0) return TileMap::kEmpty;
            const std::string name = fmt::format("{}-{}", set, piece.name);
            return Symbol(piece.variants > 1 ? fmt::format("{}-{}", name, CellHash(x, y) % piece.variants) : name);
        };
        m_tileMap.Set("corners", Rows(1, symbol));
    }

    /// `darkness`, 0 to 1, is asked at the corners that touch an `own` cell.
    void Shade(const CellTest& own, const std::function<float(int, int)>& darkness) {
        const auto digit = [&](int x, int y) {
            if (CellsAround(x, y, own) == 0) return TileMap::kEmpty;
            // One character holds the shade, from '0' for none up to '0' + `kDarkestShade`, so
            // `darkness` must stay within 0 to 1.
            return static_cast<char>('0' + std::lround(darkness(x, y) * TileMap::kDarkestShade));
        };
        m_tileMap.Set("shade", Rows(1, digit));
    }

    // Uses the same area and origin as the tile map, so that what blocks lines up with what is
    // drawn. `solid` may differ from the cells that were filled.
    void Collide(const CellTest& solid) {
        Data& collider = m_object.Set("TileCollider", Data(Data::Kind::Map, m_origin));
        collider.Set("origin", PointData({m_area.min.x, m_area.min.y}, m_origin));
        collider.Set("rows", Rows(0, [&](int x, int y) { return solid(x, y) ? '#' : '.'; }));
    }

    // Has to come last, and once, because it moves both maps out. The pictures are listed only
    // here, when all layers have named theirs.
    Data Finish() {
        m_tileMap.Set("origin", PointData({m_area.min.x, m_area.min.y}, m_origin));
        Data& pictures = m_tileMap.Set("pictures", Data(Data::Kind::List, m_origin));
        for (const std::string& name : m_pictures) pictures.Push(Data::Scalar(m_sheet + name, m_origin));
        m_object.Set("TileMap", std::move(m_tileMap));
        return std::move(m_object);
    }

private:
    char Symbol(const std::string& picture) {
        if (picture.empty()) return TileMap::kEmpty;
        const auto index = std::ranges::find(m_pictures, picture) - m_pictures.begin();
        // `index` was taken before the push, so for a new picture it is the old size, which is
        // just where the picture lands. The list must keep this order, as rows already written
        // count on it.
        if (index == std::ssize(m_pictures)) m_pictures.push_back(picture);
        return static_cast<char>(TileMap::kFirstPicture + index);
    }

    /// From the top. There is one corner more than there are cells, each way.
    Data Rows(int extra, const std::function<char(int, int)>& symbol) const {
        Data rows(Data::Kind::List, m_origin);
        for (int y = m_area.max.y + extra - 1; y >= m_area.min.y; --y) {
            std::string row;
            for (int x = m_area.min.x; x < m_area.max.x + extra; ++x) row += symbol(x, y);
            // Drops the empty cells at the end of a row. In a row of nothing else the search gives
            // `npos`, and `npos` + 1 is 0, so all of it goes. The empty text is still pushed, or
            // the rows below would move up.
            row.erase(row.find_last_not_of(TileMap::kEmpty) + 1);
            rows.Push(Data::Scalar(std::move(row), m_origin));
        }
        return rows;
    }

    CellArea m_area;
    std::string m_sheet;
    // Has to stay above `m_object` and `m_tileMap`: members are built in the order of declaration,
    // and both of those take it.
    Origin m_origin;
    Data m_object;
    Data m_tileMap{Data::Kind::Map, m_origin};
    std::vector<std::string> m_pictures;
};

/// Draws the `own` cells as ground, whose outline is that of the `solid` ones.
void DrawGround(TileWriter& writer, const Terrain& terrain, const CellTest& own, const CellTest& solid) {
    // Depth is measured to cells that do not look solid, not to cells outside `own`. Thus a
    // passage's cover gets the same shade as the ground at the corners they share, and no seam
    // shows.
    const CellTest open = [&](int x, int y) { return !terrain.Is(x, y, Terrain::kLooksSolid); };
    writer.Fill("fill", own);
    writer.Edges("edge", solid, own);
    writer.Shade(own, [&](int x, int y) { return Remoteness(x, y, Terrain::kDeepest, open); });
}

// A cell without `kGround` gets neither a picture nor a '#' here, even when it looks solid.
// Covering a passage is left to `Cover`.
Data Ground(const Terrain& terrain, const Data& world) {
    TileWriter writer("terrain-tiles", terrain.Area().Grown(kMargin), world);
    const CellTest ground = terrain.Where(Terrain::kGround);
    DrawGround(writer, terrain, ground, ground);
    writer.Collide(ground);
    return writer.Finish();
}

Data Walls(const Terrain& terrain, const Data& world) {
    TileWriter writer("wall-tiles", terrain.Area().Grown(kMargin), world);
    const CellTest ground = terrain.Where(Terrain::kGround);
    const CellTest seen = [&](int x, int y) {
        return terrain.Is(x, y, Terrain::kWall | Terrain::kHidden) && !ground(x, y);
    };
    writer.Fill("wall", seen);
    // Cells that look solid count as part of the outline's shape, so a wall that runs on into the
    // ground gets no edge there.
    writer.Edges("wall", terrain.Where(Terrain::kWall | Terrain::kLooksSolid), [&](int x, int y) {
        return terrain.Is(x, y, Terrain::kWall) && !terrain.Is(x, y, Terrain::kLooksSolid);
    });
    // The shadow is remoteness turned round: a corner that touches ground gets 1, one that is a
    // tile away 0.5, and from two tiles on it is 0.
    writer.Shade(seen, [&](int x, int y) { return 1 - Remoteness(x, y, kWallShadow, ground); });
    return writer.Finish();
}

Data Ledges(const Terrain& terrain, const Data& world) {
    const CellArea area = terrain.Area();
    const Origin origin = world.Where();
    const CellTest ledge = [&](int x, int y) {
        // The bounds on x also end the search for a run's length further down, which has no limit
        // of its own.
        return x >= 0 && x < area.max.x && terrain.Is(x, y, Terrain::kLedge) && !terrain.Is(x, y, Terrain::kGround);
    };
    TileWriter writer("ledge-tiles", area, world);
    writer.Tiles([&](int x, int y) -> std::string {
        if (!ledge(x, y)) return "";
        // Ground counts as a neighbour too, so a ledge that meets it shows no end on that side.
        const bool left = terrain.Is(x - 1, y, Terrain::kLedge | Terrain::kGround);
        const bool right = terrain.Is(x + 1, y, Terrain::kLedge | Terrain::kGround);
        return left ? (right ? "ledge-middle" : "ledge-right") : (right ? "ledge-left" : "ledge-single");
    });
    Data ledges = writer.Finish();

    Data& runs = ledges.Set("children", Data(Data::Kind::Map, origin));
    for (int y = 0; y < area.max.y; ++y) {
        for (int x = 0; x < area.max.x; ++x) {
            // Only the leftmost cell of a run goes on, so each run gives one child, however long
            // it is.
            if (!ledge(x, y) || ledge(x - 1, y)) continue;
            int length = 1;
            while (ledge(x + length, y)) ++length;
            Data& run = runs.Set(fmt::format("ledge-{}-{}", x, y), Data(Data::Kind::Map, origin));
            run.Set("extends", Data::Scalar("ledge", origin));
            // The middle of the run's upper side: three cells from x = 4 at y = 2 give position
            // (5.5, 3) and scale (3, 1).
            run.Set("position", PointData({x + length / 2.0, y + 1}, origin));
            run.Set("scale", PointData({length, 1}, origin));
        }
    }
    return ledges;
}

/// The cover of a passage reaches one cell into the ground around it, to hide the passage's own edges.
Data Cover(const std::vector<Cell>& passage, const Terrain& terrain, const Data& world) {
    // Starts from the first cell, so a passage must not be empty. `max` lies one past the last
    // cell.
    CellArea area{passage.front(), passage.front()};
    std::set<std::pair<int, int>> inside;
    std::set<std::pair<int, int>> covered;
    for (const auto [x, y] : passage) {
        area.min = {std::min(area.min.x, x), std::min(area.min.y, y)};
        area.max = {std::max(area.max.x, x + 1), std::max(area.max.y, y + 1)};
        inside.emplace(x, y);
        // Walks the 3 by 3 block around the cell: 0 is below left, 4 the cell itself, 8 above
        // right.
        for (int i = 0; i < 9; ++i) {
            const Cell near{x + i % 3 - 1, y + i / 3 - 1};
            if (terrain.Is(near.x, near.y, Terrain::kLooksSolid)) covered.emplace(near.x, near.y);
        }
    }
    TileWriter writer("hidden-tiles", area.Grown(1), world);
    const CellTest own = [&](int x, int y) { return covered.contains({x, y}); };
    DrawGround(writer, terrain, own, terrain.Where(Terrain::kLooksSolid));
    // Only the passage's own cells go into the collider, without the ring of ground that the cover
    // also draws.
    writer.Collide([&](int x, int y) { return inside.contains({x, y}); });
    return writer.Finish();
}

}  // namespace

void AddTerrain(Data& children, const Terrain& terrain, const Data& world) {
    children.Set("walls", Walls(terrain, world));
    children.Set("ledges", Ledges(terrain, world));
    children.Set("terrain", Ground(terrain, world));
    // Passages are numbered from 1, in the order in which the terrain gives them.
    int count = 0;
    for (const std::vector<Cell>& passage : terrain.Passages()) {
        children.Set(fmt::format("passage-{}", ++count), Cover(passage, terrain, world));
    }
}

}  // namespace stone::packer
