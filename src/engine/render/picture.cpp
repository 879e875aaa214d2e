/*
 * Sets up a sprite that spans a whole bitmap; v runs downwards, so `uv.min` is {0, 1}, the bottom
 * left.
 */
#include "engine/render/picture.h"

namespace stone {

Picture::Picture(std::string name, const Bitmap& bitmap) : m_texture(bitmap) {
    m_sprite.name = std::move(name);
    m_sprite.texture = &m_texture;
    m_sprite.uv = {{0, 1}, {1, 0}};
    m_sprite.box = {{}, {bitmap.width, bitmap.height}};
}

}  // namespace stone
