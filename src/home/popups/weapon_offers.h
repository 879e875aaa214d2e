#pragma once

#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace stone {

class Figure;
class Label;
class WeaponShowcase;

/// A popup in which a gun fires while a video is asked for it. It is set up at each opening; with no weapon to show it
/// offers only the way out.
class WeaponOffer : public Component {
public:
    static void Describe(Schema<WeaponOffer>& schema);

    void GetFreeOnclick();
    void SelectSkinOnClick();
    void NothankOnclick();
    void BackOnclick() { NothankOnclick(); }

protected:
    /// Back and select once the weapon is the player's; until then only the video.
    void ShowButtons(bool owned);

    int m_skinId = -1;
    Ref<WeaponShowcase> m_showcase;
    Ref<Object> m_buttonNoThanks;

private:
    /// Negative for none.
    virtual int OfferedWeapon() const = 0;
    /// Starts the firing and shows the no-thanks button, each in its time.
    virtual Routine IInit() = 0;
    /// The video's reward.
    virtual void Grant() = 0;
    virtual void Close() = 0;

    void OnEnable() override;
    void Leave();

    Ref<Figure> m_skin;
    Ref<Label> m_textGun;
    Ref<Object> m_buttonBack;
    Ref<Object> m_buttonGetFree;
    Ref<Object> m_buttonSelect;
};

/// Lends the weapon that the hero has found in a level. The game is paused meanwhile.
class PopupTryWeaponAds final : public WeaponOffer {
    int OfferedWeapon() const override;
    Routine IInit() override;
    void Grant() override;
    void Close() override;
};

/// Gives the weapon that remote configuration lists for the level just finished.
class PopupUnlockSkin final : public WeaponOffer {
    int OfferedWeapon() const override;
    Routine IInit() override;
    void Grant() override;
    void Close() override;
    void UpdateUI();

    RoutineHandle m_noThanks;
};

}  // namespace stone
