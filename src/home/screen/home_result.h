#pragma once

#include <optional>

#include "core/game_enums.h"
#include "core/game_records.h"
#include "engine/scene/component.h"

namespace stone {

class CoinCounter;
class Label;
class LevelPath;
class RewardEffects;

/// What the home screen makes of the last level: the title, the won or lost panel, the popups that fall due, and then,
/// once those have closed, the coin rain and the offer to double it.
class HomeResult : public Component {
public:
    static void Describe(Schema<HomeResult>& schema);

    // The steps of a visit, in order.
    void OpenStartPopups();
    void OnSceneOpened();
    /// Does nothing unless a win has yet to be celebrated.
    void PlayPendingWinEffect();

    void X2LevelRewardOnclick();
    void X2FreeLevelRewardOnclick();

private:
    void OnCreate() override;
    void OnUpdateLevelResult(const std::optional<LevelResult>& result);
    void OnResetUi();
    void OnLevelComplete();
    void ShowDoubleReward(int nextLevel);
    void Request(PopupType type);
    void Schedule(PopupType type, float seconds);
    void ReturnToMenu();
    bool HasWon() const { return m_levelResult && m_levelResult->isComplete; }

    Ref<RewardEffects> m_effects;
    Ref<CoinCounter> m_textCoin;
    Ref<Label> m_textLevel;
    Ref<LevelPath> m_levelProgress;
    Ref<Object> m_objComplete;
    Ref<Object> m_objFail;
    Ref<Object> m_buttonPlay;
    Ref<Object> m_trySkinUi;

    std::optional<LevelResult> m_levelResult;  ///< Of a campaign level; a win is cleared by its celebration.
    bool m_afterChallenge = false;
    bool m_hasPopup = false;
    RoutineHandle m_noThanks;
};

}  // namespace stone
