#pragma once

#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace stone {

class Image;
class Label;
struct BoosterInfo;

/// Stops the program when the configuration lacks that booster.
const BoosterInfo& BoosterOf(BoosterType type);

/// A row of a booster reel.
class ItemBoosterChallenge : public Component {
public:
    static void Describe(Schema<ItemBoosterChallenge>& schema);

    BoosterType Booster() const { return m_booster; }

private:
    void OnStart() override;

    BoosterType m_booster = BoosterType::DamageUp;
    Ref<Image> m_iconBooster;
};

/// A row of the weapon reel.
class ItemWeaponChallenge : public Component {
public:
    static void Describe(Schema<ItemWeaponChallenge>& schema);

    void Initialized(int weapon);
    void ShowLight(bool show) const { m_light->SetActive(show); }

    int skin = 0;

private:
    Ref<Image> m_iconWeapon;
    Ref<Object> m_light;
};

/// A line that tells what a booster just won does.
class ItemDetailChallenge : public Component {
public:
    static void Describe(Schema<ItemDetailChallenge>& schema);

    void Initialized(BoosterType booster, float percent);

private:
    Ref<Image> m_icon;
    Ref<Label> m_textDetail;
};

}  // namespace stone
