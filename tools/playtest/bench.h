#pragma once

#include <string>

#include "playtest/session.h"

namespace stone::playtest {

/// Lets the pilot play a level, and gives what its frames cost as one line of JSON. Times are the processor time of the
/// main thread, with everything but rasterising. The load runs from the frame that opens the
/// scene to the first one with the hero in it, textures included, when nothing of the level has been read before.
std::string BenchLevel(SessionOptions options, const std::string& level);
/// The same for a level with 1,500 more sprites, 500 coins (a sprite and a trigger each) and 50 walking figures in
/// view.
std::string BenchCrowd(SessionOptions options);

}  // namespace stone::playtest
