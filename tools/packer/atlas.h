#pragma once

#include <string>
#include <vector>

#include "packer/build.h"
#include "packer/raster.h"

namespace stone::packer {

/// Pixels; leaves room on the largest page for padding and the white spot.
inline constexpr int kLargestPicture = 4080;

/// Neighbouring pixels differ by at most this much in any channel in a picture that is sampled at the nearest texel.
inline constexpr int kSmoothStep = 6;

/// A gradient: neighbouring pixels differ, by no more than `kSmoothStep`.
bool IsSmooth(const Bitmap& bitmap);

/// Packs the rasters onto as few and as small pages as it can, and writes those. Gives the "textures" and "sprites"
/// entries, by kind and name. Smooth pictures go on pages of their own, sampled at the nearest texel.
Data WriteAtlas(Build& build, const std::string& name, const std::vector<Raster>& rasters);

}  // namespace stone::packer
