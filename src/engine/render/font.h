#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"

namespace stone {

class DrawList;

inline constexpr Color kOutlinePlum = Color::Hex(0x2a1f3d);

/// The game's one typeface. Lengths are fractions of the type size.
struct Font {
    /// Each glyph is baked at these sizes, in pixels; drawing picks the one that suits the screen.
    static constexpr std::array<float, 3> kBakedSizes{26, 52, 104};
    /// How far the outline reaches beyond a glyph.
    static constexpr float kOutline = 0.1f;

    struct Glyph {
        float advance = 0;
        std::map<char32_t, float> kerning;  ///< By the character that follows.
        std::array<const Sprite*, kBakedSizes.size()> fills{};
        std::array<const Sprite*, kBakedSizes.size()> outlines{};
    };

    static constexpr std::string_view kKind = "fonts";
    static constexpr std::string_view kName = "game";
    static std::unique_ptr<Font> Load(const std::string& name, const Data& data);

    /// What the packer calls a glyph's picture; `bakedSize` is an index.
    static std::string SpriteName(char32_t character, std::size_t bakedSize, bool outline);

    /// A character that the font lacks gives the question mark.
    const Glyph& GlyphOf(char32_t character) const;

    float capHeight = 0;
    std::map<char32_t, Glyph> glyphs;
};

enum class TextAlign { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };

std::vector<std::pair<std::string_view, TextAlign>> NamesOf(TextAlign);
std::vector<std::pair<std::string_view, TextAnchor>> NamesOf(TextAnchor);

/// How a text is set in its box.
struct TextStyle {
    float size = 40;
    TextAlign align = TextAlign::Center;
    TextAnchor anchor = TextAnchor::Middle;
    bool wrap = false;          ///< Breaks lines at spaces to keep to the box's width. '\n' always breaks.
    bool shrink = false;        ///< Sets the text smaller where it would not fit the box.
    float lineSpacing = 1.15f;  ///< Times the size

    bool operator==(const TextStyle&) const = default;
};

struct TextPaint {
    Color fill;  ///< Its alpha fades the outline too.
    Color outline = kOutlinePlum;
    bool outlined = true;
    bool grey = false;
    int visibleCharacters = -1;  ///< The first so many; all when negative.
};

/// A UTF-8 text set in the game's font. Keep one, and `Set` it before each use: that costs nothing while nothing
/// changed.
class TextLayout {
public:
    /// A line is as high as the line spacing, with its capitals in the middle. A box of no size is a point to align to.
    void Set(std::string_view text, const TextStyle& style, const Rect& box);

    /// Where the lines lie, in the coordinates of the box.
    const Rect& Extent() const { return m_extent; }
    Vec2 Size() const { return m_extent.Size(); }
    int LineCount() const { return m_lineCount; }
    /// The style's size, or less where it was shrunk to fit.
    float ShrunkSize() const { return m_size; }
    /// On the baseline after the last character, where a caret goes.
    Vec2 End() const { return m_end; }

    void Draw(DrawList& list, const Affine& placement, const TextPaint& paint) const;

private:
    struct PlacedGlyph {
        const Font::Glyph* glyph;
        Vec2 position;
        int index;  ///< Among the characters of the text
    };

    void Arrange(const Font& font, std::u32string_view characters);

    std::string m_text;
    TextStyle m_style{.size = 0};
    Rect m_box;

    std::vector<PlacedGlyph> m_glyphs;
    float m_size = 0;  ///< After shrinking
    Rect m_extent;
    Vec2 m_end;
    int m_lineCount = 0;
};

/// A malformed sequence gives U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace stone
