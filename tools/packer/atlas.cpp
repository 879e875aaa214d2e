#include "packer/atlas.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include <stb/stb_rect_pack.h>

#include "engine/render/texture.h"

namespace stone::packer {
namespace {

constexpr int kLargestPage = 4096;
constexpr int kWidthStep = 128;
/// A page of at least this many pixels is laid out in the shape below wherever its pictures fit in it. The home
/// screen's large page and each world's then share a shape, and the display refills the storage of the one that a new
/// scene frees with the one that it loads, instead of setting up fresh memory.
constexpr long kLeastSharedArea = 2L << 20;
constexpr int kSharedWidth = 4096;
constexpr int kSharedHeight = 1024;
static_assert(kSharedWidth % kWidthStep == 0 && kSharedWidth <= kLargestPage, "one of the widths that are tried");
/// Each picture's edge pixels are repeated outwards, so that filtering never reaches a neighbour and tiles meet
/// without a seam.
constexpr int kPadding = 1;
/// The top left corner of each page is white.
constexpr int kWhiteSize = 4;
/// A blended picture this wide is drawn as strips of this many pixels, each only where it has ink.
constexpr int kInkStrip = 64;
/// And only when that spares the driver this share of its pixels.
constexpr float kLeastClearShare = 0.1f;
/// Neighbouring pixels differ by at most this much in any channel in a picture that is sampled at the nearest texel.
constexpr int kSmoothStep = 6;

struct Layout {
    std::vector<stbrp_rect> slots;
    int width = 0;
    int height = 0;
    long packedArea = 0;
};

Layout Arrange(std::vector<stbrp_rect> slots, int pageWidth) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(pageWidth);
    stbrp_init_target(&context, pageWidth, kLargestPage, nodes.data(), pageWidth);
    stbrp_rect white{0, kWhiteSize, kWhiteSize, 0, 0, 0};
    stbrp_pack_rects(&context, &white, 1);
    stbrp_pack_rects(&context, slots.data(), static_cast<int>(slots.size()));

    Layout layout{std::move(slots), kWhiteSize, kWhiteSize, 0};
    for (const stbrp_rect& slot : layout.slots) {
        if (!slot.was_packed) continue;
        layout.width = std::max(layout.width, slot.x + slot.w);
        layout.height = std::max(layout.height, slot.y + slot.h);
        layout.packedArea += long{slot.w} * slot.h;
    }
    return layout;
}

/// The page that takes the most, and of those the smallest; in the shared shape when it is large and that takes as
/// much.
Layout BestLayout(const std::vector<stbrp_rect>& slots) {
    std::vector<Layout> layouts;
    for (int width = kWidthStep; width <= kLargestPage; width += kWidthStep) layouts.push_back(Arrange(slots, width));
    Layout best = std::ranges::min(
        layouts, {}, [](const Layout& layout) { return std::pair(-layout.packedArea, layout.width * layout.height); });
    if (long{best.width} * best.height < kLeastSharedArea) return best;
    Layout shared = std::move(layouts[kSharedWidth / kWidthStep - 1]);
    if (shared.height > kSharedHeight || shared.packedArea < best.packedArea) return best;
    shared.width = kSharedWidth;
    shared.height = kSharedHeight;
    return shared;
}

void CopyPadded(const Bitmap& picture, Bitmap& page, const stbrp_rect& slot) {
    for (int y = 0; y < slot.h; ++y) {
        const int row = std::clamp(y - kPadding, 0, picture.height - 1);
        Bitmap::Pixel* to = &page.At(slot.x, slot.y + y);
        to = std::fill_n(to, kPadding, picture.At(0, row));
        to = std::copy_n(&picture.At(0, row), picture.width, to);
        std::fill_n(to, kPadding, picture.At(picture.width - 1, row));
    }
}

Vec2 UvOf(const Bitmap& page, int x, int y) {
    return {static_cast<float>(x) / static_cast<float>(page.width),
            static_cast<float>(y) / static_cast<float>(page.height)};
}

float SolidShare(const Bitmap& bitmap) {
    const auto fromBottom = bitmap.pixels | std::views::reverse;
    const auto clear = std::ranges::find_if(fromBottom, [](Bitmap::Pixel pixel) { return pixel.a < 255; });
    if (clear == fromBottom.end()) return 1;
    // Filtering mixes the topmost solid row with the one above.
    const auto rows = (clear - fromBottom.begin()) / bitmap.width - 1;
    return static_cast<float>(rows) / static_cast<float>(bitmap.height);
}

bool HasInk(const Bitmap& bitmap, int fromColumn, int toColumn, int row) {
    for (int x = std::max(fromColumn, 0); x < std::min(toColumn, bitmap.width); ++x) {
        if (bitmap.At(x, row).a > 0) return true;
    }
    return false;
}

/// Strips of the picture as fractions of it, y up, round its ink and a pixel more, which filtering reaches. None when
/// that would hardly leave anything out.
Data InkStrips(const Bitmap& bitmap) {
    if (bitmap.width < 2 * kInkStrip) return {};
    Data strips;
    long inked = 0;
    for (int left = 0; left < bitmap.width; left += kInkStrip) {
        const int right = std::min(left + kInkStrip, bitmap.width);
        int top = 0;
        int bottom = bitmap.height;
        while (top < bottom && !HasInk(bitmap, left - 1, right + 1, top)) ++top;
        while (bottom > top && !HasInk(bitmap, left - 1, right + 1, bottom - 1)) --bottom;
        if (top == bottom) continue;
        top = std::max(top - 1, 0);
        bottom = std::min(bottom + 1, bitmap.height);
        inked += long{right - left} * (bottom - top);
        const auto fraction = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
        strips.Push(NumberList({fraction(left, bitmap.width), 1 - fraction(bottom, bitmap.height),
                                fraction(right, bitmap.width), 1 - fraction(top, bitmap.height)}));
    }
    const long area = long{bitmap.width} * bitmap.height;
    return inked <= area * (1 - kLeastClearShare) ? strips : Data{};
}

bool IsOpaque(const Bitmap& bitmap, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (bitmap.At(x, y).a < 255) return false;
        }
    }
    return true;
}

/// Of a nine-sliced picture whose stretching middle is opaque: how far in from each side it is opaque, in its own
/// pixels. The rectangle grows out from the middle while it stays opaque, a pixel more than it says, which filtering
/// reaches.
Data OpaqueInside(const Raster& raster) {
    const Bitmap& bitmap = raster.bitmap;
    if (!raster.slice || bitmap.width == 0 || raster.box.Size().x <= 0) return {};
    const float density = static_cast<float>(bitmap.width) / raster.box.Size().x;
    const auto pixels = [density](float border) { return static_cast<int>(std::ceil(border * density)) - 1; };
    int left = std::max(pixels(raster.slice->left), 0);
    int top = std::max(pixels(raster.slice->top), 0);
    int right = std::min(bitmap.width - pixels(raster.slice->right), bitmap.width);
    int bottom = std::min(bitmap.height - pixels(raster.slice->bottom), bitmap.height);
    if (left >= right || top >= bottom || !IsOpaque(bitmap, left, top, right, bottom)) return {};
    for (bool grew = true; grew;) {
        grew = false;
        if (left > 0 && IsOpaque(bitmap, left - 1, top, left, bottom)) grew = (--left, true);
        if (right < bitmap.width && IsOpaque(bitmap, right, top, right + 1, bottom)) grew = (++right, true);
        if (top > 0 && IsOpaque(bitmap, left, top - 1, right, top)) grew = (--top, true);
        if (bottom < bitmap.height && IsOpaque(bitmap, left, bottom, right, bottom + 1)) grew = (++bottom, true);
    }
    const auto inset = [density](int count) { return static_cast<float>(count + 1) / density; };
    return NumberList({inset(left), inset(top), inset(bitmap.width - right), inset(bitmap.height - bottom)});
}

Data SpriteEntry(const Raster& raster, const std::string& texture, const Rect& uv) {
    Data entry;
    entry.Set("texture", Data::Scalar(texture));
    entry.Set("uv", NumberList(uv));
    entry.Set("box", NumberList(raster.box));
    if (raster.place != Vec2{}) entry.Set("place", NumberList({raster.place.x, raster.place.y}));
    if (const auto& slice = raster.slice) {
        entry.Set("slice", NumberList({slice->left, slice->top, slice->right, slice->bottom}));
    }
    if (Data inside = OpaqueInside(raster); !inside.IsNull()) entry.Set("opaque-inside", std::move(inside));
    const float solid = SolidShare(raster.bitmap);
    if (solid > 0) entry.Set("solid", Data::Number(solid));
    if (Data ink = solid < 1 ? InkStrips(raster.bitmap) : Data{}; !ink.IsNull()) entry.Set("ink", std::move(ink));
    return entry;
}

/// A gradient: neighbouring pixels differ, by no more than `kSmoothStep`.
bool IsSmooth(const Bitmap& bitmap) {
    int steepest = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Bitmap::Pixel& pixel = bitmap.At(x, y);
            for (const auto& [right, down] : {std::pair(1, 0), std::pair(0, 1)}) {
                if (x + right >= bitmap.width || y + down >= bitmap.height) continue;
                const Bitmap::Pixel& next = bitmap.At(x + right, y + down);
                steepest = std::max({steepest, std::abs(pixel.r - next.r), std::abs(pixel.g - next.g),
                                     std::abs(pixel.b - next.b), std::abs(pixel.a - next.a)});
                if (steepest > kSmoothStep) return false;
            }
        }
    }
    return steepest > 0;
}

/// Pages of some of the rasters, named `name`-1, -2 and on, into the "textures" and "sprites" entries.
void WritePages(Build& build, const std::string& name, const std::vector<const Raster*>& rasters, TextureUse use,
                Data& textures, Data& sprites) {
    std::vector<stbrp_rect> waiting;
    for (const Raster* raster : rasters) {
        const int id = static_cast<int>(waiting.size());
        waiting.push_back({id, raster->bitmap.width + 2 * kPadding, raster->bitmap.height + 2 * kPadding, 0, 0, 0});
    }

    for (int number = 1; !waiting.empty(); ++number) {
        const std::string texture = name + "-" + std::to_string(number);
        const Layout layout = BestLayout(waiting);
        Bitmap page(layout.width, layout.height);
        for (int y = 0; y < kWhiteSize; ++y) std::fill_n(&page.At(0, y), kWhiteSize, Bitmap::Pixel{255, 255, 255, 255});

        waiting.clear();
        for (const stbrp_rect& slot : layout.slots) {
            if (!slot.was_packed) {
                waiting.push_back(slot);
                continue;
            }
            const Raster& raster = *rasters[slot.id];
            CopyPadded(raster.bitmap, page, slot);
            const Rect uv{UvOf(page, slot.x + kPadding, slot.y + slot.h - kPadding),
                          UvOf(page, slot.x + slot.w - kPadding, slot.y + kPadding)};
            sprites.Set(raster.name, SpriteEntry(raster, texture, uv));
        }

        const std::string file = "atlases/" + texture + ".pixels";
        const Vec2 white = UvOf(page, kWhiteSize / 2, kWhiteSize / 2);
        build.WriteFile(file, page.ToRuns());
        Data& entry = textures.Set(texture, {});
        entry.Set("file", Data::Scalar(file));
        entry.Set("white", NumberList({white.x, white.y}));
        entry.Set("size", NumberList({static_cast<float>(page.width), static_cast<float>(page.height)}));
        if (use.nearest) entry.Set("nearest", Data::Scalar("true"));
        if (use.whenDrawn) entry.Set("when-drawn", Data::Scalar("true"));
    }
}

}  // namespace

Data WriteAtlas(Build& build, const std::string& name, const std::vector<Raster>& rasters, bool whenDrawn) {
    // Filtering hardly changes a gradient without edges, and a driver that rasterises in software samples the nearest
    // texel twice as fast, so gradients have pages of their own.
    std::vector<const Raster*> sharp;
    std::vector<const Raster*> smooth;
    for (const Raster& raster : rasters) (IsSmooth(raster.bitmap) ? smooth : sharp).push_back(&raster);
    Data textures;
    Data sprites;
    WritePages(build, name, sharp, {.nearest = false, .whenDrawn = whenDrawn}, textures, sprites);
    WritePages(build, name + "-smooth", smooth, {.nearest = true, .whenDrawn = whenDrawn}, textures, sprites);

    Data entries;
    entries.Set(Texture::kKind, std::move(textures));
    entries.Set(Sprite::kKind, std::move(sprites));
    return entries;
}

}  // namespace stone::packer
