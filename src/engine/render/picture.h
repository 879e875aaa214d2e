#pragma once

#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace stone {

/// A sprite with a texture of its own: decode with `Bitmap::FromPng` on any thread, and make this on the main one.
/// It covers the whole bitmap, with its pivot at the bottom left. Keep it for as long as its sprite is shown.
class Picture {
public:
    Picture(std::string name, const Bitmap& bitmap);

    const Sprite* GetSprite() const { return &m_sprite; }

private:
    Sprite m_sprite;
    Texture m_texture;
};

}  // namespace stone
