/*
 * Turns the last level's result into the home screen's panels, its popups and, for a win, the
 * celebration. OnUpdateLevelResult stores the result and sets the panels; the main scene then
 * calls OpenStartPopups, OnSceneOpened and PlayPendingWinEffect in that order. m_hasPopup links
 * them: once a popup has been requested or scheduled, the celebration is left until the main panel
 * comes back. The celebration takes the result out of m_levelResult, so it runs once for a win.
 */
#include "home/screen/home_result.h"

#include <algorithm>
#include <string>

#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/remote_config.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "home/screen/reward_effects.h"
#include "home/widgets/click.h"
#include "home/widgets/coin_counter.h"
#include "level/level_config.h"
#include "level/ui/level_path.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace stone {

namespace {

constexpr int kTreasureKeys = 3;
/// From this level on no hand points at the free double reward.
constexpr int kFirstLevelWithoutHand = 6;
constexpr float kScheduledPopupSeconds = 0.5f;
// Shorter than kScheduledPopupSeconds, so that the bonus shot opens ahead of the other scheduled
// popups.
constexpr float kBonusShotSeconds = 0.25f;
// How long the jingles have before the music comes back.
constexpr float kWinSeconds = 4;
constexpr float kLossSeconds = 3.5f;

std::string TitleOf(int level) {
    return level == 0 ? "Tutorial" : "Level " + std::to_string(level);
}

}  // namespace

void HomeResult::Describe(Schema<HomeResult>& schema) {
    schema.Field("m_effects", &HomeResult::m_effects).Required();
    schema.Field("m_textCoin", &HomeResult::m_textCoin).Required();
    schema.Field("m_textLevel", &HomeResult::m_textLevel).Required();
    schema.Field("m_levelProgress", &HomeResult::m_levelProgress).Required();
    schema.Field("m_objComplete", &HomeResult::m_objComplete).Required();
    schema.Field("m_objFail", &HomeResult::m_objFail).Required();
    schema.Field("m_buttonPlay", &HomeResult::m_buttonPlay).Required();
    schema.Field("m_trySkinUi", &HomeResult::m_trySkinUi).Required();
    schema.Handler("X2LevelRewardOnclick", &HomeResult::X2LevelRewardOnclick);
    schema.Handler("X2FreeLevelRewardOnclick", &HomeResult::X2FreeLevelRewardOnclick);
}

void HomeResult::OnCreate() {
    Listen(MainController::updateLevelResultEvent, &HomeResult::OnUpdateLevelResult);
    Listen(MainController::resetUiEvent, &HomeResult::OnResetUi);
}

// No result, or one from a challenge run, leaves m_levelResult empty: both panels are hidden, the
// play button shows and the menu music starts at once.
void HomeResult::OnUpdateLevelResult(const std::optional<LevelResult>& result) {
    // A challenge run has a popup of its own, which also pays for it.
    m_afterChallenge = result && MainModel::modePlaying == ModeType::Challenge;
    m_levelResult = m_afterChallenge ? std::nullopt : result;

    const int nextLevel = MainModel::GetMapLevel();
    m_levelProgress->InitBossInfo(nextLevel, false);
    // A win's mapLevel already names the next level, a loss's the level played: a win with
    // mapLevel 8 and a loss with mapLevel 7 both give "Level 7".
    m_textLevel->text = TitleOf(m_levelResult ? m_levelResult->mapLevel - (HasWon() ? 1 : 0) : nextLevel);
    // The balance from before the level, so that the gain can still be shown arriving.
    m_textCoin->Show(m_levelResult ? m_levelResult->oldCoin : MainModel::totalCoin);
    m_objComplete->SetActive(HasWon());
    m_objFail->SetActive(m_levelResult && !HasWon());
    m_buttonPlay->SetActive(!m_levelResult);
    m_trySkinUi->SetActive(!HasWon());
    if (!m_levelResult) ReturnToMenu();
}

void HomeResult::OpenStartPopups() {
    if (m_afterChallenge) Request(PopupType::ResultChallenge);
    if (HasWon()) {
        // The list is keyed by the finished level, one below mapLevel after a win.
        if (RemoteConfig::unlockWeapons.contains(m_levelResult->mapLevel - 1)) Request(PopupType::UnlockSkin);
        if (MainModel::keyQuantity >= kTreasureKeys) Request(PopupType::Treasure);
    }
    if (MainModel::HasDailyReward()) Request(PopupType::DailyReward);
}

void HomeResult::OnSceneOpened() {
    if (HasWon()) {
        OnLevelComplete();
    } else if (m_levelResult) {
        SoundManager::PlaySound(GameConstant::AUDIO_GAMEOVER);
        After(kLossSeconds, [this] { ReturnToMenu(); });
    }
}

void HomeResult::OnLevelComplete() {
    SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_WIN);
    const int finished = m_levelResult->mapLevel - 1;
    // A coin hoard's coins may be multiplied by a shot, before anything else falls due.
    if (m_levelResult->coin > 0 &&
        LevelConfig::IsBonusLevel(LevelConfig::instance->GetLevelName(m_levelResult->realMapLevel))) {
        Schedule(PopupType::BonusCoin, kBonusShotSeconds);
    }
    // These two settings are compared with the finished level, the shop's list below with
    // realMapLevel, turned into text because the list holds strings.
    if (finished == RemoteConfig::levelShowPopupRateUs) Schedule(PopupType::RateUs, kScheduledPopupSeconds);
    if (finished == RemoteConfig::levelShowLuckySpin) Schedule(PopupType::LuckySpin, kScheduledPopupSeconds);
    if (std::ranges::count(RemoteConfig::levelsSpecialShop, std::to_string(m_levelResult->realMapLevel)) > 0) {
        Schedule(PopupType::Shop, kScheduledPopupSeconds);
    }
    // With a popup on its way the win stays pending, and MainScene::OnShow plays it.
    if (!m_hasPopup) PlayPendingWinEffect();
}

void HomeResult::Request(PopupType type) {
    m_hasPopup = true;
    MainController::OpenPopup(type);
}

void HomeResult::Schedule(PopupType type, float seconds) {
    // Set now and not when the popup opens, since OnLevelComplete tests it while the delay is
    // still running.
    m_hasPopup = true;
    After(seconds, [type] { MainController::OpenPopup(type); });
}

void HomeResult::PlayPendingWinEffect() {
    if (!HasWon()) return;
    // Emptying the member first makes HasWon false, so a further call, when the main panel returns
    // again, ends at the guard above.
    const LevelResult result = *std::exchange(m_levelResult, std::nullopt);
    m_effects->PlayFirework();
    // A bonus shot that multiplied the coins leaves no double reward to offer on them.
    if (MainModel::levelBonusCoinRatio > 1) {
        OnResetUi();
    } else {
        ShowDoubleReward(result.mapLevel);
    }
    After(kWinSeconds, [this] { ReturnToMenu(); });
    // The bonus shot may have multiplied the level's coins since the result came in.
    const int coins = MainModel::levelResult ? MainModel::levelResult->coin : result.coin;
    log::Info("check result.coin: {}", coins);
    m_effects->RainCoins(coins);
}

void HomeResult::ShowDoubleReward(int nextLevel) {
    // Free up to and including the configured level: with levelShowX2Reward at 3, nextLevel 3 gets
    // the free button and 4 the video one.
    const bool needsVideo = RemoteConfig::levelShowX2Reward < nextLevel;
    m_objComplete->Child("button-x2-reward-ads").SetActive(needsVideo);
    m_objComplete->Child("button-x2-reward").SetActive(!needsVideo);
    m_objComplete->Child("button-x2-reward/hand").SetActive(nextLevel < kFirstLevelWithoutHand);
    // nextLevel 1 follows the tutorial; its free reward comes without the no-thanks text.
    if (!needsVideo && nextLevel <= 1) return;
    // The setting is in milliseconds, so 2500 shows the text after 2.5 seconds. The handle is kept
    // for OnResetUi to stop.
    m_noThanks = After(static_cast<float>(RemoteConfig::timeDelayNothanks) / 1000,
                       [this] { m_objComplete->Child("text-nothanks").SetActive(true); });
}

void HomeResult::ReturnToMenu() {
    SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_MENU, true, true);
    m_trySkinUi->SetActive(true);
}

void HomeResult::X2FreeLevelRewardOnclick() {
    PlayClick();
    MainController::X2LevelReward();
}

void HomeResult::X2LevelRewardOnclick() {
    PlayClick();
    AdsManager::Instance->ShowVideoReward({this, [] {
                                               MainController::X2LevelReward();
                                               TrackingManager::WatchAdsX2Reward();
                                           }});
}

void HomeResult::OnResetUi() {
    // Stopped first, or a delay still running would bring the no-thanks text back after the offers
    // are hidden.
    m_noThanks.Stop();
    for (const char* offer : {"text-nothanks", "button-x2-reward", "button-x2-reward-ads"}) {
        m_objComplete->Child(offer).SetActive(false);
    }
    m_buttonPlay->SetActive(true);
}

}  // namespace stone
