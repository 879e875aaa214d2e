#include "engine/render/texture_residence.h"

#include <algorithm>

#include "engine/base/application.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"

namespace stone {

TextureResidence::~TextureResidence() {
    if (!Display::Exists()) return;
    for (const Resident& resident : m_residents) Display::Get().Unload(resident.key);
}

void TextureResidence::Want(const Texture& texture) {
    if (std::ranges::count(m_wanted, &texture, &Ref<const Texture>::Get) == 0) m_wanted.emplace_back(texture);
}

void TextureResidence::Prepare(const DrawFrame& frame) {
    for (const DrawFrame::Batch& batch : frame.batches) {
        if (batch.texture) Want(*batch.texture);
    }
    std::erase_if(m_residents, [](const Resident& resident) {
        if (resident.texture) return false;
        Display::Get().Unload(resident.key);
        return true;
    });
    for (const Texture* texture : m_wanted) {
        if (texture && std::ranges::count(m_residents, texture, &Resident::key) == 0) Load(*texture);
    }
    m_wanted.clear();
}

void TextureResidence::Load(const Texture& texture) {
    m_residents.push_back({&texture, texture});
    try {
        Display::Get().Load(&texture, texture.ReadPixels());
    } catch (const AssetError& error) {
        Application::Get().Quit(error.what());
    }
}

}  // namespace stone
