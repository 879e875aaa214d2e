#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace stone {

struct DrawFrame;
class Texture;

/// Decides which textures the display holds. Whatever a scene, level or template names is loaded with the next frame
/// drawn, so that nothing loads in mid-play, but for pages that load when they are first drawn from; what a new scene
/// neither names nor draws is freed.
class TextureResidence {
public:
    ~TextureResidence();

    void BeginScene(const std::string& name) { m_newScene = name; }
    /// Brings the display's textures up to date for that frame.
    void Prepare(const DrawFrame& frame);

private:
    struct Resident {
        const Texture* key;
        Ref<const Texture> texture;
    };

    void Load(const Texture& texture);

    std::vector<Resident> m_residents;
    std::optional<std::string> m_newScene;
};

}  // namespace stone
