/*
 * Offers a revival against a countdown while the game is paused. Initialized sets the price and
 * starts the clock; the player may watch a video, pay coins or give up, and running out of time
 * fails the level. Each way out goes through StopCountDown or ends the countdown itself, which
 * lifts the pause before the game goes on or quits.
 */
#include "challenge/panel_revive_challenge.h"

#include "challenge/challenge_controller.h"
#include "core/animation/game_extension.h"
#include "core/game_utils.h"
#include "core/main_model.h"
#include "engine/animation/figure.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "home/widgets/click.h"
#include "level/game_controller.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace stone {

void PanelReviveChallenge::Describe(Schema<PanelReviveChallenge>& schema) {
    schema.Field("m_textTime", &PanelReviveChallenge::m_textTime).Required();
    schema.Field("m_textCoin", &PanelReviveChallenge::m_textCoin).Required();
    schema.Field("m_textOwned", &PanelReviveChallenge::m_textOwned).Required();
    schema.Handler("ReviveOnclick", &PanelReviveChallenge::ReviveOnclick);
    schema.Handler("ReviveCoinOnclick", &PanelReviveChallenge::ReviveCoinOnclick);
    schema.Handler("CloseOnclick", &PanelReviveChallenge::CloseOnclick);
}

void PanelReviveChallenge::OnStart() {
    // The hero's picture is optional; without it the panel works the same.
    if (const Object* hero = Owner().Find("content/avatar/player")) {
        GameExtension::SetSkin(hero->Require<Figure>(), std::to_string(MainModel::currentSkin()));
    }
}

// Lifts the pause and ends the routines when the panel is disabled, including after a button has
// already done so.
void PanelReviveChallenge::OnDisable() {
    StopCountDown();
}

void PanelReviveChallenge::Initialized(int time, int reviveCoin) {
    GameController::PauseAllProcessGame(true);
    m_currentReviveCoin = reviveCoin;
    // Prices and holdings are shown in display coins, COIN_RATIO to one level coin. Were the
    // constants 100 and 10, a reviveCoin of 2 would show 200 and cost 20 level coins.
    m_textCoin->text = std::to_string(reviveCoin * GameConstant::DEFAULT_REVIVE_COIN_CHALLENGE);
    // A blink cut short by StopAllRoutines can leave the price red, so the colour is set afresh.
    m_textCoin->color = kWhite;
    m_textOwned->text = GameUtils::CoinToString(MainModel::levelCoin * GameConstant::COIN_RATIO);
    Start(CountDown(time));
}

Routine PanelReviveChallenge::CountDown(int time) {
    // A time of 3 shows 3, 2 and 1 for a real second each, then fails the level. Zero or less
    // fails it at once.
    for (; time > 0; --time) {
        m_textTime->text = fmt::format("({}S)", time);
        co_await RealSeconds(1);
    }
    GameController::PauseAllProcessGame(false);
    GameController::FailLevel();
    GameController::Quit(QuitGameReason::Fail);
}

void PanelReviveChallenge::StopCountDown() {
    GameController::PauseAllProcessGame(false);
    StopAllRoutines();
}

void PanelReviveChallenge::ReviveOnclick() {
    PlayClick();
    // Stopped before the video, as the countdown runs on real seconds and could fail the level
    // while the video plays.
    StopCountDown();
    AdsManager::Instance->ShowVideoReward({this, &PanelReviveChallenge::OnRewarded});
}

void PanelReviveChallenge::OnRewarded() {
    // Belongs to the video alone; a revival paid with coins does not call it.
    ChallengeController::BonusReviveChallenge();
    GameController::Revive();
    SetActive(false);
    TrackingManager::WatchAdChallengeRevive();
}

void PanelReviveChallenge::ReviveCoinOnclick() {
    PlayClick();
    // Converted back to level coins, the unit of levelCoin, with any fraction dropped. Holding
    // exactly the price is enough.
    const int price = m_currentReviveCoin * GameConstant::DEFAULT_REVIVE_COIN_CHALLENGE / GameConstant::COIN_RATIO;
    // Too few coins leave the countdown running, since it is stopped only after this test.
    if (MainModel::levelCoin < price) {
        // One blink at a time: two would fight over the colour.
        if (!m_blink.IsRunning()) m_blink = Start(IBlinkCoin());
        return;
    }
    StopCountDown();
    ChallengeController::UpdateReviveCoin(-price);
    GameController::Revive();
    SetActive(false);
    TrackingManager::ChallengeReviveCoin(m_currentReviveCoin);
}

// Three blinks of about 0.4 seconds each, in real time because the game is paused; the last tint
// returns the price to white.
Routine PanelReviveChallenge::IBlinkCoin() {
    constexpr int kBlinks = 3;
    constexpr float kBlink = 0.1f;
    constexpr Color kRed{1, 0, 0, 1};
    for (int blink = 0; blink < kBlinks; ++blink) {
        co_await tween::Tint(*m_textCoin, kRed, kBlink).RealTime();
        co_await RealSeconds(kBlink);
        co_await tween::Tint(*m_textCoin, kWhite, kBlink).RealTime();
        co_await RealSeconds(kBlink);
    }
}

void PanelReviveChallenge::CloseOnclick() {
    PlayClick();
    StopCountDown();
    Owner().SetLocalScale(0);  // Out of sight, yet active for the wait below.
    // Must follow StopCountDown, which would stop this routine too. Disabling the panel instead of
    // scaling it away would do the same through OnDisable.
    Start(DelayQuit());
}

Routine PanelReviveChallenge::DelayQuit() {
    // The level fails at once, and only the quitting waits half a real second.
    GameController::FailLevel();
    co_await RealSeconds(0.5f);
    GameController::Quit(QuitGameReason::Fail);
}

}  // namespace stone
