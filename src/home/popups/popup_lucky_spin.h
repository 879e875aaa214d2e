#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace stone {

class Button;
class ClipPlayer;
class CoinCounter;
class Image;
class Label;
class RectTransform;

/// The prize wheel. The prize is whichever slice the arrow meets; a slice's object is named "1" to "10" after it.
class PopupLuckySpin : public Component {
public:
    static void Describe(Schema<PopupLuckySpin>& schema);

    void SpinOnclick();
    void SpinAdsOnclick();
    void X2RewardOnclick();
    void GotOnclick();
    void CloseOnclick();
    /// Called by the end of the closing clip.
    void Close();

private:
    void OnAuthor() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateSpin();
    void OnUpdateCoin(int total);
    void OnUpdateHeart(int total);
    void Spin();
    void SetSpinning(bool spinning);
    void SpinComplete();
    void ShowResult();
    void HideResult();
    Routine IShowFlight(Ref<ClipPlayer> display, const char* clip);
    static int UnlockRandomSkin();

    Ref<Object> m_spin;
    Ref<Button> m_buttonSpin;
    Ref<Button> m_buttonSpinAds;
    Ref<RectTransform> m_arrow;
    std::vector<Ref<RectTransform>> m_rewards;
    Ref<Object> m_result;
    Ref<Label> m_textResult;
    Ref<Object> m_buttonX2Reward;
    Ref<Object> m_buttonGot;
    Ref<Object> m_buttonNoThanks;
    Ref<Object> m_effectHitReward;
    Ref<ClipPlayer> m_coins;
    Ref<ClipPlayer> m_lives;
    Ref<CoinCounter> m_textCoin;
    Ref<Label> m_textHeart;
    Ref<Image> m_avatar;
    Ref<Object> m_buttonBack;

    bool m_spining = false;
    bool m_buttonSpinActive = true;  ///< No spin button has been pressed in this showing.
    std::string m_reward;            ///< The slice last won
    Ref<Object> m_soundSpin;
    Tween m_heartTween;
};

}  // namespace stone
