#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace stone {

struct Sprite;

/// A grid of pictures, one unit apart, of which only those in view are drawn. Grids are rows of characters from the
/// top, and a row may leave out its empty end.
class TileMap : public Renderer {
public:
    static constexpr char kEmpty = ' ';
    /// Stands for `pictures[0]`, and the characters after it for the next ones.
    static constexpr char kFirstPicture = '0';
    static constexpr int kDarkestShade = 9;

    static void Describe(Schema<TileMap>& schema);

    void Draw(DrawList& list) override;
    Rect Bounds() const override;
    /// The most rows in view whose seen cells all hold opaque tiles, when the grid is drawn upright.
    Rect Cover(const Rect& view) const override;

    Vec2 origin;  ///< The bottom left corner of the grid.
    std::vector<const Sprite*> pictures;
    /// Pictures with their pivot on the middle of a cell.
    std::vector<std::string> tiles;
    /// Pictures with their pivot on a corner of the grid, drawn over the tiles.
    std::vector<std::string> corners;
    /// A digit for each corner of the grid: how far the tiles around it are tinted with `shadeColor`.
    std::vector<std::string> shade;
    Color shadeColor = kBlack;

private:
    void OnAuthor() override;

    bool IsOpaqueAt(int x, int y) const;
    const Sprite* PictureAt(const std::vector<std::string>& rows, int x, int y) const;
    Color ShadeAt(int x, int y) const;
    int Width() const;
};

}  // namespace stone
