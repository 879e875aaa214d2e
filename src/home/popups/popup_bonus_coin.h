#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stone {

class Figure;
class Label;
class RectTransform;
class WeaponShowcase;

/// The hero shoots at a passing strip of multipliers; the one under the arrow multiplies the last level's coins.
class PopupBonusCoin final : public Component {
public:
    static void Describe(Schema<PopupBonusCoin>& schema);

    // These act only between the hero's arrival and the shot.
    void ClaimFreeOnClick();
    void ClaimAdsOnClick();
    void ShootOnClick();
    void NoThanksOnClick();

private:
    void OnAuthor() override;
    void OnCreate() override;
    void OnEnable() override { Init(); }
    void OnUpdate() override;

    void Init();
    Routine IStartCutScene();
    void ShowBtn();
    void HideButtons();
    Routine DelayNoThanks();
    void NoVideoAds();
    /// Null between two segments.
    Object* SegmentAtArrow() const;
    int CheckRatio() const;
    void ShowReward();
    void Shoot();
    void SpinComplete();
    void ChangeExploEffColor(int c);
    void Blast();
    Routine StartRewarding(float delay);

    Ref<Object> m_levelBonusCoin;
    Ref<RectTransform> m_spinContent;
    Ref<RectTransform> m_arrow;
    std::vector<Ref<RectTransform>> m_spinBonusRatio;  ///< Each is named by its multiplier.
    Ref<Figure> m_spine;
    Ref<RectTransform> m_spineTransform;
    Ref<WeaponShowcase> m_showcase;
    Ref<Object> m_exploEffect;
    Ref<Object> m_buttonClaimFree;
    Ref<Object> m_buttonClaimAds;
    Ref<Object> m_buttonNoThanks;

    Ref<Label> m_textCoin;
    Vec2 m_rewardPlace;
    int m_coin = 0;  ///< Level coins
    bool m_stopSpin = false;
    int m_bonusRatio = 1;
    bool m_canShoot = false;
    int m_spinSpeed = 600;  ///< Canvas units a second
};

}  // namespace stone
