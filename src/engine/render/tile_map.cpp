/*
 * Turns rows of characters into textured quads: a character picks a picture, a digit picks the
 * tint of a grid corner, and a space leaves the place empty. OnAuthor checks the characters on the
 * template, and PictureAt later indexes by them without a check of its own. Cells count from the
 * bottom left although rows are stored from the top; SymbolAt does that flip for all lookups. Draw
 * and Cover both take the view into grid space through the inverse placement and then go cell by
 * cell.
 */
#include "engine/render/tile_map.h"

#include <array>
#include <cmath>
#include <tuple>

#include <fmt/core.h>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"

namespace stone {
namespace {

// Neither coordinate may be negative; past the top row or the end of a row the place reads as
// empty. With three rows, y = 0 reads rows[2] and y = 2 reads rows[0].
char SymbolAt(const std::vector<std::string>& rows, int x, int y) {
    if (y >= std::ssize(rows)) return TileMap::kEmpty;
    const std::string& row = rows[rows.size() - 1 - y];
    return x < std::ssize(row) ? row[x] : TileMap::kEmpty;
}

/// `colors` go round from the bottom left, counter-clockwise.
void DrawQuad(DrawList& list, const Sprite& sprite, Vec2 pivot, const std::array<Color, 4>& colors,
              const Affine& placement, const Paint& paint) {
    static constexpr std::array kIndices{0, 1, 2, 0, 2, 3};
    const Vec2 low = pivot + sprite.box.min / kPixelsPerUnit;
    const Vec2 high = pivot + sprite.box.max / kPixelsPerUnit;
    const Rect& uv = sprite.uv;
    const std::array<Vertex, 4> vertices{{{low, uv.min, colors[0]},
                                          {{high.x, low.y}, {uv.max.x, uv.min.y}, colors[1]},
                                          {high, uv.max, colors[2]},
                                          {{low.x, high.y}, {uv.min.x, uv.max.y}, colors[3]}}};
    list.DrawMesh(sprite.texture, vertices, kIndices, placement, paint);
}

}  // namespace

void TileMap::Describe(Schema<TileMap>& schema) {
    schema.Extends<Renderer>();
    schema.Field("origin", &TileMap::origin);
    schema.Field("pictures", &TileMap::pictures);
    schema.Field("tiles", &TileMap::tiles);
    schema.Field("corners", &TileMap::corners);
    schema.Field("shade", &TileMap::shade);
    schema.Field("shadeColor", &TileMap::shadeColor);
}

void TileMap::OnAuthor() {
    // With three pictures '0', '1' and '2' pass and '3' is refused, which keeps the index in
    // PictureAt within the list.
    const auto check = [](const std::vector<std::string>& rows, char first, std::ptrdiff_t count) {
        for (const std::string& row : rows) {
            for (const char symbol : row) {
                if (symbol != kEmpty && (symbol < first || symbol - first >= count)) {
                    Refuse(fmt::format("'{}' stands for nothing in this tile map", symbol));
                }
            }
        }
    };
    check(tiles, kFirstPicture, std::ssize(pictures));
    check(corners, kFirstPicture, std::ssize(pictures));
    check(shade, '0', kDarkestShade + 1);
}

void TileMap::Draw(DrawList& list) {
    if (color.a <= 0) return;
    const Affine placement = Owner().Placement() * Affine{.origin = origin};
    // Half a cell more, for the pictures on corners.
    const Rect view = placement.Inverse().Bounds(list.View());
    // A view from 3.2 to 13.2 widens to 2.7 to 13.7, so columns 2 to 13 are visited. The clip uses
    // the size of `tiles`, so corner pictures beyond that grid are not drawn.
    const Rect seen = Rect::Around(view.Center(), view.Size() + Vec2{1, 1}).Intersection({{}, {Width(), tiles.size()}});
    const auto forEachSeen = [&](const std::vector<std::string>& rows, const auto& draw) {
        // The far end is included because n cells have n + 1 corners; for tiles that extra row and
        // column read as empty.
        for (int y = static_cast<int>(seen.min.y); static_cast<float>(y) <= seen.max.y; ++y) {
            for (int x = static_cast<int>(seen.min.x); static_cast<float>(x) <= seen.max.x; ++x) {
                if (const Sprite* sprite = PictureAt(rows, x, y)) draw(*sprite, x, y);
            }
        }
    };

    forEachSeen(tiles, [&](const Sprite& sprite, int x, int y) {
        // The order must match the one DrawQuad expects. Neighbouring tiles look up the same
        // corners, so the tint runs on across their shared edge.
        const std::array colors{ShadeAt(x, y), ShadeAt(x + 1, y), ShadeAt(x + 1, y + 1), ShadeAt(x, y + 1)};
        DrawQuad(list, sprite, {x + 0.5, y + 0.5}, colors, placement,
                 {.color = color, .opaque = sprite.opaque && color.a >= 1});
    });
    forEachSeen(corners, [&](const Sprite& sprite, int x, int y) {
        DrawQuad(list, sprite, {x, y}, {}, placement, {color});
    });
}

Rect TileMap::Bounds() const {
    return Owner().Placement().Bounds({origin - Vec2{1, 1}, origin + Vec2{Width() + 1, tiles.size() + 1}});
}

Rect TileMap::Cover(const Rect& view) const {
    const Affine placement = Owner().Placement() * Affine{.origin = origin};
    const Rect none{view.min, view.min};
    // Cells map to upright rectangles in the scene only without turn or skew, and a zero
    // determinant leaves no inverse to find the cells with.
    if (color.a < 1 || placement.xAxis.y != 0 || placement.yAxis.x != 0 || placement.Determinant() == 0) return none;
    const Rect cells = placement.Inverse().Bounds(view);
    // Rounded outwards, since a cell seen in part must be opaque too: 2.3 to 5.6 gives columns 2
    // to 5, with `right` at 6.
    const int left = static_cast<int>(std::floor(cells.min.x));
    const int right = static_cast<int>(std::ceil(cells.max.x));
    const int bottom = static_cast<int>(std::floor(cells.min.y));
    const int top = static_cast<int>(std::ceil(cells.max.y));
    const auto rowIsOpaque = [&](int y) {
        for (int x = left; x < right; ++x) {
            if (!IsOpaqueAt(x, y)) return false;
        }
        return true;
    };
    int bestFrom = 0;
    int bestTo = 0;
    // Finds the longest run of opaque rows. If rows 0, 1, 3, 4 and 5 of six are opaque, the runs
    // are [0, 2) and [3, 6), and the second wins with three rows. Of equal runs the lowest stays.
    // The last line of the loop steps over a row that is not opaque, which would otherwise hold it
    // forever.
    for (int y = bottom; y < top;) {
        const int from = y;
        while (y < top && rowIsOpaque(y)) ++y;
        if (y - from > bestTo - bestFrom) std::tie(bestFrom, bestTo) = std::pair(from, y);
        y = std::max(y, from + 1);
    }
    if (bestTo == bestFrom) return none;
    return placement.Bounds({{static_cast<float>(left), static_cast<float>(bestFrom)},
                             {static_cast<float>(right), static_cast<float>(bestTo)}});
}

bool TileMap::IsOpaqueAt(int x, int y) const {
    if (x < 0 || y < 0) return false;
    const Sprite* sprite = PictureAt(tiles, x, y);
    // A tile is drawn round the middle of its cell, and must fill it.
    const Rect cell = Rect::Around({}, {kPixelsPerUnit, kPixelsPerUnit});
    return sprite && sprite->opaque && sprite->box.Encloses(cell);
}

const Sprite* TileMap::PictureAt(const std::vector<std::string>& rows, int x, int y) const {
    const char symbol = SymbolAt(rows, x, y);
    return symbol == kEmpty ? nullptr : pictures[symbol - kFirstPicture];
}

Color TileMap::ShadeAt(int x, int y) const {
    const char digit = SymbolAt(shade, x, y);
    // '3' goes a third of the way from white to `shadeColor`, '9' all the way, and '0' looks the
    // same as a blank.
    return digit == kEmpty ? kWhite : Lerp(kWhite, shadeColor, static_cast<float>(digit - '0') / kDarkestShade);
}

int TileMap::Width() const {
    // Rows may leave out their empty end, so the longest one gives the width.
    std::size_t width = 0;
    for (const std::string& row : tiles) width = std::max(width, row.size());
    return static_cast<int>(width);
}

}  // namespace stone
