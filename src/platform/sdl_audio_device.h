#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace stone {

/// Opens the machine's sound output through SDL_mixer. Where there is none it logs a warning and returns null, and the
/// game runs silently.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace stone
