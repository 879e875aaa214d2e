#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "packer/build.h"

namespace stone::packer {

/// A square of the map, counted from the bottom left.
struct Cell {
    int x = 0;
    int y = 0;
};

/// Something placed on a map, in level units and the game's angles.
struct MapObject {
    enum class Shape { Point, Rectangle, Path };

    Origin origin;
    std::string name;
    std::string type;
    Shape shape = Shape::Point;
    Vec2 position;  ///< A rectangle's centre; a path's first point.
    Vec2 size;
    std::vector<Vec2> points;  ///< Of a path, or the one of a point.
    float rotation = 0;
    Vec2 mirror{1, 1};
    bool isTile = false;  ///< Painted on a tile layer, and so no larger than a cell.
    Data properties;
};

/// A cell painted with a tile that has the property `terrain`.
struct PaintedCell {
    Cell cell;
    const Data* kind = nullptr;
};

/// A tile layer or an object layer. Tiles that name a template are among its objects.
struct MapLayer {
    /// Whether its name has that word: "route hard" has two.
    bool Says(std::string_view word) const;

    std::string name;
    std::vector<PaintedCell> cells;
    std::vector<MapObject> objects;
};

/// The content of a Tiled map. Throws an `AssetError` for whatever the game cannot use.
class MapFile {
public:
    MapFile(const Build& build, const fs::path& file);
    MapFile(const MapFile&) = delete;

    Origin origin;
    int width = 0;
    int height = 0;
    Data properties;
    std::vector<MapLayer> layers;

private:
    class Reader;

    struct Tile {
        std::string type;
        Data properties;
        Vec2 anchor{0.5f, 0.5f};
    };

    std::vector<std::optional<Tile>> m_tiles;  ///< By global id.
};

/// [x, y], to a thousandth of a unit.
Data PointData(Vec2 point, Origin origin);

}  // namespace stone::packer
