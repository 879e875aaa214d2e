#include "engine/render/picture.h"

namespace stone {
namespace {

Sprite Covering(std::string name, const Bitmap& bitmap) {
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.uv = {{0, 1}, {1, 0}};
    sprite.box = {{}, {bitmap.width, bitmap.height}};
    return sprite;
}

}  // namespace

Picture::Picture(std::string name, Bitmap bitmap)
    : m_sprite(Covering(std::move(name), bitmap)), m_texture(std::move(bitmap)) {
    m_sprite.texture = &m_texture;
}

}  // namespace stone
