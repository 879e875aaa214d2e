#pragma once

#include "packer/build.h"

namespace stone::packer {

/// Writes the library: the home scene, the play scene and the level templates each as a scrambled archive, and the
/// rest as the file that is read at launch.
void WriteLibrary(Build& build);

/// Writes the avatar and weapon pictures, scrambled.
void PackPictures(Build& build);

}  // namespace stone::packer
