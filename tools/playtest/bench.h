#pragma once

#include <string>

#include "playtest/session.h"

namespace stone::playtest {

/// Lets the pilot play a level, and gives what its frames cost as one line of JSON. Times are the processor time of the
/// main thread, with everything but rasterising. The load runs from the frame that opens the
/// scene to the first one with the hero in it, textures included, when nothing of the level has been read before.
std::string BenchLevel(SessionOptions options, const std::string& level);

}  // namespace stone::playtest
