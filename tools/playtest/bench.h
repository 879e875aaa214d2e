#pragma once

#include <iosfwd>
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
/// Opens levels from the home screen one after another, each a different one, and writes a line of JSON a load: its
/// processor time and the memory that the process holds once the hero is there. A last line sums them up, with the
/// longest frame and the most memory held.
void BenchLoads(SessionOptions options, int count, std::ostream& out);

}  // namespace stone::playtest
