#include "engine/render/texture.h"

#include "engine/assets/assets.h"

namespace stone {

std::unique_ptr<Texture> Texture::Load(const std::string& /*name*/, const Data& data) {
    const std::vector<Data>& white = data.At("white").Items();
    return std::make_unique<Texture>(data.At("file").Text(), Vec2{white.at(0).Float(), white.at(1).Float()});
}

Bitmap Texture::ReadPixels() const {
    if (m_file.empty()) return m_bitmap;
    const std::optional<Bytes> bytes = Assets::Get().ReadFile(m_file);
    std::optional<Bitmap> bitmap = bytes ? Bitmap::FromRuns(*bytes) : std::nullopt;
    if (!bitmap) throw AssetError(Assets::Get().PathOf(m_file) + " is missing or damaged");
    return std::move(*bitmap);
}

}  // namespace stone
