/*
 * Declares the display of a challenge run on top of LevelDisplay. Its overrides hook into the base
 * class, private handlers cover waves, bosses, revival, boosters and the lent weapon, and routines
 * carry whatever takes time. Handles and the time warp are members, so a later handler can reach
 * what an earlier one began.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/base/time.h"
#include "level/ui/level_display.h"

namespace stone {

class CoinCounter;
class Image;
class Label;
class ProgressBar;
class ProgressCounter;
class RectTransform;

/// The display of a challenge run, and the parts of the run that need a clock.
class ChallengeScene : public LevelDisplay {
public:
    static void Describe(Schema<ChallengeScene>& schema);

private:
    void ListenToLevel() override;
    void OnLevelStarted() override;

    // Waves
    void InitUI(int maxPoint);
    void OnTargetUpdate();
    Routine IPresentWaveCounter();
    // The position is optional, so a change of points need not have a place; test it before
    // reading it.
    void OnUpdatePoint(int remainPoint, std::optional<Vec2> position, int direction);
    void UpdatePointProgress(int remainPoint);
    Routine IBlinkFillAmout(float duration);
    static Routine IWaitNewWave(float seconds);
    void OnNoticationNewWave(bool active);
    // Static, so it cannot touch the display's members; whatever is to follow comes in through the
    // callback.
    static Routine ISlowMotion(float duration, Callback<> callback);
    void OnActiveBoss(const Sprite* avatar, bool activeItem);

    // Revival
    void OnShowRevive(int seconds);
    void OnPauseAllProcess(bool pause);
    void OnImmortalRevival();
    static Routine IImmortalCountdown();
    static Routine IWaitBonusReviveChallenge();

    // Boosters and the lent weapon
    void OnBoostDamageUp(bool active, float percent);
    void OnChangeWeapon(int oldSkin, int skin, bool isTry);
    Routine IGunCountdown();

    Ref<ProgressCounter> m_stageProcess;
    Ref<ProgressBar> m_progressBar;
    Ref<RectTransform> m_rectNewWave;
    Ref<Object> m_boardCoin;
    Ref<CoinCounter> m_textCoin;
    Ref<Object> m_boostDamageBonus;
    Ref<Label> m_textDamageBonus;
    Ref<Object> m_boostHealOnKill;
    std::vector<Color> m_colorProcess;

    int m_maxWave = 0;
    RoutineHandle m_gunTimer;
    RoutineHandle m_immortality;
    // Empty while this scene holds no warp.
    std::optional<TimeWarp> m_standstill;
};

}  // namespace stone
