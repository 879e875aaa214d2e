#include "engine/physics/tile_collider.h"

#include <set>

#include "engine/scene/schema.h"

namespace stone {

namespace {

struct Cell {
    Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    auto operator<=>(const Cell&) const = default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads it

    int x = 0;
    int y = 0;
};

// Walking round a tile counter-clockwise: the heading along its bottom, right, top and left side, and the corner at
// which each side starts.
constexpr std::array<Cell, 4> kHeadings{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
constexpr std::array<Cell, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

int LeftOf(int side) {
    return (side + 1) % 4;
}
int RightOf(int side) {
    return (side + 3) % 4;
}

}  // namespace

void TileCollider::Describe(Schema<TileCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("origin", &TileCollider::m_origin);
    schema.Field("rows", &TileCollider::m_rows);
}

bool TileCollider::IsSolid(int x, int y) const {
    if (x < 0 || y < 0 || y >= Height()) return false;
    const std::string& row = m_rows[Height() - 1 - y];
    return x < std::ssize(row) && row[x] == '#';
}

int TileCollider::Width() const {
    std::size_t width = 0;
    for (const std::string& row : m_rows) width = std::max(width, row.size());
    return static_cast<int>(width);
}

void TileCollider::AddPieces(std::vector<Convex>& pieces) const {
    const auto isRun = [this](int from, int to, int y) {
        for (int x = from; x < to; ++x) {
            if (!IsSolid(x, y)) return false;
        }
        return !IsSolid(from - 1, y) && !IsSolid(to, y);
    };
    // Each run of tiles in a row is one box, together with the equal runs above it.
    for (int y = 0, width = Width(); y < Height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const int from = x;
            while (IsSolid(x, y)) ++x;
            if (x == from || isRun(from, x, y - 1)) continue;
            int top = y + 1;
            while (isRun(from, x, top)) ++top;
            pieces.push_back(Convex::Box({m_origin + Vec2{from, y}, m_origin + Vec2{x, top}}));
        }
    }
}

std::vector<PointList> TileCollider::Outlines() const {
    const auto isSolid = [this](Cell cell) { return IsSolid(cell.x, cell.y); };
    std::set<Cell> walkedBottoms;

    // Keeps the tiles on the left hand. Turning left first keeps apart two tiles that share only a corner.
    const auto walkFrom = [&](Cell start) {
        PointList outline;
        Cell cell = start;
        int side = 0;
        do {
            if (side == 0) walkedBottoms.insert(cell);
            const Cell ahead = cell + kHeadings[side];
            const Cell diagonal = ahead + kHeadings[RightOf(side)];
            if (isSolid(ahead) && !isSolid(diagonal)) {
                cell = ahead;
                continue;
            }
            side = isSolid(ahead) ? RightOf(side) : LeftOf(side);
            if (isSolid(ahead)) cell = diagonal;
            const Cell corner = cell + kCorners[side];
            outline.push_back(m_origin + Vec2{corner.x, corner.y});
        } while (cell != start || side != 0);
        return outline;
    };

    // Every outline, that of a cave too, runs along the bottom of some tile.
    std::vector<PointList> outlines;
    for (int y = 0, width = Width(); y < Height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if (IsSolid(x, y) && !IsSolid(x, y - 1) && !walkedBottoms.contains({x, y})) {
                outlines.push_back(walkFrom({x, y}));
            }
        }
    }
    return outlines;
}

}  // namespace stone
