#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stone {

class Image;
class Label;
class RectTransform;
struct Sprite;

/// Closes a challenge run: pays its coins, then a bonus for each wave passed, and offers to play on. It takes the run
/// from `MainModel` when it is first shown, so it serves once in a home scene.
class PopupResultChallenge : public Component {
public:
    static void Describe(Schema<PopupResultChallenge>& schema);

    /// Any ratio but 1 costs a video.
    void GetRewardOnclick(int ratio);
    void ClaimOnclick() { GetRewardOnclick(1); }
    void ClaimX2Onclick() { GetRewardOnclick(2); }
    void NextOnclick();
    void ReplayOnclick() { NextOnclick(); }
    void CloseOnclick();

private:
    void OnAuthor() override;
    void OnCreate() override;
    void OnStart() override { OnDisplay(); }
    void OnDisable() override;
    void OnDisplay();
    void InitProgressUI();
    void ShowPip(int wave, bool passed) const;
    Routine IWaitShowButtonReward(float duration, float delay);
    void Claim(int ratio);
    void HideButtonClaim();
    Routine IWaitShowNextAction();
    Routine IWaitActiveProgress(int waves);
    static void AnimationEffectPassed(Object& effect, int coin);
    void UpdateAction() const;

    Ref<Object> m_uiWin;
    Ref<Object> m_uiLose;
    Ref<Object> m_objectReward;
    Ref<Label> m_textCoinReward;
    Ref<Object> m_progressPassed;
    Ref<Image> m_sliderProcess;
    Ref<Object> m_contentProgressPassed;
    Ref<Object> m_itemPassed;
    Ref<RectTransform> m_buttonAds;
    Ref<Object> m_buttonReward;
    Ref<Object> m_buttonReplay;
    Ref<Object> m_buttonNext;
    Ref<Object> m_buttonBack;
    Ref<Object> m_buttonClose;             ///< The way out after a win
    std::vector<const Sprite*> m_sprites;  ///< A wave, a passed wave, the boss, the beaten boss

    int m_coinReward = 0;
    int m_coinPaid = 0;  ///< Of the reward, what the win has paid already
    int m_waveBonus = 0;
    bool m_completeChallenge = false;
    int m_maxWaveIngame = 0;
    int m_currentWaveIngame = 0;  ///< Waves passed
    bool m_claimed = false;
    bool m_leaving = false;
    RoutineHandle m_coroutineReward;
};

}  // namespace stone
