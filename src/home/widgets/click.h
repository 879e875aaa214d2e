#pragma once

#include "core/game_constant.h"
#include "core/sound_manager.h"

namespace stone {

/// The sound with which nearly every button handler begins.
inline void PlayClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
}

}  // namespace stone
