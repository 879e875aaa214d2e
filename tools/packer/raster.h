#pragma once

#include <functional>
#include <optional>
#include <string>

#include <cairo/cairo.h>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "packer/build.h"

namespace stone::packer {

/// A rasterised picture on its way into an atlas.
struct Raster {
    std::string name;
    Bitmap bitmap;
    Rect box;  ///< As `Sprite::box`
    Vec2 place;
    std::optional<Sprite::Borders> slice;
};

using Painter = std::function<void(cairo_t*)>;

// Painters and `area` use sheet coordinates around the pivot, with y down. `density` is pixels to a unit.

/// Exactly that area.
Raster RasteriseBox(const Rect& area, float density, const Painter& paint);
/// The ink within that area, and `margin` clear pixels round it. The bitmap is empty when there is no ink.
Raster RasteriseInk(const Rect& area, float density, int margin, const Painter& paint);

/// `Build::Cached` for rasters; keeps their boxes and bitmaps.
std::vector<Raster> CachedRasters(const Build& build, std::initializer_list<std::string_view> inputs,
                                  const std::function<std::vector<Raster>()>& make);

Data NumberList(std::initializer_list<float> numbers);
Data NumberList(const Rect& rect);

}  // namespace stone::packer
