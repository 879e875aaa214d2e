#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "packer/map_file.h"

namespace stone::packer {

/// The cells from `min` up to but not including `max`.
struct CellArea {
    CellArea Grown(int cells) const { return {{min.x - cells, min.y - cells}, {max.x + cells, max.y + cells}}; }

    Cell min;
    Cell max;
};

using CellTest = std::function<bool(int x, int y)>;

/// What is painted on a map. Beyond its edge, the outermost cells go on for ever.
class Terrain {
public:
    enum Kind : std::uint8_t { kGround = 1, kLedge = 2, kWall = 4, kHidden = 8, kLooksSolid = kGround | kHidden };

    /// The depth, in tiles, at which the ground is at its darkest.
    static constexpr int kDeepest = 4;

    Terrain(int width, int height);

    /// A hidden passage is cut out of the ground that it is painted over.
    void Paint(const PaintedCell& painted);

    CellArea Area() const { return {{0, 0}, {m_width, m_height}}; }
    /// Whether the cell is of any of those kinds.
    bool Is(int x, int y, int kinds) const;
    CellTest Where(int kinds) const;

    /// Each set of hidden cells that touch by their sides.
    std::vector<std::vector<Cell>> Passages() const;

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_cells;
};

/// A number that depends on a place alone, so that an edit to a map changes its decoration only nearby.
std::uint32_t CellHash(int x, int y, std::uint32_t salt = 0);

}  // namespace stone::packer
