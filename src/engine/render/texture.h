#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/render/bitmap.h"

namespace stone {

/// Where the pixels of an atlas page or a picture come from. The display holds them only while they are needed.
class Texture : public Trackable {
public:
    static constexpr std::string_view kKind = "textures";
    static std::unique_ptr<Texture> Load(const std::string& name, const Data& data);

    /// An atlas page in that packed file.
    Texture(std::string file, Vec2 whiteUv) : m_file(std::move(file)), m_whiteUv(whiteUv) {}
    explicit Texture(Bitmap bitmap) : m_bitmap(std::move(bitmap)) {}

    /// Throws an `AssetError` when the file is missing or damaged.
    Bitmap ReadPixels() const;
    /// A spot of plain white, which lets plain colour join a batch. Only atlas pages have one.
    const std::optional<Vec2>& WhiteUv() const { return m_whiteUv; }

private:
    std::string m_file;
    Bitmap m_bitmap;
    std::optional<Vec2> m_whiteUv;
};

}  // namespace stone
