/*
 * Makes atlas page textures from their data and hands out packed pixels, either from the page's
 * file or from the runs kept for a bitmap.
 */
#include "engine/render/texture.h"

#include "engine/assets/assets.h"

namespace stone {

std::unique_ptr<Texture> Texture::Load(const std::string& /*name*/, const Data& data) {
    const std::vector<Data>& white = data.At("white").Items();
    const std::vector<Data>& size = data.At("size").Items();
    // A flag that is absent counts as false.
    const auto flag = [&data](std::string_view key) {
        const Data* value = data.Find(key);
        return value && value->Bool();
    };
    return std::make_unique<Texture>(data.At("file").Text(), Vec2{white.at(0).Float(), white.at(1).Float()},
                                     Vec2{size.at(0).Float(), size.at(1).Float()},
                                     TextureUse{.nearest = flag("nearest"), .whenDrawn = flag("when-drawn")});
}

Bytes Texture::ReadRuns() const {
    // An empty file name marks a texture made from a bitmap, whose runs are already in memory.
    return m_file.empty() ? m_runs : Assets::Get().ReadFile(m_file).value_or(Bytes{});
}

}  // namespace stone
