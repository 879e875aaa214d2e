#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data.h"

namespace stone::packer {

class Studio;

/// A sound effect as layers of sox effects; see docs/formats/sounds.md.
class Recipe {
public:
    /// `voices` maps names to the chains of effects that they stand for.
    Recipe(const Data& data, const Data& voices);

    /// Differs whenever the sound would.
    std::string Fingerprint() const;
    /// The Ogg file.
    Bytes Render(const Studio& studio) const;

private:
    struct Strike {
        Origin origin;
        std::string effects;
        float at = 0;
        float gain = 0;
    };

    void AddLayer(const Data& layer, const Data& voices);

    std::vector<Strike> m_strikes;
    std::string m_effects;
    Origin m_effectsOrigin;
    std::optional<float> m_loop;
    float m_level = 0;
};

}  // namespace stone::packer
