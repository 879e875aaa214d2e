/*
 * Fills the rows and lines of the booster draw from the challenge configuration. Booster pictures,
 * texts and percentages all come through one lookup that does not return when the entry is
 * missing, so its callers use the result unchecked. Weapon rows are filled from outside with an
 * id, which they keep for the reel to read when it stops.
 */
#include "challenge/draw/draw_items.h"

#include "core/config/config_loader.h"
#include "core/game_asset_manager.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace stone {

const BoosterInfo& BoosterOf(BoosterType type) {
    const BoosterInfo* info = ConfigLoader::instance->challenges->GetBoosterChallenge(type);
    if (!info) log::Fatal(fmt::format("the challenge configuration has no booster {}", static_cast<int>(type)));
    return *info;
}

void ItemBoosterChallenge::Describe(Schema<ItemBoosterChallenge>& schema) {
    schema.Field("m_booster", &ItemBoosterChallenge::m_booster);
    schema.Field("m_iconBooster", &ItemBoosterChallenge::m_iconBooster).Required();
}

void ItemBoosterChallenge::OnStart() {
    m_iconBooster->sprite = BoosterOf(m_booster).sprite;
}

void ItemWeaponChallenge::Describe(Schema<ItemWeaponChallenge>& schema) {
    schema.Field("m_iconWeapon", &ItemWeaponChallenge::m_iconWeapon).Required();
    schema.Field("m_light", &ItemWeaponChallenge::m_light).Required();
}

void ItemWeaponChallenge::Initialized(int weapon) {
    // The reel reads this id back from the row it lands on, to name and award the weapon.
    skin = weapon;
    GameAssetManager::api->GetWeapon(skin, m_iconWeapon, /*nativeSize=*/false);
    ShowLight(false);
}

void ItemDetailChallenge::Describe(Schema<ItemDetailChallenge>& schema) {
    schema.Field("m_icon", &ItemDetailChallenge::m_icon).Required();
    schema.Field("m_textDetail", &ItemDetailChallenge::m_textDetail).Required();
}

void ItemDetailChallenge::Initialized(BoosterType booster, float percent) {
    constexpr std::string_view kSlot = "{0}";
    const BoosterInfo& info = BoosterOf(booster);
    m_icon->sprite = info.sprite;
    m_textDetail->text = info.detail;
    // The position found in the configured text also holds for the label's copy, so the
    // configuration itself stays unchanged. With 15 percent, "Damage +{0}%" becomes "Damage +15%".
    // Only the first slot is filled, and HealOnKill keeps its text as configured.
    const std::size_t slot = info.detail.find(kSlot);
    if (booster != BoosterType::HealOnKill && slot != std::string::npos) {
        m_textDetail->text.replace(slot, kSlot.size(), fmt::format("{}", percent));
    }
}

}  // namespace stone
