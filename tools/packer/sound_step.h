#pragma once

namespace stone::packer {

class Build;

/// Renders the recipes of sounds/ and the tunes of music/ to "sounds/<name>.ogg", each with a library entry.
void PackSounds(Build& build);

}  // namespace stone::packer
