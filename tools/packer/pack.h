#pragma once

#include <string>
#include <vector>

#include "packer/build.h"

namespace stone::packer {

/// Packs all sources and checks them by loading them as the game does. Gives a line for each fault.
std::vector<std::string> Pack(Build& build);

}  // namespace stone::packer
