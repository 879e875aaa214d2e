/*
 * Stores what is painted on each map cell as a set of bits, answers questions about the cells, and
 * groups hidden cells into passages. Cells are kept row by row, so a cell's index is y * width +
 * x. CellHash is separate and uses no map at all.
 */
#include "packer/terrain.h"

#include <algorithm>
#include <array>

namespace stone::packer {

Terrain::Terrain(int width, int height) : m_width(width), m_height(height), m_cells(width * height) {}

void Terrain::Paint(const PaintedCell& painted) {
    static constexpr std::array<std::pair<std::string_view, Kind>, 4> kNames{
        {{"ground", kGround}, {"ledge", kLedge}, {"wall", kWall}, {"hidden", kHidden}}};
    const auto named =
        std::ranges::find_if(kNames, [&](const auto& entry) { return entry.first == painted.kind->Text(); });
    if (named == kNames.end()) painted.kind->Fail("terrain is ground, ledge, wall or hidden");
    std::uint8_t& cell = m_cells[painted.cell.y * m_width + painted.cell.x];
    cell |= named->second;
    // Hidden wins over ground whichever is painted first: 1 | 8 = 9 becomes 8. Ledge and wall bits
    // stay.
    if (cell & kHidden) cell &= ~kGround;
}

bool Terrain::Is(int x, int y, int kinds) const {
    return (m_cells[std::clamp(y, 0, m_height - 1) * m_width + std::clamp(x, 0, m_width - 1)] & kinds) != 0;
}

CellTest Terrain::Where(int kinds) const {
    // The test holds a pointer to this Terrain and must not outlive it.
    return [this, kinds](int x, int y) { return Is(x, y, kinds); };
}

std::vector<std::vector<Cell>> Terrain::Passages() const {
    std::vector<std::vector<Cell>> passages;
    std::vector<bool> taken(m_cells.size());
    for (int start = 0; start < std::ssize(m_cells); ++start) {
        std::vector<Cell> passage;
        const auto take = [&](int x, int y) {
            // The bounds are checked first because Is clamps: a cell outside would otherwise
            // answer for the edge and be taken as hidden.
            if (x < 0 || y < 0 || x >= m_width || y >= m_height || taken[y * m_width + x] || !Is(x, y, kHidden)) return;
            taken[y * m_width + x] = true;
            passage.push_back({x, y});
        };
        take(start % m_width, start / m_width);
        // The passage is also the queue of a flood fill and grows during the loop, hence the index
        // and the copied cell, which survive a reallocation.
        for (std::size_t next = 0; next < passage.size(); ++next) {
            const Cell from = passage[next];
            for (const Cell step : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) take(from.x + step.x, from.y + step.y);
        }
        if (!passage.empty()) passages.push_back(std::move(passage));
    }
    return passages;
}

std::uint32_t CellHash(int x, int y, std::uint32_t salt) {
    // Unsigned arithmetic makes negative coordinates and overflow wrap in a defined way.
    std::uint32_t hash = static_cast<std::uint32_t>(x) * 0x9e3779b1 + static_cast<std::uint32_t>(y) * 0x85ebca6b + salt;
    hash = (hash ^ hash >> 16) * 0x7feb352d;
    hash = (hash ^ hash >> 15) * 0x846ca68b;
    return hash ^ hash >> 16;
}

}  // namespace stone::packer
