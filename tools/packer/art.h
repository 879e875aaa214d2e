#pragma once

#include <map>
#include <string>

#include "packer/build.h"

namespace stone::packer {

/// Rasterises the sheets under art/ and the font into atlas pages; adds the "sprites", "textures" and "fonts" entries.
void PackArt(Build& build);

/// The pictures of the sheets under art/pictures/, which are in no atlas, as PNG files by "sheet/id".
std::map<std::string, Bytes> RenderLoosePictures(const Build& build);

}  // namespace stone::packer
