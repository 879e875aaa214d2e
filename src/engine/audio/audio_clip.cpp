/*
 * Builds a clip's description from its library entry and, where a sound device exists, announces
 * the clip to it ahead of any playing.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"

namespace stone {

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& name, const Data& data) {
    auto clip = std::make_unique<AudioClip>();
    clip->name = name;
    clip->path = Assets::Get().PathOf("sounds/" + name + ".ogg");
    clip->seconds = data.At("seconds").Float();
    if (AudioDevice::Exists()) AudioDevice::Get().Prepare(*clip);
    return clip;
}

}  // namespace stone
