#pragma once

#include <string>
#include <vector>

#include "packer/build.h"
#include "packer/raster.h"

namespace stone::packer {

/// Pixels; leaves room on the largest page for padding and the white spot.
inline constexpr int kLargestPicture = 4080;

/// Packs the rasters onto as few and as small pages as it can, and writes those. Gives the "textures" and "sprites"
/// entries, by kind and name. Gradients without edges go on pages of their own, sampled at the nearest texel. The pages
/// are marked to load with the first frame that draws from them if `whenDrawn`.
Data WriteAtlas(Build& build, const std::string& name, const std::vector<Raster>& rasters, bool whenDrawn = false);

}  // namespace stone::packer
