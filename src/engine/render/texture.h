#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/render/bitmap.h"

namespace stone {

/// How an atlas page is sampled, and when it is loaded.
struct TextureUse {
    bool nearest = false;    ///< See `Texture::IsNearest`
    bool whenDrawn = false;  ///< See `Texture::LoadsWhenDrawn`
};

/// Where the pixels of an atlas page or a picture come from. The display holds them only while they are needed.
class Texture : public Trackable {
public:
    static constexpr std::string_view kKind = "textures";
    static std::unique_ptr<Texture> Load(const std::string& name, const Data& data);

    /// An atlas page of that many pixels across and down, in that packed file.
    Texture(std::string file, Vec2 whiteUv, Vec2 size, TextureUse use = {})
        : m_file(std::move(file)), m_whiteUv(whiteUv), m_size(size), m_use(use) {}
    explicit Texture(const Bitmap& bitmap) : m_runs(bitmap.ToRuns()), m_size(bitmap.width, bitmap.height) {}

    /// Its pixels, for a `RunReader`; empty when the file is missing.
    Bytes ReadRuns() const;
    const std::string& File() const { return m_file; }
    /// In pixels.
    Vec2 Size() const { return m_size; }
    /// A spot of plain white, which lets plain colour join a batch. Only atlas pages have one.
    const std::optional<Vec2>& WhiteUv() const { return m_whiteUv; }
    /// Sampled at the nearest texel, since it only holds gradients, which filtering would hardly change.
    bool IsNearest() const { return m_use.nearest; }
    /// Not loaded with the scene that names it, but with the first frame that draws from it: for what only a popup
    /// shows.
    bool LoadsWhenDrawn() const { return m_use.whenDrawn; }

private:
    std::string m_file;
    Bytes m_runs;
    std::optional<Vec2> m_whiteUv;
    Vec2 m_size;
    TextureUse m_use;
};

}  // namespace stone
