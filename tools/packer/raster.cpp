/*
 * Paints drawings into bitmaps with Cairo, crops them to their ink, and stores them in the build's
 * cache. Both rasterisers paint through `PaintArea` in sheet units with y down, and give back a
 * box with y up.
 */
#include "packer/raster.h"

#include <memory>

namespace stone::packer {
namespace {

// Negating y also swaps the ends: 2 to 5 becomes -5 to -2, which keeps `min` below `max`.
Rect FlippedUp(const Rect& area) {
    return {{area.min.x, -area.max.y}, {area.max.x, -area.min.y}};
}

Bitmap PaintArea(const Rect& area, int width, int height, const Painter& paint) {
    Bitmap bitmap(width, height);
    auto* bytes = reinterpret_cast<unsigned char*>(bitmap.pixels.data());
    // The surface draws straight into the bitmap's memory and does not own it, so the bitmap must
    // outlive it and must not be resized meanwhile.
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> canvas(cairo_create(surface.get()), cairo_destroy);
    // Cairo applies the later call to a point first: it is moved by the area's corner in units,
    // then scaled to pixels.
    cairo_scale(canvas.get(), width / double{area.Size().x}, height / double{area.Size().y});
    cairo_translate(canvas.get(), -area.min.x, -area.min.y);
    paint(canvas.get());
    // Cairo may hold drawing back, so it has to be flushed before the pixels are read.
    cairo_surface_flush(surface.get());
    for (Bitmap::Pixel& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);  // Cairo keeps blue first.
    return bitmap;
}

}  // namespace

Raster RasteriseBox(const Rect& area, float density, const Painter& paint) {
    const auto pixels = [density](float length) {
        // At least one pixel, so that a very thin area still gives a bitmap.
        return std::max(1, static_cast<int>(std::lround(length * density)));
    };
    Raster raster;
    raster.bitmap = PaintArea(area, pixels(area.Size().x), pixels(area.Size().y), paint);
    raster.box = FlippedUp(area);
    return raster;
}

Raster RasteriseInk(const Rect& area, float density, int margin, const Painter& paint) {
    // Widens the area to whole pixels, so that pixel counts turn back into units exactly. At
    // density 2, 0.3 to 1.2 covers pixels 0 to 3, which is 0 to 1.5 units.
    const Vec2 first{std::floor(area.min.x * density), std::floor(area.min.y * density)};
    const Vec2 last{std::ceil(area.max.x * density), std::ceil(area.max.y * density)};
    const Bitmap whole = RasteriseBox({first / density, last / density}, density, paint).bitmap;

    // The bounds start inside out, so the first inked pixel sets them all. `right` is still 0
    // afterwards only if there was no ink.
    int left = whole.width;
    int top = whole.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.At(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    Raster raster;
    if (right == 0) return raster;

    raster.bitmap = Bitmap(right - left + 2 * margin, bottom - top + 2 * margin);
    for (int y = top; y < bottom; ++y) {
        std::copy_n(&whole.At(left, y), right - left, &raster.bitmap.At(margin, y - top + margin));
    }
    // The margin is part of the box as well, so the box and the bitmap keep the same scale.
    raster.box = FlippedUp({(first + Vec2{left - margin, top - margin}) / density,
                            (first + Vec2{right + margin, bottom + margin}) / density});
    return raster;
}

std::vector<Raster> CachedRasters(const Build& build, std::initializer_list<std::string_view> inputs,
                                  const std::function<std::vector<Raster>()>& make) {
    // Only box and runs are stored, so the caller has to set name, place and slice afterwards.
    // `inputs` must cover all that shapes the result. Fresh rasters take the same way through
    // encoding and decoding as stored ones.
    const Data cached = Data::Decode(build.Cached(inputs, [&make] {
        Data list;
        for (const Raster& raster : make()) {
            const Bytes runs = raster.bitmap.ToRuns();
            Data& entry = list.Push({});
            entry.Set("box", NumberList(raster.box));
            entry.Set("runs", Data::Scalar({runs.begin(), runs.end()}));
        }
        return list.Encode();
    }));

    std::vector<Raster> rasters;
    for (const Data& entry : cached.Items()) {
        const std::vector<Data>& box = entry.At("box").Items();
        const std::string& runs = entry.At("runs").Text();
        Raster& raster = rasters.emplace_back();
        raster.box = {{box[0].Float(), box[1].Float()}, {box[2].Float(), box[3].Float()}};
        raster.bitmap = Bitmap::FromRuns(Bytes(runs.begin(), runs.end())).value();
    }
    return rasters;
}

Data NumberList(std::initializer_list<float> numbers) {
    Data list;
    for (const float number : numbers) list.Push(Data::Number(number));
    return list;
}

Data NumberList(const Rect& rect) {
    return NumberList({rect.min.x, rect.min.y, rect.max.x, rect.max.y});
}

}  // namespace stone::packer
