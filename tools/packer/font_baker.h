#pragma once

#include <vector>

#include "packer/raster.h"

namespace stone::packer {

struct BakedFont {
    Data metrics;  ///< What `Font::Load` reads
    std::vector<Raster> glyphs;
};

/// Bakes the installed League Spartan ExtraBold in white: each glyph and its outline at each of `Font::kBakedSizes`.
BakedFont BakeFont();

}  // namespace stone::packer
