#pragma once

#include <vector>

#include "packer/build.h"
#include "packer/raster.h"

namespace stone::packer {

struct Sheet {
    std::string atlas;       ///< Its folder's name, unless its root names another
    bool whenDrawn = false;  ///< Its atlas loads with the first frame that draws from it
    std::vector<Raster> pictures;
};

/// The pictures of an SVG sheet, named "sheet/id"; see docs/formats/art.md.
Sheet RasteriseSheet(const Build& build, const fs::path& file);

}  // namespace stone::packer
