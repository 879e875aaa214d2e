/*
 * Shows how a challenge run ended, pays its reward once and leads on to what comes next. OnCreate
 * takes the run's figures from MainModel, OnDisplay shows the winning or losing side with its row
 * of pips, and a timed routine brings in the plain claim button. A claim, made at once or after a
 * video, hides the offers and starts a chain of routines that fills the bar, marks the passed
 * waves and at last shows the buttons for leaving. The flags m_claimed and m_leaving keep either
 * step from happening twice.
 */
#include "challenge/popups/popup_result_challenge.h"

#include <algorithm>
#include <utility>

#include "challenge/challenge_controller.h"
#include "core/game_utils.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/model/saturated.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "home/widgets/click.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace stone {

namespace {

constexpr float kVideoButtonAsideX = 180;
constexpr float kCoinFlightSeconds = 3;
constexpr float kWaveSeconds = 0.5f;
constexpr float kPopSeconds = 0.25f;

// The present scale is the target of the growth, so it is read before being set to 0. Shrinking
// comes before activation so that the object does not flash up at full size. An object already at
// scale 0 would stay there.
Tween Grow(Object& object, float duration) {
    const Vec2 scale = object.LocalScale();
    object.SetLocalScale(0);
    object.SetActive(true);
    return tween::Scale(object, scale, duration);
}

}  // namespace

void PopupResultChallenge::Describe(Schema<PopupResultChallenge>& schema) {
    schema.Field("m_uiWin", &PopupResultChallenge::m_uiWin).Required();
    schema.Field("m_uiLose", &PopupResultChallenge::m_uiLose).Required();
    schema.Field("m_objectReward", &PopupResultChallenge::m_objectReward).Required();
    schema.Field("m_textCoinReward", &PopupResultChallenge::m_textCoinReward).Required();
    schema.Field("m_progressPassed", &PopupResultChallenge::m_progressPassed).Required();
    schema.Field("m_sliderProcess", &PopupResultChallenge::m_sliderProcess).Required();
    schema.Field("m_contentProgressPassed", &PopupResultChallenge::m_contentProgressPassed).Required();
    schema.Field("m_itemPassed", &PopupResultChallenge::m_itemPassed).Required();
    schema.Field("m_buttonAds", &PopupResultChallenge::m_buttonAds).Required();
    schema.Field("m_buttonReward", &PopupResultChallenge::m_buttonReward).Required();
    schema.Field("m_buttonReplay", &PopupResultChallenge::m_buttonReplay).Required();
    schema.Field("m_buttonNext", &PopupResultChallenge::m_buttonNext).Required();
    schema.Field("m_buttonBack", &PopupResultChallenge::m_buttonBack).Required();
    schema.Field("m_buttonClose", &PopupResultChallenge::m_buttonClose).Required();
    schema.Field("m_sprites", &PopupResultChallenge::m_sprites).Required();
    schema.Handler("ClaimOnclick", &PopupResultChallenge::ClaimOnclick);
    schema.Handler("ClaimX2Onclick", &PopupResultChallenge::ClaimX2Onclick);
    schema.Handler("NextOnclick", &PopupResultChallenge::NextOnclick);
    schema.Handler("ReplayOnclick", &PopupResultChallenge::ReplayOnclick);
    schema.Handler("CloseOnclick", &PopupResultChallenge::CloseOnclick);
}

void PopupResultChallenge::OnAuthor() {
    if (m_sprites.size() != 4) Refuse("m_sprites needs a wave and the boss, each ahead and passed");
}

void PopupResultChallenge::OnCreate() {
    // Both amounts are scaled by the same ratio, so that Claim can subtract one from the other.
    m_coinReward = saturated::Product(MainModel::levelCoin, GameConstant::COIN_RATIO);
    m_coinPaid = saturated::Product(MainModel::levelCoinPaid, GameConstant::COIN_RATIO);
    // A missing result counts as a loss.
    m_completeChallenge = MainModel::levelResult && MainModel::levelResult->isComplete;
    // A win has paid for its waves as it was stored; a loss pays for them now, and its coins when they are claimed.
    ChallengeController::PayWaves();
    m_waveBonus = ChallengeController::WaveBonus();
    m_currentWaveIngame = ChallengeController::WavesPassed();
    // The exchange hands over the number of waves and leaves 0 behind, so this run's total is not
    // picked up again.
    m_maxWaveIngame = std::exchange(MainModel::maxWaveChallenge, 0);
    MainModel::waveChallenge = 0;
}

void PopupResultChallenge::OnDisable() {
    // Nothing here needs the result any longer, since OnCreate has copied the outcome into
    // m_completeChallenge.
    MainModel::levelResult.reset();
}

void PopupResultChallenge::OnDisplay() {
    m_textCoinReward->text = GameUtils::CoinToString(m_coinReward);
    m_uiWin->SetActive(m_completeChallenge);
    m_uiLose->SetActive(!m_completeChallenge);
    SoundManager::PlaySound(m_completeChallenge ? GameConstant::AUDIO_VICTORY : GameConstant::AUDIO_GAMEOVER);
    InitProgressUI();
    m_coroutineReward = Start(IWaitShowButtonReward(0.5f, 4));
}

void PopupResultChallenge::InitProgressUI() {
    for (int wave = 0; wave < m_maxWaveIngame; ++wave) {
        Object& pip = Clone(m_itemPassed, m_contentProgressPassed.Get());
        pip.SetActive(true);
        // Each lies where the bar ends when its wave is passed.
        const float share = static_cast<float>(wave + 1) / static_cast<float>(m_maxWaveIngame);
        // Positions count from the middle of the bar. With 4 waves and a width of 400, the first
        // pip has a share of 0.25 and lies at -100, and the last has a share of 1 and lies at 200.
        pip.SetLocalPosition({m_sliderProcess->Area().Size().x * (share - 0.5f), 0});
        ShowPip(wave, false);
    }
}

// The wave number, counted from 0, is also the child index, which relies on InitProgressUI adding
// the pips in order. The sprite index is 0 for a wave or 2 for the boss, plus 1 once passed, so a
// beaten boss takes sprite 3.
void PopupResultChallenge::ShowPip(int wave, bool passed) const {
    const bool boss = wave == m_maxWaveIngame - 1;
    const Object& pip = m_contentProgressPassed->ChildAt(wave);
    pip.Child<Image>("icon").SetSpriteAtNativeSize(m_sprites[(boss ? 2 : 0) + (passed ? 1 : 0)]);
    pip.Child("skull").SetActive(boss);
}

Routine PopupResultChallenge::IWaitShowButtonReward(float duration, float delay) {
    co_await Seconds(delay);
    // Neither tween is awaited, so the video button moves aside while the plain claim button
    // grows.
    tween::AnchoredMoveX(*m_buttonAds, kVideoButtonAsideX, duration);
    Grow(*m_buttonReward, duration);
}

// m_claimed is set in Claim and not here, so the plain claim remains possible until the callback
// of the video runs.
void PopupResultChallenge::GetRewardOnclick(int ratio) {
    PlayClick();
    if (m_claimed) return;
    if (ratio == 1) return Claim(1);
    AdsManager::Instance->ShowVideoReward({this, [this, ratio] {
                                               Claim(ratio);
                                               TrackingManager::WatchAdChallengex2Reward();
                                           }});
}

void PopupResultChallenge::Claim(int ratio) {
    // Tested again because the plain claim may have been made while the video was pending;
    // whichever arrives first is paid.
    if (std::exchange(m_claimed, true)) return;
    // The coins fly in for the whole reward; the save is given only what it lacks.
    const int reward = saturated::Product(m_coinReward, ratio);
    // If 100 coins were paid already, a plain claim of 100 adds 0 and a doubled one of 200 adds
    // 100. The minimum keeps the amount from turning negative when more was paid than the reward.
    MainModel::UpdateTotalCoin(reward - std::min(m_coinPaid, reward));
    MainController::bonusCoinEvent.Raise(reward);
    HideButtonClaim();
    Start(IWaitShowNextAction());
}

void PopupResultChallenge::HideButtonClaim() {
    // A claim within the first four seconds comes before the plain button has appeared; left
    // running, the routine would bring it in after the offers were hidden.
    m_coroutineReward.Stop();
    for (Object* offer : {m_objectReward.Get(), &m_buttonAds->Owner(), m_buttonReward.Get()}) {
        // Tweens that brought the offers in may still be running and would compete with the
        // shrinking.
        tween::Kill(offer);
        tween::Scale(offer, 0, kPopSeconds).OnComplete(this, [offer] { offer->SetActive(false); });
    }
}

Routine PopupResultChallenge::IWaitShowNextAction() {
    co_await Seconds(kCoinFlightSeconds);
    // Emptied before the panel grows, so that the bar is not seen at an earlier fill.
    m_sliderProcess->fillAmount = 0;
    co_await Grow(*m_progressPassed, kPopSeconds);

    // Runs beside the fill below and is not awaited. With 3 of 4 waves passed, pips turn at 0.5, 1
    // and 1.5 seconds, while the bar sets off at 0.5 and reaches 0.75 at 2 seconds, so each pip
    // turns as the bar starts towards it.
    Start(IWaitActiveProgress(m_currentWaveIngame));
    const auto passed = static_cast<float>(m_currentWaveIngame);
    // A run without waves gives 0 / 1, an empty bar, instead of a division by zero.
    const float share = passed / static_cast<float>(std::max(m_maxWaveIngame, 1));
    co_await tween::Fill(*m_sliderProcess, share, passed * kWaveSeconds).Delay(kWaveSeconds);
    UpdateAction();
}

Routine PopupResultChallenge::IWaitActiveProgress(int waves) {
    log::Info("[DEBUG] - Challenge Type = {}", EnumName(ChallengeController::PayingDifficulty()));
    for (int wave = 0; wave < waves; ++wave) {
        co_await Seconds(kWaveSeconds);
        ShowPip(wave, true);
        AnimationEffectPassed(m_contentProgressPassed->ChildAt(wave).Child("effect"), m_waveBonus);
    }
}

void PopupResultChallenge::AnimationEffectPassed(Object& effect, int coin) {
    SoundManager::PlaySound(GameConstant::AUDIO_COLLECT_COIN);
    effect.Child<Label>("text").text = "+" + std::to_string(coin);
    effect.SetActive(true);
    // Paid already: the counters only catch up.
    MainController::UpdateFakeCoin(MainModel::totalCoin);
    tween::MoveY(effect, effect.Position().y + 1, kWaveSeconds);
    // The effect lasts exactly as long as its rise. It belongs to the pip and is gone afterwards,
    // so it can play once for each wave.
    Destroy(effect, kWaveSeconds);
}

void PopupResultChallenge::UpdateAction() const {
    m_buttonNext->SetActive(m_completeChallenge);
    m_buttonClose->SetActive(m_completeChallenge);
    m_buttonReplay->SetActive(!m_completeChallenge);
    m_buttonBack->SetActive(!m_completeChallenge);
}

void PopupResultChallenge::NextOnclick() {
    PlayClick();
    // The flag is shared with CloseOnclick, so the first of the two clicks decides where to go and
    // later ones only make their sound.
    if (!std::exchange(m_leaving, true)) ChallengeController::PlayLevelChallenge();
}

void PopupResultChallenge::CloseOnclick() {
    PlayClick();
    // A second request for the list would wait in the queue, and open it again.
    if (std::exchange(m_leaving, true)) return;
    MainController::OpenPopup(PopupType::SelectLevelChallenge);
    MainController::ClosePopup(PopupType::ResultChallenge);
}

}  // namespace stone
