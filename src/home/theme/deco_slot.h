#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/theme_config.h"

namespace stone {

struct Sprite;

/// One decorated place of the hero's room, with what the player has unlocked and chosen for it. A choice is the name of
/// a picture without its sheet; the empty one leaves the place bare.
class DecoSlot {
public:
    static constexpr auto PREFIX_DATA = "theme-";
    static constexpr auto PREFIX_DATA_UNLOCK = "theme-unlock-";

    DecoSlot(std::string name, std::string defaultChoice, std::vector<const Sprite*> pictures,
             std::vector<DecoInfo> prices);

    const std::string& Name() const { return m_name; }
    bool AllowsNothing() const { return m_defaultChoice.empty(); }
    std::vector<std::string> Choices() const;
    /// Null for the empty choice, and for one that the game no longer has.
    const Sprite* PictureOf(std::string_view choice) const;

    /// Null when the preview is free, or unlocked already.
    const DecoInfo* Lock() const;
    void UnlockPreview();
    void StorePreview() const;
    void DropPreview() { preview = StoredChoice(); }
    bool HasUnsavedPreview() const { return preview != StoredChoice(); }

    std::string preview;  ///< What the room shows.

private:
    std::string StoredChoice() const;

    std::string m_name;
    std::string m_defaultChoice;
    std::vector<const Sprite*> m_pictures;
    std::vector<DecoInfo> m_prices;
    std::vector<std::string> m_unlocked;
};

}  // namespace stone
