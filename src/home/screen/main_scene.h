#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace stone {

class Figure;
class HomeResult;
class HomeTimers;
class Image;
class Label;
class NetworkCheck;
class NoticeBanner;
class RectTransform;
struct Sprite;

/// The screen between levels: its buttons, the hero, and the circle that opens it and leads on to the play scene. The
/// last level's result is `HomeResult`, the countdowns are `HomeTimers`, and arriving rewards `RewardEffects`.
class MainScene : public Component {
public:
    static void Describe(Schema<MainScene>& schema);

    void PlayOnclick();
    void PlayLevelChallengeOnClick();
    void SkipLevelOnclick();
    void SelectChallengeLevelOnClick();
    void ShopOnclick();
    void DailyRewardOnclick();
    void LuckySpinOnclick();
    void ChestOnclick();
    void HeartAdsOnclick();
    void EditThemeOnclick();

private:
    void OnAuthor() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnShow();
    void OnChangeSkin(int oldSkin, int skin);
    void Dress(int skin, int weapon) const;
    void OnUpdateKey() const;
    void UpdateNotiReward() const;
    /// The layout of the side buttons that is in use.
    Object& ButtonPlacement() const;

    Routine ISceneIn();
    Routine ISceneOut();
    Routine IDressSoon(int skin);

    Ref<HomeResult> m_result;
    Ref<HomeTimers> m_timers;
    Ref<NetworkCheck> m_networkCheck;
    Ref<Object> m_maskObject;
    Ref<RectTransform> m_mask;
    Ref<Object> m_mainPanel;
    Ref<Image> m_avatar;
    Ref<Figure> m_player;
    Ref<Object> m_buttonChallenge;
    Ref<Object> m_handTutChallenge;
    Ref<Object> m_defaultBtnPlacement;
    Ref<Object> m_remoteBtnPlacement;
    Ref<NoticeBanner> m_noVideoAds;
    Ref<Object> m_objectKeys;
    Ref<Object> m_developerTaps;              ///< The level title's three areas, which a developer taps in turn
    std::vector<const Sprite*> m_spriteKeys;  ///< Owned, empty

    bool m_stop = false;  ///< The scene is being left.
    bool m_sceneLoaded = false;
    RoutineHandle m_transition;
};

}  // namespace stone
