#pragma once

#include <utility>
#include <vector>

#include "core/game_enums.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

namespace stone {

class Object;

/// The boosters won in a draw, each with its strength in per cent.
using BoosterDraw = std::vector<std::pair<BoosterType, float>>;

/// The signal board of a challenge run, whose state lives in `MainModel`.
class ChallengeController {
public:
    ChallengeController() = delete;

    // Choosing a level, and the progress kept between runs

    static inline Event<> onPlayChallengeEvent;

    /// Plays `MainModel::challengeLevel`.
    static void PlayLevelChallenge();
    /// Easy until the level is won, then one above the last win, up to Hard.
    static ChallengeType NextDifficulty(int level);
    /// Stores the difficulty as won, and pays the bonus of the run's waves with it.
    static void CompleteChallengeLevels(int level, ChallengeType challenge);
    /// The difficulty whose bonus the waves of a run of `challengeLevel` pay: the last won, Easy before any.
    static ChallengeType PayingDifficulty();
    /// The run's waves passed, and their bonus. Read before the result clears the wave count.
    static int WavesPassed();
    static int WaveBonus();
    /// Pays the bonus of the waves passed, once a run.
    static void PayWaves();
    static void ClaimRewardChallengeLevels(int level, ChallengeType challenge);
    /// Starts every level afresh.
    static void RefreshChallengeLevels();
    /// Until every level starts afresh, six hours after the last time; 0 or less once that is due. A clock that was
    /// set back does not lengthen the wait.
    static double SecondsToReset();
    /// The reset falls at its time and not only while the level list is open: a run begun after it plays from
    /// Easy, and a run that outlasts it is won in the period that has begun. Whether it fell now.
    static bool RefreshChallengeLevelsWhenDue();

    // Waves and ports

    static inline Event<int> onUpdateMonstersEvent;  ///< Something has died during this wave.
    /// A member of a wave, and the monsters that join it.
    static inline Event<Object&, const std::vector<Object*>&> addMonstersToWaveEvent;
    static inline Event<int> onUpdateWaveEvent;  ///< The wave just finished.
    static inline Event<bool> onNewWaveEvent;
    static inline Event<bool> onActiveTransferPortEvent;
    static inline Event<bool> onTransferPortReadyEvent;
    static inline Event<float, Callback<>> onSlowMotionEvent;  ///< Real seconds; what follows them.
    static inline Event<Vec2> updateCameraEvent;

    static void UpdateMonstersWave();
    static void AddMonsterToWave(Object& member, const std::vector<Object*>& extras) {
        addMonstersToWaveEvent.Raise(member, extras);
    }
    /// Announces the old wave before it stores the new one.
    static void UpdateWaveChallenge(int wave);
    static void NoticeNewWave(bool active) { onNewWaveEvent.Raise(active); }
    static void ActiveTransferPort(bool active) { onActiveTransferPortEvent.Raise(active); }
    static void OnTransferPortReady(bool active) { onTransferPortReadyEvent.Raise(active); }
    static void SlowMotion(float duration, const Callback<>& callback) { onSlowMotionEvent.Raise(duration, callback); }
    static void UpdateTargetCamera(Vec2 position) { updateCameraEvent.Raise(position); }

    // Boosters

    /// Whether the draw is open, the weapons on its reel, and the boosters on the other two.
    static inline Event<bool, const std::vector<int>&, BoosterType, BoosterType> onActiveGachaEvent;
    static inline Event<const BoosterDraw&> onDetailGachaEvent;
    static inline Event<bool, float> onUpdateBoosterHealEvent;
    static inline Event<bool> onActiveBoosterHealOnKillEvent;
    static inline Event<bool, float> onUpdateBoosterDamageEvent;
    static inline Event<> onBoostHealOnKillEvent;

    static void ActiveGacha(bool active, const std::vector<int>& weapons, BoosterType type1, BoosterType type2) {
        onActiveGachaEvent.Raise(active, weapons, type1, type2);
    }
    static void DetailGacha(const BoosterDraw& detail) { onDetailGachaEvent.Raise(detail); }
    static void BoosterHeal(bool active, float percentHeal) { onUpdateBoosterHealEvent.Raise(active, percentHeal); }
    static void BoosterHealOnKill(bool active) { onActiveBoosterHealOnKillEvent.Raise(active); }
    static void BoosterDamageUp(bool active, float percent) { onUpdateBoosterDamageEvent.Raise(active, percent); }
    static void BoostHealOnKill() { onBoostHealOnKillEvent.Raise(); }

    // The run's weapon

    static inline Event<int, int, bool> changeWeaponChallengeEvent;  ///< The old weapon, the new one, and true.

    static void SelectWeaponChallenge(int skin);
    static void TryWeaponChallenge(int skin, bool tracking = false);
    /// At 0 seconds or less the loan ends.
    static void UpdateTryWeaponChallengeTime(int time);

    // Revival

    static inline Event<> onImmortalRevivalEvent;
    static inline Event<bool> onActiveShieldEvent;
    static inline Event<> onBonusGachaReviveEvent;  ///< A revival was paid for, and has been counted.

    static void ActiveImmortal() { onImmortalRevivalEvent.Raise(); }
    static void ActiveEffectShield(bool active) { onActiveShieldEvent.Raise(active); }
    static void BonusGachaRevive() { onBonusGachaReviveEvent.Raise(); }
    /// A revival paid in level coins; `coin` is negative.
    static void UpdateReviveCoin(int coin);
    /// A revival paid with a video, which also brings a spare life.
    static void BonusReviveChallenge();
};

}  // namespace stone
