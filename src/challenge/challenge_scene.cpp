/*
 * Runs the display of a challenge run by answering events from GameController and
 * ChallengeController. InitUI resets it for the first wave, OnTargetUpdate brings in the wave
 * counter, and point updates then refresh the counter and announce new waves until a boss takes
 * its place. Revivals, loaned weapons and the bonus draw run as timed routines beside this.
 * Several effects slow or stop game time, so the choice between real and game time in each wait or
 * tween matters.
 */
#include "challenge/challenge_scene.h"

#include "challenge/challenge_controller.h"
#include "challenge/draw/panel_gacha_challenge.h"
#include "challenge/panel_revive_challenge.h"
#include "challenge/progress_bar.h"
#include "core/animation/game_extension.h"
#include "core/effects/animation_text.h"
#include "core/game_constant.h"
#include "core/main_model.h"
#include "core/scene_transition.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "home/widgets/coin_counter.h"
#include "level/game_controller.h"
#include "level/ui/bars.h"
#include "level/ui/key_displays.h"
#include "level/ui/trial_badge.h"

namespace stone {
namespace {

// The counter grows at y -180, then slides to its resting place at y -20.
constexpr Vec2 kCounterEntrance{0, -180};
constexpr float kCounterRestY = -20;
constexpr Vec2 kBannerPlace{0, -220};
constexpr float kBannerExitX = 2000;

constexpr float kSlowMotionScale = 0.2f;
constexpr float kImmortalTime = 3;
constexpr float kBonusDrawDelay = 2;

// Only switching on is animated; an icon switched off vanishes at once.
void ShowBooster(Object& icon, bool active) {
    icon.SetActive(active);
    if (active) GameExtension::ScaleObject(icon, 0, 1, 0.25f);
}

}  // namespace

void ChallengeScene::Describe(Schema<ChallengeScene>& schema) {
    schema.Extends<LevelDisplay>();
    schema.Field("m_stageProcess", &ChallengeScene::m_stageProcess).Required();
    schema.Field("m_progressBar", &ChallengeScene::m_progressBar).Required();
    schema.Field("m_rectNewWave", &ChallengeScene::m_rectNewWave).Required();
    schema.Field("m_boardCoin", &ChallengeScene::m_boardCoin).Required();
    schema.Field("m_textCoin", &ChallengeScene::m_textCoin).Required();
    schema.Field("m_boostDamageBonus", &ChallengeScene::m_boostDamageBonus).Required();
    schema.Field("m_textDamageBonus", &ChallengeScene::m_textDamageBonus).Required();
    schema.Field("m_boostHealOnKill", &ChallengeScene::m_boostHealOnKill).Required();
    schema.Field("m_colorProcess", &ChallengeScene::m_colorProcess).Required();
    schema.Handler("ShowPanelPauseOnclick", &ChallengeScene::OnPauseClick);
}

void ChallengeScene::ListenToLevel() {
    Listen(GameController::initUIEvent, &ChallengeScene::InitUI);
    Listen(GameController::updatePointEvent, &ChallengeScene::OnUpdatePoint);
    Listen(GameController::updateTargetEvent, &ChallengeScene::OnTargetUpdate);
    Listen(GameController::reviveEvent, &ChallengeScene::OnShowRevive);
    Listen(GameController::activeBossEvent, &ChallengeScene::OnActiveBoss);
    Listen(GameController::updateCoinEffectEvent, [this](int coins) { m_textCoin->CountTo(coins); });
    Listen(GameController::pauseAllProcessEvent, &ChallengeScene::OnPauseAllProcess);
    Listen(GameController::quitEvent,
           [this](QuitGameReason reason) { SceneOut(reason, reason == QuitGameReason::Fail ? Vec2{} : kChestOffset); });
    // The keys appear when their number changes, and the ready event below fades them out.
    Listen(GameController::updateTreasureKeyEvent, [this](int total, std::optional<Vec2> itemPos, int direction) {
        m_objectTreasureKeys->FadeTo(1);
        m_objectTreasureKeys->Show(total, itemPos, direction);
    });
    Listen(GameController::readyEvent, [this] {
        // Full alpha is set first, so the fade starts from there whatever an earlier fade left.
        m_objectTreasureKeys->SetAlpha(1);
        m_objectTreasureKeys->FadeTo(0);
    });

    Listen(ChallengeController::onImmortalRevivalEvent, &ChallengeScene::OnImmortalRevival);
    Listen(ChallengeController::onUpdateBoosterDamageEvent, &ChallengeScene::OnBoostDamageUp);
    Listen(ChallengeController::onActiveBoosterHealOnKillEvent,
           [this](bool active) { ShowBooster(*m_boostHealOnKill, active); });
    // The percentage is passed on as a whole amount with its fraction dropped, so 12.5 becomes 12.
    // Switching the booster off changes no health.
    Listen(ChallengeController::onUpdateBoosterHealEvent, [](bool active, float percent) {
        if (active) GameController::UpdateHealth(static_cast<int>(percent));
    });
    Listen(ChallengeController::changeWeaponChallengeEvent, &ChallengeScene::OnChangeWeapon);
    Listen(ChallengeController::onNewWaveEvent, &ChallengeScene::OnNoticationNewWave);
    // The draw stops time, which would hold the banner half written above it: it leaves as the draw opens.
    Listen(ChallengeController::onActiveGachaEvent,
           [this](bool active, const std::vector<int>&, BoosterType, BoosterType) {
               // The same event closes a draw, and then the banner is left alone.
               if (active && m_rectNewWave->Owner().IsActiveSelf()) OnNoticationNewWave(false);
           });
    Listen(ChallengeController::onBonusGachaReviveEvent, [this] { Start(IWaitBonusReviveChallenge()); });
    Listen(ChallengeController::onSlowMotionEvent,
           [this](float duration, Callback<> callback) { Start(ISlowMotion(duration, std::move(callback))); });
}

void ChallengeScene::OnLevelStarted() {
    m_textCoin->Show(MainModel::levelCoin);
    m_gun->Hide();
}

void ChallengeScene::InitUI(int maxPoint) {
    MainModel::waveChallenge = 1;
    // Stored before the progress is drawn, because UpdatePointProgress measures the remaining
    // waves against it.
    m_maxWave = maxPoint;
    m_boardCoin->SetActive(false);
    m_textCoin->ShowText(MainModel::totalCoin);
    UpdatePointProgress(m_maxWave);
    m_boostDamageBonus->SetActive(false);
    m_boostHealOnKill->SetActive(false);
    m_progressBar->OnInitProgressWave(m_maxWave);
}

void ChallengeScene::OnTargetUpdate() {
    // Started and not awaited, so getting ready for play does not wait for the counter's entrance.
    Start(IPresentWaveCounter());
    ReadyPlayUnlessBoss();
}

Routine ChallengeScene::IPresentWaveCounter() {
    RectTransform& counter = m_stageProcess->Owner().Require<RectTransform>();
    counter.SetAnchoredPosition(kCounterEntrance);
    counter.Owner().SetLocalScale(0);
    // Active from here on, though still at scale 0, the counter lets OnUpdatePoint through.
    counter.SetActive(true);
    // Two seconds of waiting and a quarter of growing are counted in real time, so they pass even
    // when the game is slowed or stopped.
    co_await tween::Scale(counter, 1.4f, 0.25f).Delay(2).Linear().RealTime();
    // This move and the shrinking below are not awaited, so both start after the same 0.75 seconds
    // and run side by side.
    tween::AnchoredMoveY(counter, kCounterRestY, 0.35f).Delay(0.75f).Linear();
    tween::Scale(counter, 1, 0.35f).Delay(0.75f).Linear();
}

void ChallengeScene::OnUpdatePoint(int remainPoint, std::optional<Vec2> position, int /*direction*/) {
    // Points are ignored while the counter is hidden, as it is once a boss has been announced.
    if (!m_stageProcess->Owner().IsActiveSelf()) return;
    // An update that carries a position does not redraw the counter, but can still announce a
    // wave.
    if (!position) UpdatePointProgress(remainPoint);
    // With 5 waves, the banner comes at 4, 3 and 2 remaining: not at the start, when none has
    // passed, nor for the last wave.
    if (remainPoint >= 2 && MainModel::maxWaveChallenge - remainPoint >= 1) Start(IWaitNewWave(2));
}

void ChallengeScene::UpdatePointProgress(int remainPoint) {
    m_stageProcess->Show(remainPoint, m_maxWave);
    Start(IBlinkFillAmout(0.6f));
}

Routine ChallengeScene::IBlinkFillAmout(float duration) {
    constexpr float kBlink = 0.2f;
    // Rounded up to whole pairs of tints: 0.6 seconds holds 1.5 pairs of 0.4, which gives 2 pairs,
    // or 4 tints over 0.8 seconds.
    const int steps = 2 * static_cast<int>(std::ceil(duration / (2 * kBlink)));
    for (int step = 1; step <= steps; ++step) {
        // With two colours the index runs 1, 0, 1, 0, so an even number of steps ends on the first
        // colour. The list must not be empty, as its size is the divisor.
        tween::Tint(m_stageProcess->Fill(), m_colorProcess[step % m_colorProcess.size()], kBlink);
        co_await Seconds(kBlink);
    }
}

Routine ChallengeScene::IWaitNewWave(float seconds) {
    // Goes out as an event that comes back to OnNoticationNewWave, so other listeners hear of the
    // wave too.
    ChallengeController::NoticeNewWave(true);
    co_await Seconds(seconds);
    ChallengeController::NoticeNewWave(false);
}

void ChallengeScene::OnNoticationNewWave(bool active) {
    Object& banner = m_rectNewWave->Owner();
    // An exit still under way would otherwise reach its end and switch off a banner that has just
    // been shown again.
    tween::Kill(banner);
    if (!active) {
        // Real time lets the banner leave even while a draw holds the game still.
        tween::AnchoredMoveX(*m_rectNewWave, kBannerExitX, 0.5f).RealTime().OnComplete(&banner, [&banner] {
            banner.SetActive(false);
        });
        return;
    }
    m_rectNewWave->SetAnchoredPosition(kBannerPlace);
    banner.SetActive(true);
    // Emptied so that the old words do not show on the ribbon while it fades in; the writing
    // effect starts when the fade is done.
    banner.Child<Label>("text").text.clear();
    auto& ribbon = banner.Require<Image>();
    ribbon.SetAlpha(0);
    tween::Fade(ribbon, 1, 0.5f)
        .RealTime()
        .OnComplete(&banner.Require<AnimationText>(), &AnimationText::WritingTextEffect);
}

Routine ChallengeScene::ISlowMotion(float duration, Callback<> callback) {
    {
        // The inner block ends the slow motion before the callback runs, so what follows happens
        // at the former speed.
        const TimeWarp slow(kSlowMotionScale);
        // Measured in real time: at a scale of 0.2, a wait of 1 game second would last 5 real
        // ones.
        co_await RealSeconds(duration);
    }
    callback();
}

void ChallengeScene::OnActiveBoss(const Sprite* avatar, bool /*activeItem*/) {
    ShowBoss(avatar);
    m_stageProcess->SetActive(false);
    m_boardCoin->SetActive(false);
    GameController::ReadyPlay();
}

void ChallengeScene::OnShowRevive(int seconds) {
    m_panelRevive->SetActive(true);
    // The panel gets the number of revivals paid in coins, which those paid with a video do not
    // raise.
    m_panelRevive->Require<PanelReviveChallenge>().Initialized(seconds, MainModel::countReviveCoin);
}

void ChallengeScene::OnPauseAllProcess(bool pause) {
    if (pause) {
        // Pauses do not nest: a second one replaces the first, and a single resume ends it.
        m_standstill.emplace(0);
    } else {
        m_standstill.reset();
    }
}

void ChallengeScene::OnImmortalRevival() {
    m_boardCoin->SetActive(false);
    // A further revival starts the countdown over, so an earlier one cannot end the new protection
    // too soon.
    Restart(m_immortality, IImmortalCountdown());
}

Routine ChallengeScene::IImmortalCountdown() {
    // The shield's look and the flag in the model are switched together, at the start and at the
    // end, so that what is seen matches the state.
    ChallengeController::ActiveEffectShield(true);
    MainModel::immortalRevivalChallenge = true;
    co_await Seconds(kImmortalTime);
    ChallengeController::ActiveEffectShield(false);
    MainModel::immortalRevivalChallenge = false;
}

Routine ChallengeScene::IWaitBonusReviveChallenge() {
    co_await Seconds(kBonusDrawDelay);
    // Every second revival brings a draw: the count is 1 after the first, which ends here, and 2
    // after the second, which goes on.
    if (MainModel::countReviveChallenge % 2 != 0) co_return;
    while (SceneTransition::IsPortMaskShown()) co_await NextFrame();
    // Set before the draw is opened, so that it already holds when listeners receive the event.
    PanelGachaChallenge::rollWeapon = true;
    const auto& pool = GameConstant::BONUS_WEAPON_GACHA;
    ChallengeController::ActiveGacha(true, {pool.begin(), pool.end()}, BoosterType::Unknown, BoosterType::Unknown);
}

void ChallengeScene::OnBoostDamageUp(bool active, float percent) {
    ShowBooster(*m_boostDamageBonus, active);
    m_textDamageBonus->text = fmt::format("+{}%", percent);
}

void ChallengeScene::OnChangeWeapon(int /*oldSkin*/, int skin, bool isTry) {
    // The controller passes true for chosen and loaned weapons alike, so the time left is what
    // tells a loan apart.
    if (!isTry || MainModel::timeTryWeaponChallenge <= 0) return m_gun->Hide();
    m_gun->Show(skin);
    // Replaces a countdown already running; two at once would each take a second off the same
    // loan.
    Restart(m_gunTimer, IGunCountdown());
}

Routine ChallengeScene::IGunCountdown() {
    while (MainModel::timeTryWeaponChallenge > 0) {
        m_gun->ShowTime(MainModel::timeTryWeaponChallenge);
        co_await Seconds(1);
        // The controller stores the new time, which the loop then reads again. A loan of 3 shows
        // 3, 2 and 1; at 0 the weapon event hides the badge and the loop ends.
        ChallengeController::UpdateTryWeaponChallengeTime(MainModel::timeTryWeaponChallenge - 1);
    }
}

}  // namespace stone
