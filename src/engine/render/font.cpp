/*
 * Loads the baked typeface, sets text in a box and draws it. TextLayout::Set decodes the UTF-8
 * text and passes it to Arrange, which breaks lines, shrinks the type if asked and stores where
 * each glyph goes; Draw then only picks a baked size and hands sprites to a DrawList. Widths,
 * advances and kerning are in type sizes until Arrange multiplies them by m_size. Placed glyphs
 * point into the font, which must outlive their use.
 */
#include "engine/render/font.h"

#include <bit>

#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"

namespace stone {
namespace {

constexpr char32_t kReplacement = 0xfffd;
/// A baked size serves until it would be magnified by more than this.
constexpr float kMagnification = 1.1f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.3f;

struct Line {
    std::size_t begin;
    std::size_t end;
    float width;  ///< In type sizes
};

float Kerning(const Font& font, std::u32string_view text, std::size_t lineBegin, std::size_t index) {
    if (index == lineBegin) return 0;
    const auto& pairs = font.GlyphOf(text[index - 1]).kerning;
    const auto pair = pairs.find(text[index]);
    return pair == pairs.end() ? 0 : pair->second;
}

/// A word that is longer than `room` keeps a line to itself.
std::vector<Line> BreakLines(const Font& font, std::u32string_view text, float room) {
    std::vector<Line> lines;
    // Going on while begin equals text.size() gives an empty text one empty line, and a text that
    // ends in '\n' an empty last one. The 1 steps over the space or newline at the break.
    for (std::size_t begin = 0; begin <= text.size(); begin = lines.back().end + 1) {
        Line line{begin, begin, 0};
        Line toLastSpace = line;
        for (; line.end < text.size() && text[line.end] != '\n'; ++line.end) {
            const bool space = text[line.end] == ' ';
            // Taken before the space is added, so a line broken here lacks its width. With
            // advances of 0.5 and room for 2, "ab cd" reaches 2.5 at the d and falls back to "ab",
            // 1 wide; the next line begins at the c.
            if (space) toLastSpace = line;
            line.width += Kerning(font, text, begin, line.end) + font.GlyphOf(text[line.end]).advance;
            // Without the last test, a word too long for the room would leave an empty line and
            // lose its first character to the step over the break.
            if (!space && line.width > room && toLastSpace.end > begin) {
                line = toLastSpace;
                break;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

float Widest(const std::vector<Line>& lines) {
    return std::ranges::max(lines, {}, &Line::width).width;
}

/// 0 for the first member of an alignment, a half for the middle and 1 for the last.
template <class Alignment>
float ShareOf(Alignment alignment) {
    // Counts on three enumerators numbered from 0, in the order left to right or top to bottom.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

std::vector<std::pair<std::string_view, TextAlign>> NamesOf(TextAlign) {
    return {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
}

std::vector<std::pair<std::string_view, TextAnchor>> NamesOf(TextAnchor) {
    return {{"top", TextAnchor::Top}, {"middle", TextAnchor::Middle}, {"bottom", TextAnchor::Bottom}};
}

std::unique_ptr<Font> Font::Load(const std::string& /*name*/, const Data& data) {
    auto font = std::make_unique<Font>();
    font->capHeight = data.At("capHeight").Float();
    for (const Data& entry : data.At("glyphs").Items()) {
        const auto character = static_cast<char32_t>(entry.At("code").Int());
        Glyph& glyph = font->glyphs[character];
        glyph.advance = entry.At("advance").Float();
        for (const auto& [next, amount] : entry.At("kerning").Entries())
            glyph.kerning[std::stoi(next)] = amount.Float();
        for (std::size_t size = 0; size < kBakedSizes.size(); ++size) {
            glyph.fills[size] = Assets::Get().Find<Sprite>(SpriteName(character, size, false));
            glyph.outlines[size] = Assets::Get().Find<Sprite>(SpriteName(character, size, true));
        }
    }
    return font;
}

std::string Font::SpriteName(char32_t character, std::size_t bakedSize, bool outline) {
    return "font/" + std::to_string(character) + (outline ? "-outline-" : "-fill-") + std::to_string(bakedSize);
}

const Font::Glyph& Font::GlyphOf(char32_t character) const {
    const auto glyph = glyphs.find(character);
    // The font must have a question mark, since `at` throws without one.
    return glyph == glyphs.end() ? glyphs.at('?') : glyph->second;
}

void TextLayout::Set(std::string_view text, const TextStyle& style, const Rect& box) {
    if (text == m_text && style == m_style && box == m_box) return;
    m_text = text;
    m_style = style;
    m_box = box;
    if (const Font* font = Assets::Get().Find<Font>(Font::kName)) Arrange(*font, DecodeUtf8(text));
}

void TextLayout::Arrange(const Font& font, std::u32string_view characters) {
    const Vec2 room = m_box.Size();
    std::vector<Line> lines;
    Vec2 size;
    for (m_size = m_style.size;; m_size *= kShrinkStep) {
        // Lines are broken anew at each size, because smaller type fits more words into the same
        // room.
        lines = BreakLines(font, characters, m_style.wrap && room.x > 0 ? room.x / m_size : kUnlimited);
        size = Vec2{Widest(lines), static_cast<float>(lines.size()) * m_style.lineSpacing} * m_size;
        const bool fits = (room.x <= 0 || size.x <= room.x) && (room.y <= 0 || lines.size() == 1 || size.y <= room.y);
        // The limit is tested after a layout, so the type can end just below it: size 40 stops
        // after 24 steps at about 11.7, not at 12.
        if (fits || !m_style.shrink || m_size <= m_style.size * kSmallestShare) break;
    }

    const auto leftOf = [&](float width) { return m_box.min.x + (room.x - width) * ShareOf(m_style.align); };
    const float top = m_box.max.y - (room.y - size.y) * ShareOf(m_style.anchor);
    m_extent = {{leftOf(size.x), top - size.y}, {leftOf(size.x) + size.x, top}};
    m_lineCount = static_cast<int>(lines.size());
    m_glyphs.clear();

    // Centres the capitals in the line. With a spacing of 1.15 and a cap height of 0.7, the
    // baseline lies 0.925 below the top, which leaves 0.225 above and below them.
    float baseline = top - (m_style.lineSpacing + font.capHeight) / 2 * m_size;
    for (const Line& line : lines) {
        m_end = {leftOf(line.width * m_size), baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Font::Glyph& glyph = font.GlyphOf(characters[i]);
            m_end.x += Kerning(font, characters, line.begin, i) * m_size;
            // A glyph without a picture, such as a space may be, is not placed but still advances.
            // The index counts it, and newlines too, so visibleCharacters does as well.
            if (glyph.fills[0]) m_glyphs.push_back({&glyph, m_end, static_cast<int>(i)});
            m_end.x += glyph.advance * m_size;
        }
        baseline -= m_style.lineSpacing * m_size;
    }
}

void TextLayout::Draw(DrawList& list, const Affine& placement, const TextPaint& paint) const {
    const float pixels = m_size * placement.yAxis.Length() * list.PixelDensity();
    // Takes the first baked size that need not be magnified too much: up to 28.6 pixels the 26, up
    // to 57.2 the 52, beyond that the 104 however large the text is.
    std::size_t baked = 0;
    while (baked + 1 < Font::kBakedSizes.size() && pixels > Font::kBakedSizes[baked] * kMagnification) ++baked;
    const float scale = m_size / Font::kBakedSizes[baked];

    const auto drawAll = [&](auto Font::Glyph::*sprites, Color color) {
        for (const PlacedGlyph& placed : m_glyphs) {
            // Arrange places glyphs in text order, so the first hidden one ends the loop.
            if (paint.visibleCharacters >= 0 && placed.index >= paint.visibleCharacters) break;
            const Affine at{placement.xAxis * scale, placement.yAxis * scale, placement.Point(placed.position)};
            list.Draw(*(placed.glyph->*sprites)[baked], at, {.color = color, .grey = paint.grey});
        }
    };
    // All outlines go first, since each reaches over its neighbours. They fade faster, or they would show through.
    const float alpha = paint.fill.a;
    if (paint.outlined) drawAll(&Font::Glyph::outlines, paint.outline.WithAlpha(paint.outline.a * alpha * alpha));
    drawAll(&Font::Glyph::fills, paint.fill);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones of the first byte give the sequence's length: none for ASCII, 3 for E2
        // 82 AC, whose bits 2, 2 and 2C join to 20AC.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7fU >> length);
        int missing = std::max(length - 1, 0);
        // Stops at a byte that does not continue the sequence, so that the next round reads it as
        // a new character.
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing) {
            character = character << 6 | (text[i++] & 0x3f);
        }
        characters.push_back(missing > 0 || length == 1 || length > 4 ? kReplacement : character);
    }
    return characters;
}

}  // namespace stone
