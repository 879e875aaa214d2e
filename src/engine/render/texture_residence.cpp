/*
 * Keeps the display's textures in step with what is needed. Before a frame is shown, it gathers
 * the textures named by a new scene and by requested templates, adds those that the frame draws
 * from, unloads what can go and loads what is not yet resident.
 */
#include "engine/render/texture_residence.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/application.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"

namespace stone {

TextureResidence::~TextureResidence() {
    if (!Display::Exists()) return;
    for (const Resident& resident : m_residents) Display::Get().Unload(resident.key);
}

void TextureResidence::Prepare(const DrawFrame& frame) {
    Assets& assets = Assets::Get();
    std::set<const Data*> entries = assets.TakeRequestedTemplates();
    if (const Data* scene = m_newScene ? assets.FindData("scenes", *m_newScene) : nullptr) entries.insert(scene);

    std::vector<const Texture*> wanted;
    for (const Data* entry : entries) {
        for (const std::string& name : assets.NamesUsedBy(*entry, Texture::kKind)) {
            const Texture* texture = assets.Find<Texture>(name);
            if (texture && !texture->LoadsWhenDrawn()) wanted.push_back(texture);
        }
    }
    // This is also how textures that load when drawn get in, as the loop above passes them over.
    for (const DrawFrame::Batch& batch : frame.batches) wanted.push_back(batch.texture);

    std::erase_if(m_residents, [&](const Resident& resident) {
        // Between scene changes a texture stays even when unused; it goes only once its reference
        // is null. A new scene also drops those that are not wanted.
        const bool stays = resident.texture && (!m_newScene || std::ranges::count(wanted, resident.key) > 0);
        if (!stays) Display::Get().Unload(resident.key);
        return !stays;
    });
    // Must follow the eviction above, which still asks whether the scene is new.
    m_newScene.reset();
    // Drops nulls before the sort, which reads each texture's size.
    std::erase_if(wanted, [&](const Texture* texture) {
        return !texture || std::ranges::count(m_residents, texture, &Resident::key) > 0;
    });
    // The largest first, so that each can take the storage of a freed one of its shape before the rest need more.
    std::ranges::sort(wanted, std::greater{},
                      [](const Texture* texture) { return texture->Size().x * texture->Size().y; });
    for (const Texture* texture : wanted) {
        // Checked again because `wanted` may name a texture twice, say from the scene and from a
        // batch; the first load makes it resident.
        if (std::ranges::count(m_residents, texture, &Resident::key) == 0) Load(*texture);
    }
}

void TextureResidence::Load(const Texture& texture) {
    m_residents.push_back({&texture, texture});
    // Held in a local so that the bytes outlive the reader that goes over them.
    const Bytes runs = texture.ReadRuns();
    if (!Display::Get().Load(&texture, RunReader(runs))) {
        Application::Get().Quit(Assets::Get().PathOf(texture.File()) + " is missing or damaged");
    }
}

}  // namespace stone
