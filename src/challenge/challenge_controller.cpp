/*
 * Keeps the rules of a challenge run: which difficulty comes next, what passed waves pay, when
 * progress starts afresh, and how weapons and revivals are announced. The functions hold no state
 * of their own; they read or change MainModel and raise events for listeners such as
 * ChallengeScene. The order of the two matters, since listeners may read the model while they
 * handle an event.
 */
#include "challenge/challenge_controller.h"

#include <algorithm>
#include <utility>

#include "core/config/config_loader.h"
#include "core/game_constant.h"
#include "core/main_model.h"
#include "core/model/calendar.h"
#include "engine/base/settings.h"
#include "level/game_controller.h"
#include "services/tracking_manager.h"

namespace stone {

void ChallengeController::PlayLevelChallenge() {
    TrackingManager::StartChallengeLevel(MainModel::challengeLevel);
    onPlayChallengeEvent.Raise();
}

ChallengeType ChallengeController::NextDifficulty(int level) {
    const auto [won, difficulty] = MainModel::GetStatsChallengeLevel(level);
    // The cut before the addition keeps the result from 0 to 2: a last win of 0 gives 1, while 2
    // is cut to 1 and gives 2 again.
    return won ? static_cast<ChallengeType>(std::clamp(difficulty, -1, 1) + 1) : ChallengeType::Easy;
}

void ChallengeController::CompleteChallengeLevels(int level, ChallengeType challenge) {
    const Settings::Together together;
    // A run that outlasts the reset is the first win of the new period: one run opens one chest, whatever it was begun
    // at.
    if (RefreshChallengeLevelsWhenDue()) challenge = std::min(challenge, NextDifficulty(level));
    // The win is stored before the waves are paid, because WaveBonus looks up the difficulty last
    // won.
    MainModel::UpdateStarChallengeLevels(level, challenge);
    PayWaves();
}

ChallengeType ChallengeController::PayingDifficulty() {
    const int won = MainModel::GetStatsChallengeLevel(MainModel::challengeLevel).second;
    return static_cast<ChallengeType>(std::clamp(won, 0, 2));
}

int ChallengeController::WavesPassed() {
    // With 10 waves and 4 remaining, 6 were passed.
    return std::clamp(MainModel::maxWaveChallenge - MainModel::remainPoint, 0, MainModel::maxWaveChallenge);
}

int ChallengeController::WaveBonus() {
    return ConfigLoader::instance->challenges->GetBonusCompleteWave(PayingDifficulty());
}

void ChallengeController::PayWaves() {
    // The exchange marks the run as paid and tells whether it already was, so a second call adds
    // nothing.
    if (std::exchange(MainModel::wavesPaid, true)) return;
    MainModel::UpdateTotalCoin(WavesPassed() * WaveBonus());
}

void ChallengeController::ClaimRewardChallengeLevels(int level, ChallengeType challenge) {
    MainModel::UpdateRewardChallengeLevels(level, challenge);
}

void ChallengeController::RefreshChallengeLevels() {
    MainModel::UpdateTimeResetChallenge();
    MainModel::ClearChallengeLevels();
}

double ChallengeController::SecondsToReset() {
    // Asking for the time can write to the model: a stamp later than the present is renewed, or
    // the elapsed time would be negative and the wait too long.
    if (MainModel::timeChallenge > calendar::UtcTicks()) MainModel::UpdateTimeResetChallenge();
    const auto elapsed = static_cast<double>(calendar::UtcTicks() - MainModel::timeChallenge);
    return GameConstant::TIME_RESET_CHALLENGE - elapsed / calendar::kTicksPerSecond;
}

bool ChallengeController::RefreshChallengeLevelsWhenDue() {
    if (SecondsToReset() > 0) return false;
    RefreshChallengeLevels();
    return true;
}

void ChallengeController::UpdateMonstersWave() {
    onUpdateMonstersEvent.Raise(MainModel::waveChallenge);
}

void ChallengeController::UpdateWaveChallenge(int wave) {
    // During a change from 3 to 4, listeners get 3 and also still find 3 in MainModel.
    onUpdateWaveEvent.Raise(MainModel::waveChallenge);
    MainModel::waveChallenge = std::clamp(wave, 0, MainModel::maxWaveChallenge);
}

void ChallengeController::SelectWeaponChallenge(int skin) {
    const int old = MainModel::currentWeaponChallenge();
    MainModel::SelectWeaponChallenge(skin);
    changeWeaponChallengeEvent.Raise(old, skin, true);
}

void ChallengeController::TryWeaponChallenge(int skin, bool /*tracking*/) {
    // The old weapon has to be read before the model changes, or the event would carry the new one
    // twice.
    const int old = MainModel::currentWeaponChallenge();
    MainModel::TryWeaponChallenge(skin);
    changeWeaponChallengeEvent.Raise(old, skin, true);
}

void ChallengeController::UpdateTryWeaponChallengeTime(int time) {
    MainModel::UpdateTryWeaponChallengeTime(time);
    // Selecting again after the time is stored raises the weapon event with no time left, which
    // makes ChallengeScene hide the loan's badge.
    if (time <= 0) SelectWeaponChallenge(MainModel::currentWeaponChallenge());
}

void ChallengeController::UpdateReviveCoin(int coin) {
    // Counted before the bonus is signalled, since the listener decides by this count whether a
    // draw is due.
    MainModel::UpdateCountReviveChallenge();
    MainModel::UpdateCountReviveCoin();
    GameController::UpdateCoin(coin);
    BonusGachaRevive();
}

void ChallengeController::BonusReviveChallenge() {
    MainModel::UpdateCountReviveChallenge();
    GameController::UpdateHeart(1);
    BonusGachaRevive();
}

}  // namespace stone
