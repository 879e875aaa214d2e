/*
 * Carries out a level's rules as static operations that change MainModel and raise events for the
 * rest of the game. A level opens through Init, then LevelReady or ChallengeReady, then ReadyPlay.
 * A death goes from RestartLevel to Revive, whose event leads the listeners back to BuffHeart and
 * DoRevival. The endings leave through Quit, and MainModel::levelResult tells whether there is
 * still a level to complete, fail or restart.
 */
#include "level/game_controller.h"

#include "challenge/wave_area.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/model/saturated.h"
#include "core/remote_config.h"
#include "core/scene_transition.h"
#include "core/sound_manager.h"
#include "engine/base/settings.h"
#include "engine/scene/world.h"
#include "level/hero/player.h"
#include "services/tracking_manager.h"

namespace stone {
namespace {

int CountTagged(std::string_view tag) {
    return static_cast<int>(World::Get().FindAllWithTag(tag).size());
}

/// The spare lives of the mode being played.
int Hearts() {
    return MainModel::modePlaying == ModeType::Challenge ? MainModel::challengeHeart : MainModel::totalHeart;
}

// Needs a levelResult, which both callers check first. PayLevel raises totalCoin and levelCoinPaid
// in step, so their difference leaves this level's coins out however many payments were made.
void RecordResult(bool complete) {
    LevelResult& result = *MainModel::levelResult;
    result.isComplete = complete;
    result.mapLevel = MainModel::GetMapLevel();
    // The coins that the home screen counts up from.
    result.oldCoin = MainModel::totalCoin - MainModel::levelCoinPaid * GameConstant::COIN_RATIO;
    result.coin = complete ? MainModel::levelCoin : 0;
}

}  // namespace

void GameController::Init() {
    MainModel::InitGameInfo();
    updateHealthEvent.Raise(MainModel::GetRemainHealth(), true);
    loadMapEvent.Raise();
    updateTreasureKeyEvent.Raise(MainModel::levelTreasureKeys, {}, 0);
}

void GameController::LevelReady() {
    const int targets = CountTagged(GameConstant::TAG_STAR);
    MainModel::remainPoint = targets;
    initUIEvent.Raise(targets);
    if (targets > 0) {
        // Taking off 0 leaves the count as it is; the call is made for its event.
        UpdatePoint(0);
    } else {
        UpdateTarget(TargetType::NoStar);
    }
    levelLoadedEvent.Raise();
    UpdateHeart(0);
}

void GameController::ChallengeReady() {
    const int waves = static_cast<int>(World::Get().FindAll<WaveArea>().size());
    MainModel::remainPoint = waves;
    MainModel::maxWaveChallenge = waves;
    initUIEvent.Raise(waves);
    if (waves > 0) UpdatePoint(0);
    UpdateTarget(TargetType::NoStar);
    levelLoadedEvent.Raise();
    UpdateHeart(0);
}

void GameController::ReadyPlay() {
    MainModel::playBegun = true;
    readyPlayEvent.Raise();
}

void GameController::SwitchModePlaying(ModeType mode) {
    MainModel::modePlaying = mode;
}

void GameController::UpdateHealth(int health) {
    // Once health is at 0 even a gain is ignored, so healing cannot bring the hero back; that is
    // left to the revival.
    if (MainModel::health <= 0 || MainModel::immortalRevivalChallenge) return;
    const Player* hero = Player::Find();
    // Immortality and a reached goal block only hits, that is changes of 0 or less. Gains still
    // pass.
    if (!hero || (health <= 0 && (hero->immortal() || MainModel::goalReached))) return;

    MainModel::UpdateHealth(health);
    if (MainModel::health == 0) StopPlayer();
    updateHealthEvent.Raise(MainModel::GetRemainHealth(), health > 0);
}

void GameController::UpdateHeart(int heart, std::optional<Vec2> itemPos) {
    if (MainModel::modePlaying == ModeType::Challenge) {
        MainModel::challengeHeart = saturated::Sum(MainModel::challengeHeart, heart);
    } else {
        MainModel::UpdateHeart(heart);
    }
    updateHeartEvent.Raise(Hearts(), itemPos);
}

void GameController::SavePoint(Vec2 position) {
    MainModel::savePoint = position;
}

void GameController::RestartLevel() {
    StopPlayer();
    // A level that is closing already has its way out: the fall ends without a heart, an offer or a second quit.
    if (!MainModel::levelResult || SceneTransition::SceneOut()) return;
    // A bonus heart pays before the player's own: nothing is spent here then, and BuffHeart uses
    // it up later. Without one, a heart is taken, or with none left the offer goes out and this
    // returns without reviving.
    if (MainModel::levelResult->bonusHeart <= 0) {
        if (Hearts() <= 0) return reviveEvent.Raise(MainModel::S_TIME_REVIVE);
        UpdateHeart(-1);
    }
    Revive();
}

void GameController::Revive() {
    SoundManager::PlaySound("player_revive");
    if (!MainModel::savePoint) {
        MainModel::reviveNoSavePoint = true;
        return Quit(QuitGameReason::Restart);
    }
    // Must leave savePoint set, for it is dereferenced just below and read again by BuffHeart and
    // DoRevival.
    MainModel::ResetSavePoint();
    updateHealthEvent.Raise(MainModel::GetRemainHealth(), true);
    beginCheckPointEvent.Raise(*MainModel::savePoint);
}

void GameController::BuffHeart() {
    if (!MainModel::savePoint) return;
    if (MainModel::levelResult && MainModel::levelResult->bonusHeart > 0) {
        // The event comes before the change here, so its handlers still find the result as it was
        // before BuffPetHeart.
        buffPetHeartEvent.Raise(*MainModel::savePoint, MainModel::levelResult->petPosition);
        MainModel::BuffPetHeart();
    } else {
        buffHeartEvent.Raise(*MainModel::savePoint);
    }
}

void GameController::DoRevival() {
    checkPointEvent.Raise(MainModel::savePoint);
}

void GameController::UpdatePoint(int value, std::optional<Vec2> itemPos, int direction) {
    MainModel::remainPoint -= value;
    updatePointEvent.Raise(MainModel::remainPoint, itemPos, direction);
}

void GameController::UpdateCoin(int value) {
    MainModel::levelCoin = saturated::Sum(MainModel::levelCoin, value);
}

void GameController::UpdateCoinEffect(int value) {
    UpdateCoin(value);
    updateCoinEffectEvent.Raise(MainModel::levelCoin * GameConstant::COIN_RATIO);
}

void GameController::ActiveCoin(bool active) {
    // Counted before the event goes out, so that the maximum does not depend on what the handlers
    // do to the coins.
    if (!active) MainModel::maxLevelCoin = CountTagged(GameConstant::TAG_COIN);
    activeCoinEvent.Raise(active);
}

void GameController::BonusCompleteLevelCoin(int amount) {
    // Replaces only the coins in the result and pays nothing. A later RecordResult would overwrite
    // the amount.
    if (MainModel::levelResult) MainModel::levelResult->coin = amount;
}

void GameController::PickupKey(const std::string& key) {
    MainModel::AddKey(key);
    keyPickupEvent.Raise(static_cast<int>(MainModel::keys.size()));
}

void GameController::RemoveKey(const std::string& key) {
    MainModel::RemoveKey(key);
    keyPickupEvent.Raise(static_cast<int>(MainModel::keys.size()));
}

void GameController::ActiveKey(const std::string& key, Vec2 position) {
    if (MainModel::HasKey(key)) keyActiveEvent.Raise(key, position);
}

void GameController::UpdateKeyTreasure(int value, Vec2 itemPos, int direction) {
    MainModel::levelTreasureKeys += value;
    updateTreasureKeyEvent.Raise(MainModel::levelTreasureKeys, itemPos, direction);
}

void GameController::UpdateTryWeaponTime(int time) {
    MainModel::UpdateTryWeaponTime(time);
    if (time <= 0) MainController::SelectWeapon(MainModel::currentWeapon(), false);
}

void GameController::PreviewCamera(const std::vector<Vec2>& pathForward, float timeForward,
                                   const std::vector<Vec2>& pathBackward, float timeBackward, float timeDelayBackward) {
    cameraPreviewEvent.Raise(pathForward, timeForward, pathBackward, timeBackward, timeDelayBackward);
    // The handlers have already run, so a resume raised directly by one of them would be undone
    // here. That is why the camera defers its own when the path has fewer than two points.
    StopPlayer();
}

void GameController::ReachGoal() {
    MainModel::goalReached = true;
}

void GameController::Finish(Vec2 startFinishPoint, Vec2 finishPoint) {
    ReachGoal();
    finishEvent.Raise(startFinishPoint, finishPoint);
    StopPlayer();
}

void GameController::Rescue() {
    rescueEvent.Raise();
    StopPlayer();
}

// May run more than once, as it pays differences: with 40 level coins of which 30 are paid, the
// total grows by 10 times COIN_RATIO.
void GameController::PayLevel() {
    const Settings::Together together;
    MainModel::UpdateKeyTreasure(MainModel::levelTreasureKeys - MainModel::keyQuantity);
    MainModel::UpdateTotalCoin(
        saturated::Product(MainModel::levelCoin - MainModel::levelCoinPaid, GameConstant::COIN_RATIO));
    // Without this the next call would pay the same coins again.
    MainModel::levelCoinPaid = MainModel::levelCoin;
}

void GameController::CompleteLevel() {
    // RecordResult(true) sets isComplete, so a second call ends here before it pays, tracks or
    // quits again.
    if (!MainModel::levelResult || MainModel::levelResult->isComplete) return;
    PayLevel();
    RecordResult(true);

    if (MainModel::modePlaying == ModeType::Challenge) {
        TrackingManager::CompleteChallengeLevel(std::to_string(MainModel::challengeLevel),
                                                MainModel::mapLevelChallengeName);
        return Quit(QuitGameReason::Win);
    }

    // Reaching the goal has stored the progress, so the result already names the next level.
    const int finishedLevel = MainModel::levelResult->mapLevel - 1;
    TrackingManager::CompleteLevel(finishedLevel);
    // With levelBackToMain at 5, finishing level 4 leads straight to the next level, while
    // finishing level 5 quits with Win.
    if (finishedLevel >= RemoteConfig::levelBackToMain) return Quit(QuitGameReason::Win);
    MainModel::InitGameInfo();
    Quit(QuitGameReason::NextLevel);
}

void GameController::FailLevel() {
    if (!MainModel::levelResult) return;
    RecordResult(false);
    // The level is reported as recorded, without the step back that CompleteLevel makes, because a
    // failure does not move the progress on.
    TrackingManager::FailLevel(MainModel::levelResult->mapLevel);
}

void GameController::QuitLevel() {
    // With the result gone, a late CompleteLevel or FailLevel returns at once, and a fall in
    // RestartLevel only stops the player.
    MainModel::levelResult.reset();
    Quit(QuitGameReason::Back);
}

void GameController::RestartGame() {
    MainModel::InitGameInfo();
    Quit(QuitGameReason::Restart);
}

void GameController::SkipLevel() {
    MainModel::SaveMapLevel(MainModel::mapLevel);
    Quit(QuitGameReason::Skip);
}

}  // namespace stone
