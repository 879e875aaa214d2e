#pragma once

#include <string_view>

namespace stone::packer {

/// The length in seconds of a MIDI file that keeps one tempo, to the nearest beat.
/// Throws a `SoundError` when its tempo changes.
double LoopSeconds(std::string_view midi);

}  // namespace stone::packer
