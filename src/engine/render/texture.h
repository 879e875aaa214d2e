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
    Texture(std::string file, Vec2 whiteUv, bool nearest = false)
        : m_file(std::move(file)), m_whiteUv(whiteUv), m_nearest(nearest) {}
    explicit Texture(const Bitmap& bitmap) : m_runs(bitmap.ToRuns()) {}

    /// Its pixels, for a `RunReader`; empty when the file is missing.
    Bytes ReadRuns() const;
    const std::string& File() const { return m_file; }
    /// A spot of plain white, which lets plain colour join a batch. Only atlas pages have one.
    const std::optional<Vec2>& WhiteUv() const { return m_whiteUv; }
    /// Sampled at the nearest texel, since it only holds gradients, which filtering would hardly change.
    bool IsNearest() const { return m_nearest; }

private:
    std::string m_file;
    Bytes m_runs;
    std::optional<Vec2> m_whiteUv;
    bool m_nearest = false;
};

}  // namespace stone
