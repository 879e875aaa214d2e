#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/game_constant.h"
#include "core/game_enums.h"
#include "core/game_records.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

namespace stone {

struct Sprite;

/// One of the two offers that a boss makes before its fight.
using BoostOffer = std::variant<BoostDamageItem, BoostHealthItem>;

/// The rules and the signal board of one level. The level's state lives in `MainModel`: an operation changes that
/// first and then raises its event, whose handlers have all run when it returns.
///
/// Fractions run from 0 to 1. An `itemPos` is the place in the level from which the interface flies an icon to its
/// counter, and a `direction` the way that the hero faces.
class GameController {
public:
    GameController() = delete;

    // Loading and opening, in the order of a level's start

    static inline Event<> loadMapEvent;
    static inline Event<int> initUIEvent;  ///< The number of targets, or of waves.
    static inline Event<> levelLoadedEvent;
    static inline Event<> readyEvent;      ///< The opening transition has ended.
    static inline Event<> readyPlayEvent;  ///< Control goes to the player. May come several times.

    static void Init();
    static void LevelReady();
    static void ChallengeReady();
    static void Ready() { readyEvent.Raise(); }
    static void ReadyPlay();
    static void SwitchModePlaying(ModeType mode);

    // Health, hearts and revival

    static inline Event<float, bool> updateHealthEvent;              ///< The fraction left; whether it was a gain.
    static inline Event<int, std::optional<Vec2>> updateHeartEvent;  ///< Hearts, itemPos
    static inline Event<int> reviveEvent;                            ///< The seconds that the offer stands.
    static inline Event<Vec2> beginCheckPointEvent;
    static inline Event<Vec2> buffHeartEvent;           ///< The save point
    static inline Event<Vec2, Vec2> buffPetHeartEvent;  ///< The save point, the pet's position
    static inline Event<std::optional<Vec2>> checkPointEvent;

    /// Takes a signed change, of which 0 counts as a hit. A lethal one stops the player before it is announced.
    static void UpdateHealth(int health);
    static void UpdateHeart(int heart, std::optional<Vec2> itemPos = {});
    static void SavePoint(Vec2 position);
    /// The hero has died: spends a heart on a revival, or has one offered.
    static void RestartLevel();
    /// Begins the way back to the checkpoint, which goes on through `BuffHeart` and `DoRevival`. Without a checkpoint
    /// the level restarts.
    static void Revive();
    static void BuffHeart();
    static void DoRevival();

    // Targets and coins

    static inline Event<int, std::optional<Vec2>, int> updatePointEvent;  ///< Targets left, itemPos, direction
    static inline Event<TargetType> updateTargetEvent;
    static inline Event<bool> activeCoinEvent;
    static inline Event<> activeMagnetEvent;
    static inline Event<int> updateCoinEffectEvent;  ///< What the level coins are worth.
    static inline Event<> onBonusCoinShootEvent;

    /// Takes `value` targets off the count, which may pass 0.
    static void UpdatePoint(int value, std::optional<Vec2> itemPos = {}, int direction = 0);
    static void UpdateTarget(TargetType type) { updateTargetEvent.Raise(type); }
    static void UpdateCoin(int value);
    static void UpdateCoinEffect(int value);
    static void ActiveCoin(bool active);
    static void ActiveMagnet() { activeMagnetEvent.Raise(); }
    static void BonusCoinShoot() { onBonusCoinShootEvent.Raise(); }
    static void BonusCompleteLevelCoin(int amount);

    // Keys, doors and the keyed signal

    static inline Event<int> keyPickupEvent;                                    ///< Door keys held
    static inline Event<const std::string&, Vec2> keyActiveEvent;               ///< The key, its lock's position
    static inline Event<int, std::optional<Vec2>, int> updateTreasureKeyEvent;  ///< Keys held, itemPos, direction
    static inline Event<const std::string&, bool> triggerEvent;
    static inline Event<> openDoorEvent;
    static inline Event<> activeDoorHomeEvent;

    static void PickupKey(const std::string& key);
    static void RemoveKey(const std::string& key);
    /// Sends the key to a lock, if it is held.
    static void ActiveKey(const std::string& key, Vec2 position);
    static void UpdateKeyTreasure(int value, Vec2 itemPos, int direction);
    /// The signal has no memory: a later listener never learns of it.
    static void DoTrigger(const std::string& key, bool state) { triggerEvent.Raise(key, state); }
    static void OpenDoor() { openDoorEvent.Raise(); }
    /// Opens the goal without its targets.
    static void ActiveDoorHomeOpen() { activeDoorHomeEvent.Raise(); }

    // Controls and hints

    static inline Event<> stopPlayerEvent;
    static inline Event<> resumePlayerEvent;
    static inline Event<bool> moveVerticalEvent;
    static inline Event<> showTutorialEvent;
    static inline Event<> checktutorialAutoFireEvent;

    static void StopPlayer() { stopPlayerEvent.Raise(); }
    static void ResumePlayer() { resumePlayerEvent.Raise(); }
    static void ActiveVerticalMove(bool active) { moveVerticalEvent.Raise(active); }
    static void ShowTutorial() { showTutorialEvent.Raise(); }
    static void CheckTutorialAutoFire() { checktutorialAutoFireEvent.Raise(); }
    /// At 0 seconds or less the trial ends, and the hero takes its own weapon again.
    static void UpdateTryWeaponTime(int time);

    // The camera

    static inline Event<float> updateTargetYCameraEvent;
    static inline Event<float, float> zoomCameraEvent;  ///< Ratio, seconds
    static inline Event<> shakeCameraEvent;
    /// The arguments of `PreviewCamera`.
    static inline Event<const std::vector<Vec2>&, float, const std::vector<Vec2>&, float, float> cameraPreviewEvent;

    static void UpdateTargetYCamera(float y) { updateTargetYCameraEvent.Raise(y); }
    static void ZoomCamera(float ratio, float time) { zoomCameraEvent.Raise(ratio, time); }
    static void ShakeCamera() { shakeCameraEvent.Raise(); }
    /// Stops the player until the camera has finished the tour.
    static void PreviewCamera(const std::vector<Vec2>& pathForward, float timeForward,
                              const std::vector<Vec2>& pathBackward, float timeBackward, float timeDelayBackward);

    // Bosses

    static inline Event<Vec2> beginBossEvent;
    static inline Event<const Sprite*, bool> activeBossEvent;  ///< The avatar; whether boosts are offered.
    static inline Event<float> updateBossHpEvent;
    static inline Event<bool> activeWarningBossEvent;
    static inline Event<const BoostOffer&> activeBoostItemEvent;  ///< An offer is shown.
    static inline Event<const BoostOffer&> useBoostItemEvent;     ///< An offer is bought.
    static inline Event<> boostItemEvent;                         ///< The offers are closed.

    static void BeginBoss(Vec2 bossPosition) { beginBossEvent.Raise(bossPosition); }
    static void ActiveBoss(const Sprite* avatar, bool activeItem) { activeBossEvent.Raise(avatar, activeItem); }
    static void UpdateBossHp(float remain) { updateBossHpEvent.Raise(remain); }
    static void ActiveWarningBoss(bool active) { activeWarningBossEvent.Raise(active); }
    static void ActiveBoostItem(const BoostOffer& item) { activeBoostItemEvent.Raise(item); }
    static void UseBoostItem(const BoostOffer& item) { useBoostItemEvent.Raise(item); }
    static void BoostItem() { boostItemEvent.Raise(); }

    // The level's end

    static inline Event<Vec2, Vec2> finishEvent;  ///< Where the hero walks to; where the camera looks.
    static inline Event<> rescueEvent;
    static inline Event<QuitGameReason> quitEvent;

    /// The hero is at the goal and out of the player's hands: from here on nothing harms it, for the level is won,
    /// and only its completion, which pays for it, may end it.
    static void ReachGoal();
    /// Both endings are announced before the player is stopped.
    static void Finish(Vec2 startFinishPoint, Vec2 finishPoint);
    static void Rescue();
    /// Pays the level out and quits it; only once.
    static void CompleteLevel();
    /// Pays into the save what the level has earned and not yet paid: its treasure keys and its coins. Reaching the
    /// goal pays as it stores the level as won, and the completion pays what the walk to the finish picked up.
    static void PayLevel();
    /// Only records the failure: the caller quits.
    static void FailLevel();
    static void QuitLevel();
    static void RestartGame();
    static void SkipLevel();
    static void Quit(QuitGameReason reason) { quitEvent.Raise(reason); }

    // The scene around the level

    static inline Event<Vec2, GameCallback> onSceneInEvent;
    static inline Event<QuitGameReason> onSceneOutEvent;
    static inline Event<Vec2> updatePosMaskEvent;
    static inline Event<ModeType, QuitGameReason> onReadySceneEvent;
    static inline Event<bool> pauseAllProcessEvent;
    static inline Event<bool> onNoInternetEvent;

    static void SceneIn(Vec2 position, const GameCallback& callback) { onSceneInEvent.Raise(position, callback); }
    static void SceneOut(QuitGameReason reason) { onSceneOutEvent.Raise(reason); }
    static void UpdatePositionMask(Vec2 position) { updatePosMaskEvent.Raise(position); }
    static void SceneReady(ModeType mode, QuitGameReason reason) { onReadySceneEvent.Raise(mode, reason); }
    static void PauseAllProcessGame(bool pause) { pauseAllProcessEvent.Raise(pause); }
    static void ShowNoInternet(bool active) { onNoInternetEvent.Raise(active); }
};

}  // namespace stone
