/*
 * Reads a Tiled map with its tilesets into layers of terrain cells and placed objects. MapFile's
 * constructor runs a Reader, which checks the map, fills the tile table from the tilesets and then
 * walks the layers, where tile numbers are looked up in that table. Tiled measures in pixels from
 * the top left with y down; all positions here are in tiles from the bottom left with y up, so
 * heights and angles change sign on the way. XmlFile turns offsets into lines, so that faults name
 * their place.
 */
#include "packer/map_file.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/scene/codec.h"

namespace stone::packer {
namespace {

// The high bits of a global tile id.
constexpr unsigned kFlippedX = 0x80000000;
constexpr unsigned kFlippedY = 0x40000000;
constexpr unsigned kTransposed = 0x20000000;
// Keeps the low 28 bits, so all four high bits are dropped before an id is looked up: 2147483653,
// or 0x80000005, is tile 5 flipped in x.
constexpr unsigned kTileId = 0x0fffffff;

constexpr int kLargestMap = 2000;
// Ids are indices into the tile table, so this also limits how far one tile can make it grow.
constexpr unsigned kMostTiles = 10000;

/// An XML document whose nodes know their lines.
class XmlFile {
public:
    XmlFile(const Build& build, const fs::path& file) : m_start(build.OriginIn(file, 1)) {
        // The line ends are gathered before parsing, as a parse error is already reported through
        // At. The text may go afterwards, because load_buffer works on its own copy.
        const std::string text = ReadText(file);
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
            m_lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
        }
        const pugi::xml_parse_result result = m_document.load_buffer(text.data(), text.size());
        if (!result) At(result.offset).Fail(result.description());
    }

    pugi::xml_node Root() const { return m_document.document_element(); }
    Origin Where(pugi::xml_node node) const { return At(node.offset_debug()); }

    Data Properties(pugi::xml_node owner) const {
        Data properties(Data::Kind::Map, Where(owner));
        for (const pugi::xml_node node : owner.child("properties").children("property")) {
            const Origin origin = Where(node);
            // Tiled saves a text of several lines as the content of the element, without a "value"
            // attribute.
            const std::string text = node.attribute("value").as_string(node.child_value());
            // Anything else is taken as it stands, so that prose and "#rrggbb" need no quotes.
            const bool isYaml = text == "~" || text.starts_with('[') || text.starts_with('{');
            properties.Set(node.attribute("name").value(),
                           isYaml ? ParseYaml(text, *origin.file, origin.line) : Data::Scalar(text, origin));
        }
        return properties;
    }

private:
    Origin At(std::ptrdiff_t offset) const {
        Origin origin = m_start;
        origin.line += static_cast<int>(std::ranges::lower_bound(m_lineEnds, offset) - m_lineEnds.begin());
        return origin;
    }

    Origin m_start;
    pugi::xml_document m_document;
    std::vector<std::ptrdiff_t> m_lineEnds;
};

/// Tiled has called this attribute both.
std::string TypeName(pugi::xml_node node) {
    return node.attribute("type").as_string(node.attribute("class").value());
}

}  // namespace

class MapFile::Reader {
public:
    Reader(const Build& build, const fs::path& file, MapFile& map)
        : m_build(build), m_folder(file.parent_path()), m_xml(build, file), m_map(map) {}

    void Read() {
        const pugi::xml_node root = m_xml.Root();
        m_map.origin = m_xml.Where(root);
        m_map.width = root.attribute("width").as_int();
        m_map.height = root.attribute("height").as_int();
        m_tileSize = root.attribute("tilewidth").as_float();
        if (std::string_view(root.attribute("orientation").value()) != "orthogonal" ||
            root.attribute("infinite").as_bool() || m_tileSize <= 0 ||
            m_tileSize != root.attribute("tileheight").as_float()) {
            m_map.origin.Fail("a map is orthogonal and finite, with square tiles");
        }
        if (std::min(m_map.width, m_map.height) < 1 || std::max(m_map.width, m_map.height) > kLargestMap) {
            m_map.origin.Fail(fmt::format("a map is 1 to {} tiles wide and high", kLargestMap));
        }
        m_map.properties = m_xml.Properties(root);
        // Tilesets come before layers: cells and objects look their tiles up by number, and the
        // table must not grow while references into it are in use. The map's height and tile size
        // are needed by then too.
        for (const pugi::xml_node tileset : root.children("tileset")) ReadTileset(tileset);
        ReadLayers(root, "");
    }

private:
    void ReadTileset(pugi::xml_node reference) {
        // The source is relative to the folder of the map, not to the working directory.
        const fs::path file = (m_folder / reference.attribute("source").value()).lexically_normal();
        if (!fs::is_regular_file(file)) m_xml.Where(reference).Fail("the tileset's source is not a file");
        const XmlFile xml(m_build, file);
        for (const pugi::xml_node node : xml.Root().children("tile")) {
            // The map numbers the tiles of all its tilesets in one row: with a "firstgid" of 5,
            // the tileset's tile 3 is number 8.
            const unsigned id = reference.attribute("firstgid").as_uint() + node.attribute("id").as_uint();
            if (id > kMostTiles) xml.Where(node).Fail("the tile's id is too high");
            Tile tile{TypeName(node), xml.Properties(node)};
            if (const Data* anchor = tile.properties.Find("anchor")) tile.anchor = ReadAs<Vec2>(*anchor);
            // The anchor is spent on placing the tile and must not pass to its objects as a
            // property.
            tile.properties.Erase("anchor");
            if (id >= m_map.m_tiles.size()) m_map.m_tiles.resize(id + 1);
            m_map.m_tiles[id] = std::move(tile);
        }
    }

    /// A layer takes on the names of the groups that it is in.
    void ReadLayers(pugi::xml_node group, const std::string& groupName) {
        for (const pugi::xml_node node : group.children()) {
            const std::string_view kind = node.name();
            // The names run together with spaces, so a layer "walls" in a group "back" is " back
            // walls", and MapLayer::Says finds either word.
            MapLayer layer{groupName + " " + node.attribute("name").value(), {}, {}};
            // Asked of groups as well, since the offset of a group would shift the layers in it.
            if (node.attribute("offsetx").as_float() != 0 || node.attribute("offsety").as_float() != 0) {
                m_xml.Where(node).Fail("a layer cannot have an offset");
            }
            if (kind == "group") ReadLayers(node, layer.name);
            if (kind == "layer") ReadCells(node, layer);
            for (const pugi::xml_node object : node.children("object")) layer.objects.push_back(ReadObject(object));
            if (kind == "layer" || kind == "objectgroup") m_map.layers.push_back(std::move(layer));
        }
    }

    void ReadCells(pugi::xml_node node, MapLayer& layer) const {
        const pugi::xml_node data = node.child("data");
        if (std::string_view(data.attribute("encoding").value()) != "csv") {
            m_xml.Where(node).Fail("a tile layer is saved as CSV");
        }
        const std::string_view text = data.child_value();
        const char* const end = text.data() + text.size();
        Origin origin = m_xml.Where(data);
        int count = 0;
        for (const char* at = text.data(); at != end;) {
            if (*at == ',' || std::isspace(static_cast<unsigned char>(*at))) {
                // Follows the lines of the CSV, so that a bad number is reported where it stands.
                if (*at++ == '\n') ++origin.line;
                continue;
            }
            unsigned id = 0;
            const auto [next, error] = std::from_chars(at, end, id);
            if (error != std::errc{}) origin.Fail("expected a tile's number");
            at = next;
            // Rows are saved from the top but cells count from the bottom: on a map 3 wide and 2
            // high, the fifth number (count 4) is cell 1, 0. A 0 is an empty cell, which still
            // counts.
            if (id != 0) AddTile(layer, {count % m_map.width, m_map.height - 1 - count / m_map.width}, id, origin);
            ++count;
        }
        if (count != m_map.width * m_map.height) {
            m_xml.Where(node).Fail(
                fmt::format("the layer has {} tiles, not {} x {}", count, m_map.width, m_map.height));
        }
    }

    void AddTile(MapLayer& layer, Cell cell, unsigned id, Origin origin) const {
        const Tile& tile = TileOf(id, origin);
        // A tile with a "terrain" property becomes a cell and makes no object; its flips are
        // ignored. The pointer leads into the tile table, which is complete by now.
        if (const Data* kind = tile.properties.Find("terrain")) return layer.cells.push_back({cell, kind});

        // Each of the eight ways to lay a tile is a quarter turn, mirrored or not.
        const bool flippedX = id & kFlippedX;
        const bool flippedY = id & kFlippedY;
        const bool transposed = id & kTransposed;
        MapObject& object = layer.objects.emplace_back();
        object.origin = origin;
        object.type = tile.type;
        object.properties = tile.properties;
        object.isTile = true;
        // The mirroring in x comes first, then the turn, counterclockwise when positive. Flipped
        // in y alone is mirrored and turned by 180 degrees; flipped both ways is only turned by
        // 180; transposed and flipped in x is a quarter turn clockwise without mirroring.
        object.rotation = transposed ? (flippedX ? -90.0f : 90.0f) : (flippedY ? 180.0f : 0.0f);
        object.mirror.x = (flippedX != flippedY) != transposed ? -1 : 1;
        const Vec2 half{0.5f, 0.5f};
        // Mirrors and turns the anchor about the middle of the cell. Flipped in y, an anchor at
        // the bottom middle (0.5, 0) lands at the top middle (0.5, 1).
        object.position = Vec2{cell.x, cell.y} + half + ((tile.anchor - half) * object.mirror).Rotated(object.rotation);
        object.points = {object.position};
    }

    MapObject ReadObject(pugi::xml_node node) const {
        MapObject object;
        object.origin = m_xml.Where(node);
        object.name = node.attribute("name").value();
        object.type = TypeName(node);
        object.properties = m_xml.Properties(node);
        // Tiled turns clockwise, so the sign changes along with the y axis.
        object.rotation = -node.attribute("rotation").as_float();
        const Vec2 size = Vec2{node.attribute("width").as_float(), node.attribute("height").as_float()} / m_tileSize;
        // Tiled turns an object about this point.
        const Vec2 pivot{node.attribute("x").as_float() / m_tileSize,
                         static_cast<float>(m_map.height) - node.attribute("y").as_float() / m_tileSize};
        const auto place = [&](Vec2 offset) { return pivot + offset.Rotated(object.rotation); };

        if (const unsigned id = node.attribute("gid").as_uint()) {
            const Tile& tile = TileOf(id, object.origin);
            if (object.type.empty()) object.type = tile.type;
            for (const auto& [key, value] : tile.properties.Entries()) {
                // What the object says itself goes before what its tile says.
                if (!object.properties.Find(key)) object.properties.Set(key, value);
            }
            object.mirror = {id & kFlippedX ? -1 : 1, id & kFlippedY ? -1 : 1};
            // A tile object hangs from its bottom left corner, and a flip mirrors the anchor
            // within its box: at size 2 x 1, an anchor of (0, 0) flipped in x moves to (2, 0),
            // before the object's turn.
            object.points = {place(size / 2 + (tile.anchor * size - size / 2) * object.mirror)};
        } else if (const pugi::xml_node path =
                       node.child("polyline") ? node.child("polyline") : node.child("polygon")) {
            object.shape = MapObject::Shape::Path;
            std::istringstream numbers(path.attribute("points").value());
            Vec2 point;
            for (char comma = 0; numbers >> point.x >> comma >> point.y;) {
                // Points are offsets in pixels from the pivot: with tiles of 32 pixels, "32,-16"
                // is 1 to the right and 0.5 up.
                object.points.push_back(place(Vec2{point.x, -point.y} / m_tileSize));
            }
            // The loop ends at the first thing that is no point. If that was not the end of the
            // text, something else stands there.
            if (object.points.empty() || !numbers.eof()) m_xml.Where(path).Fail("expected points as 'x,y x,y'");
        } else if (size != Vec2{}) {
            object.shape = MapObject::Shape::Rectangle;
            object.size = size;
            // A rectangle hangs from its top left corner, and its point is the middle: at size 2 x
            // 1, the offset is (1, -0.5), turned with the object.
            object.points = {place({size.x / 2, -size.y / 2})};
        } else {
            object.points = {pivot};
        }
        object.position = object.points.front();
        return object;
    }

    const Tile& TileOf(unsigned id, Origin origin) const {
        id &= kTileId;
        // Only tiles with an element of their own in the tileset are in the table; gaps between
        // them count as absent.
        if (id >= m_map.m_tiles.size() || !m_map.m_tiles[id]) origin.Fail(fmt::format("there is no tile {}", id));
        return *m_map.m_tiles[id];
    }

    const Build& m_build;
    fs::path m_folder;
    XmlFile m_xml;
    MapFile& m_map;
    float m_tileSize = 1;
};

MapFile::MapFile(const Build& build, const fs::path& file) {
    Reader(build, file, *this).Read();
}

bool MapLayer::Says(std::string_view word) const {
    std::string words = " " + name + " ";
    // Hyphens part words like spaces, and the spaces around the name let the first and last word
    // match whole: "front-wall" says "wall" but not "all".
    std::ranges::replace(words, '-', ' ');
    return words.find(fmt::format(" {} ", word)) != std::string::npos;
}

Data PointData(Vec2 point, Origin origin) {
    Data list(Data::Kind::List, origin);
    for (const double value : {point.x, point.y})
        list.Push(Data::Number(std::round(value * 1000) / 1000 + 0.0, origin));
    return list;
}

}  // namespace stone::packer
