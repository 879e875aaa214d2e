#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace stone {

/// A grid of unit tiles: seamless outlines for bodies, and filled boxes for triggers and casts.
class TileCollider : public Collider {
public:
    static void Describe(Schema<TileCollider>& schema);

private:
    void AddPieces(std::vector<Convex>& pieces) const override;
    std::vector<PointList> Outlines() const override;

    /// Cells are counted from the bottom left.
    bool IsSolid(int x, int y) const;
    int Width() const;
    int Height() const { return static_cast<int>(m_rows.size()); }

    Vec2 m_origin;                    ///< The bottom left corner of the grid.
    std::vector<std::string> m_rows;  ///< From the top; '#' is solid. Rows may differ in length.
};

}  // namespace stone
