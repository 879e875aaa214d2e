/*
 * Turns the installed typeface into white glyph rasters and the metrics to set them with. BakeFont
 * finds the file, then takes each character through Typeface for its measures and through
 * BakeGlyph for its pictures, plain and outlined at each size. Typeface gives lengths as fractions
 * of the type size, so one set of metrics serves all sizes, and BakeGlyph multiplies by the size
 * in pixels. Sprites are tied to their characters by the name that Font::SpriteName gives.
 */
#include "packer/font_baker.h"

#include <cstdlib>
#include <memory>
#include <span>

#include <stb/stb_truetype.h>

#include "engine/render/font.h"

namespace stone::packer {
namespace {

constexpr std::string_view kFontFile = "LeagueSpartan-ExtraBold.otf";
// Each character added here costs two rasters per baked size and is tried for kerning with all the
// others.
constexpr std::u32string_view kBeyondAscii = U"©°·×é–—‘’“”•…€";
/// Outlined letters need more air than the typeface gives them.
constexpr float kTracking = 0.02f;

fs::path FindFontFile() {
    const char* home = std::getenv("HOME");
    const fs::path own = fs::path(home ? home : "") / ".local/share/fonts";
    for (const fs::path& folder : {fs::path("/usr/share/fonts"), fs::path("/usr/local/share/fonts"), own}) {
        // With an error code, a folder that does not exist counts as empty instead of throwing,
        // and the search moves on. The first match wins, so the system's folders come before the
        // user's own.
        std::error_code absent;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, absent)) {
            if (entry.path().filename() == kFontFile) return entry.path();
        }
    }
    throw AssetError(std::string(kFontFile) + " is not installed (package fonts-league-spartan)");
}

std::u32string Characters() {
    std::u32string characters;
    for (char32_t character = ' '; character <= '~'; ++character) characters += character;
    return characters.append(kBeyondAscii);
}

/// Lengths are fractions of the type size.
class Typeface {
public:
    explicit Typeface(const fs::path& file) : m_bytes(ReadBytes(file)) {
        if (!stbtt_InitFont(&m_info, m_bytes.data(), 0)) throw AssetError(file.string() + " is no font");
        // Scaled to an em of 1 pixel, font units become fractions of the type size: at 1000 units
        // to the em, an advance of 600 is 0.6.
        m_unit = stbtt_ScaleForMappingEmToPixels(&m_info, 1);
    }

    float Advance(char32_t character) const {
        int advance = 0;
        stbtt_GetGlyphHMetrics(&m_info, GlyphOf(character), &advance, nullptr);
        return static_cast<float>(advance) * m_unit;
    }

    float Kerning(char32_t first, char32_t second) const {
        return static_cast<float>(stbtt_GetGlyphKernAdvance(&m_info, GlyphOf(first), GlyphOf(second))) * m_unit;
    }

    /// With y down.
    Rect Box(char32_t character) const {
        // The zeros stand for a character without a shape, such as the space.
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;
        stbtt_GetGlyphBox(&m_info, GlyphOf(character), &left, &bottom, &right, &top);
        // The font counts y upwards, so top and bottom change sign and the top becomes the
        // minimum: a top of 0.7 gives min.y = -0.7.
        return {Vec2{left, -top} * m_unit, Vec2{right, -bottom} * m_unit};
    }

    void Trace(char32_t character, float size, cairo_t* canvas) const {
        stbtt_vertex* shape = nullptr;
        const int count = stbtt_GetGlyphShape(&m_info, GlyphOf(character), &shape);
        cairo_save(canvas);
        cairo_scale(canvas, size * m_unit, -size * m_unit);
        for (const stbtt_vertex& to : std::span(shape, count)) {
            if (to.type == STBTT_vmove) {
                cairo_move_to(canvas, to.x, to.y);
            } else if (to.type == STBTT_vcubic) {
                cairo_curve_to(canvas, to.cx, to.cy, to.cx1, to.cy1, to.x, to.y);
            } else {
                cairo_line_to(canvas, to.x, to.y);
            }
        }
        // Undoes the scale but keeps the path, which cairo does not count as saved state. The
        // caller can then stroke it with a line width in pixels rather than font units.
        cairo_restore(canvas);
        stbtt_FreeShape(&m_info, shape);
    }

private:
    int GlyphOf(char32_t character) const { return stbtt_FindGlyphIndex(&m_info, static_cast<int>(character)); }

    // The font info points into these bytes, so they must stay unchanged and in place as long as
    // it is used.
    Bytes m_bytes;
    stbtt_fontinfo m_info{};
    float m_unit = 0;
};

Raster BakeGlyph(const Typeface& face, char32_t character, std::size_t bakedSize, bool outline) {
    const float size = Font::kBakedSizes[bakedSize];
    const Rect box = face.Box(character);
    // The stroke is centred on the letter's edge, so half its width, one kOutline, lies outside.
    // The other kOutline is spare room. Plain letters get the same frame, so both pictures line
    // up.
    const Vec2 reach{2 * Font::kOutline, 2 * Font::kOutline};
    Raster raster = RasteriseInk({(box.min - reach) * size, (box.max + reach) * size}, 1, 1, [&](cairo_t* canvas) {
        cairo_set_source_rgb(canvas, 1, 1, 1);
        face.Trace(character, size, canvas);
        // Keeps the path for the stroke below; a plain fill would clear it.
        cairo_fill_preserve(canvas);
        if (!outline) return;
        cairo_set_line_width(canvas, 2 * Font::kOutline * size);
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(canvas);
    });
    raster.name = Font::SpriteName(character, bakedSize, outline);
    return raster;
}

}  // namespace

BakedFont BakeFont() {
    const Typeface face(FindFontFile());
    const std::u32string characters = Characters();
    BakedFont font;
    // The top of the "H" is negative with y down, hence the sign.
    font.metrics.Set("capHeight", Data::Number(-face.Box('H').min.y));
    Data& glyphs = font.metrics.Set("glyphs", {});
    for (const char32_t character : characters) {
        Data& glyph = glyphs.Push({});
        glyph.Set("code", Data::Number(character));
        glyph.Set("advance", Data::Number(face.Advance(character) + kTracking));
        Data& kerning = glyph.Set("kerning", Data(Data::Kind::Map));
        for (const char32_t next : characters) {
            const float amount = face.Kerning(character, next);
            // A pair that is not listed has no kerning. The key is the decimal code of the next
            // character: "V" after "A" is under "86" in the glyph of "A".
            if (amount != 0) kerning.Set(std::to_string(next), Data::Number(amount));
        }
        for (std::size_t size = 0; size < Font::kBakedSizes.size(); ++size) {
            for (const bool outline : {false, true}) {
                Raster raster = BakeGlyph(face, character, size, outline);
                // A character without pixels gets no sprite, but its advance and kerning are
                // already in the metrics.
                if (!raster.bitmap.pixels.empty()) font.glyphs.push_back(std::move(raster));
            }
        }
    }
    return font;
}

}  // namespace stone::packer
