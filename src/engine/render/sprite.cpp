/*
 * Builds sprites from their data entries and looks them up by name. Texture, `uv` and `box` are
 * read from every entry, while the other fields keep their defaults when their key is absent.
 */
#include "engine/render/sprite.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"

namespace stone {
namespace {

// `at` throws when the list is too short, rather than reading past its end.
Vec2 PairAt(const Data& list, std::size_t first) {
    return {list.Items().at(first).Float(), list.Items().at(first + 1).Float()};
}

Rect ReadRect(const Data& list) {
    return {PairAt(list, 0), PairAt(list, 2)};
}

}  // namespace

std::unique_ptr<Sprite> Sprite::Load(const std::string& name, const Data& data) {
    auto sprite = std::make_unique<Sprite>();
    sprite->name = name;
    sprite->texture = Assets::Get().Find<Texture>(data.At("texture").Text());
    sprite->uv = ReadRect(data.At("uv"));
    sprite->box = ReadRect(data.At("box"));
    if (const Data* solid = data.Find("solid")) sprite->solidShare = solid->Float();
    // Exactly 1 is needed: a share of 0.99, or none given, leaves the sprite not opaque.
    sprite->opaque = sprite->solidShare == 1;
    if (const Data* ink = data.Find("ink")) {
        for (const Data& strip : ink->Items()) sprite->ink.push_back(ReadRect(strip));
    }
    if (const Data* place = data.Find("place")) sprite->place = PairAt(*place, 0);
    // Borrows the rectangle reader for four plain numbers: [4, 6, 8, 10] becomes left 4, top 6,
    // right 8, bottom 10.
    const auto readBorders = [](const Data& list) {
        const Rect borders = ReadRect(list);
        return Borders{borders.min.x, borders.min.y, borders.max.x, borders.max.y};
    };
    if (const Data* slice = data.Find("slice")) sprite->slice = readBorders(*slice);
    if (const Data* inside = data.Find("opaque-inside")) sprite->opaqueInside = readBorders(*inside);
    return sprite;
}

const Sprite* FindSprite(std::string_view name) {
    const Sprite* sprite = Assets::Get().Find<Sprite>(name);
    if (!sprite) log::Error("There is no sprite '{}'", name);
    return sprite;
}

}  // namespace stone
