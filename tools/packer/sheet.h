#pragma once

#include <vector>

#include "packer/build.h"
#include "packer/raster.h"

namespace stone::packer {

/// The pictures of an SVG sheet, named "sheet/id"; see docs/formats/art.md.
std::vector<Raster> RasteriseSheet(const Build& build, const fs::path& file);

}  // namespace stone::packer
