#pragma once

#include <string>
#include <vector>

#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace stone {

class Button;
class EndlessList;
class ItemWeaponChallenge;
class Label;
class PanelGachaChallenge;
class RectTransform;

/// One reel of the draw: an endless strip behind a selector, the prize's name, and a button that claims it.
class RollBoosterChallenge : public Component {
public:
    static constexpr float SIZE_CHILD = 192;  ///< The height of a row

    /// A booster, or a weapon, or neither.
    struct Prize {
        BoosterType booster = BoosterType::Unknown;
        int weapon = -1;
    };

    static void Describe(Schema<RollBoosterChallenge>& schema);

    bool IsGachaWeapon() const { return m_gachaWeapon; }
    /// Back to the blank state in which a draw opens.
    void Reset();
    /// `Unknown` stops anywhere.
    void StartRollBooster(float duration, BoosterType type);
    /// Fills the weapon reel, which turns at once or else for a video. Without weapons it stays covered.
    void UpdateUIWeapon(const std::vector<int>& idWeapon, bool rollWeapon);

    Prize Reward;

private:
    void UncoverWeapons(bool claimNeedsVideo);
    void CompleteRoll();
    void SetPress(const std::string& handler, bool pressable);

    void GetGachaWeaponOnclick();
    void ClaimWeaponAdsOnclick();
    void ClaimItemBoosterOnclick();
    void GetReward();

    bool m_gachaWeapon = false;
    Ref<PanelGachaChallenge> m_panelGacha;
    Ref<EndlessList> m_scrollRect;
    Ref<RectTransform> m_content;
    Ref<RectTransform> m_collider2D;  ///< The selector
    Ref<Label> m_textNameBooster;
    Ref<Button> m_buttonClaim;

    // The weapon reel only
    Ref<ItemWeaponChallenge> m_itemWeapon;
    Ref<Object> m_objectIconGun;
    Ref<Object> m_iconAds;
    int m_sizeWeapon = 0;
};

}  // namespace stone
