#pragma once

#include "engine/scene/component.h"
#include "level/game_controller.h"

namespace stone {

/// Offers a damage boost and a health boost before a boss fight, each for coins or for a video.
class PanelBoostItems : public Component {
public:
    static void Describe(Schema<PanelBoostItems>& schema);

    /// Starts listening for offers, which the panel cannot do by itself while it is hidden.
    void Init();
    /// Slides the panel in, and holds the trial weapon's countdown.
    void Open();

private:
    void OnCreate() override;
    void OnDisable() override;

    void OnActiveItem(const BoostOffer& item);
    void OnUseItem(const BoostOffer& item);
    void BuyItemDamageOnclick() { Buy(m_damage); }
    void BuyItemHealthOnclick() { Buy(m_health); }
    void GetItemDamageOnclick();
    void GetItemHealthOnclick();
    void CloseOnclick();

    Object& CardOf(const BoostOffer& item) const;
    void Buy(const BoostOffer& item);
    void TakeForVideo(const BoostOffer& item, void (*track)());
    void EnableAffordable() const;
    void Close();

    Ref<Object> m_itemDamage;
    Ref<Object> m_itemHealth;
    BoostDamageItem m_damage;
    BoostHealthItem m_health;
    int m_count = 0;  ///< Offers shown and not yet taken
    Vec2 m_startPanelBoostItemsPos;
};

}  // namespace stone
