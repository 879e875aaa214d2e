#pragma once

#include <vector>

#include "packer/build.h"
#include "packer/raster.h"

namespace stone::packer {

struct Sheet {
    std::string atlas;  ///< Its folder's name, unless its root names another
    std::vector<Raster> pictures;
};

/// The pictures of an SVG sheet, named "sheet/id"; see docs/formats/art.md.
Sheet RasteriseSheet(const Build& build, const fs::path& file);

}  // namespace stone::packer
