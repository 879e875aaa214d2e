/*
 * Keeps one slot's preview in memory, and its choice and unlocked list in Settings under keys made
 * from the slot's name. A preview stays unsaved until StorePreview; UnlockPreview saves ownership
 * alone and does not select.
 */
#include "home/theme/deco_slot.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"

namespace stone {

namespace {

std::string ChoiceOf(const Sprite* picture) {
    // "sheet/bed2" gives "bed2". Without a slash find returns npos, and npos + 1 wraps to 0, so
    // the whole name is kept.
    return picture->name.substr(picture->name.find('/') + 1);
}

}  // namespace

// The parameters have been moved from by the time m_unlocked is built, so it reads the members,
// which have to stay declared ahead of it.
DecoSlot::DecoSlot(std::string name, std::string defaultChoice, std::vector<const Sprite*> pictures,
                   std::vector<DecoInfo> prices)
    : m_name(std::move(name)),
      m_defaultChoice(std::move(defaultChoice)),
      m_pictures(std::move(pictures)),
      m_prices(std::move(prices)),
      m_unlocked(SplitText(Settings::Get().GetString(PREFIX_DATA_UNLOCK + m_name, m_defaultChoice), ',')) {
    DropPreview();
}

std::vector<std::string> DecoSlot::Choices() const {
    std::vector<std::string> choices;
    for (const Sprite* picture : m_pictures) choices.push_back(ChoiceOf(picture));
    return choices;
}

const Sprite* DecoSlot::PictureOf(std::string_view choice) const {
    const auto found = std::ranges::find(m_pictures, choice, ChoiceOf);
    return found != m_pictures.end() ? *found : nullptr;
}

const DecoInfo* DecoSlot::Lock() const {
    const auto entry = std::ranges::find(m_prices, preview, &DecoInfo::sprite_name);
    return entry != m_prices.end() && std::ranges::count(m_unlocked, preview) == 0 ? &*entry : nullptr;
}

void DecoSlot::UnlockPreview() {
    if (std::ranges::count(m_unlocked, preview) > 0) return;
    m_unlocked.push_back(preview);
    // The list is joined by commas here and split at them on loading, so a choice's name must not
    // contain one.
    Settings::Get().SetString(PREFIX_DATA_UNLOCK + m_name, fmt::format("{}", fmt::join(m_unlocked, ",")));
    Settings::Get().Flush();
}

void DecoSlot::StorePreview() const {
    Settings::Get().SetString(PREFIX_DATA + m_name, preview);
    Settings::Get().Flush();
}

std::string DecoSlot::StoredChoice() const {
    return Settings::Get().GetString(PREFIX_DATA + m_name, m_defaultChoice);
}

}  // namespace stone
