/*
 * Turns the events of a campaign level into changes on screen: target counts, keys, the boss's
 * entrance, the trial weapon and the path shown at the finish. Handlers redraw at once, or start a
 * routine that flies an icon and updates the counter when it lands. The UI setup supplies the
 * maximum that later counts are measured against, and the target type decides which icon pickups
 * clone and fly to. The weapon countdown keeps its time in MainModel, so a renewal reaches it
 * while it runs.
 */
#include "level/ui/game_play_scene.h"

#include "core/game_constant.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/remote_config.h"
#include "core/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "level/game_controller.h"
#include "level/ui/bars.h"
#include "level/ui/flight.h"
#include "level/ui/key_displays.h"
#include "level/ui/level_path.h"
#include "level/ui/panel_boost_items.h"
#include "level/ui/panel_revive.h"
#include "level/ui/trial_badge.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace stone {
namespace {

// The target panel is put here and then slides to y -50; only y is tweened, so x stays at 900.
constexpr Vec2 kPointHidden{900, 200};
constexpr float kPointShownY = -50;
constexpr float kLevelPathDrop = 550;

constexpr int kTrialWarningSeconds = 15;
constexpr int kTrialOfferSeconds = 10;
constexpr Color kTrialWarningColor{1, 0, 0, 1};

bool TeachesAutoFire(int level) {
    return level == 3 || level == 6;
}

}  // namespace

void GamePlayScene::Describe(Schema<GamePlayScene>& schema) {
    schema.Extends<LevelDisplay>();
    schema.Field("m_point", &GamePlayScene::m_point).Required();
    schema.Field("m_keyBadge", &GamePlayScene::m_keyBadge).Required();
    schema.Field("m_handTutorialAutoFire", &GamePlayScene::m_handTutorialAutoFire).Required();
    schema.Field("m_btnKeepTryWeapon", &GamePlayScene::m_btnKeepTryWeapon).Required();
    schema.Field("m_levelProgressPanel", &GamePlayScene::m_levelProgressPanel).Required();
    schema.Field("m_levelProgress", &GamePlayScene::m_levelProgress).Required();
    schema.Handler("BtnPauseOnclick", &GamePlayScene::OnPauseClick);
    schema.Handler("BtnKeepTryWeaponOnClick", &GamePlayScene::BtnKeepTryWeaponOnClick);
}

void GamePlayScene::ListenToLevel() {
    Listen(GameController::initUIEvent, &GamePlayScene::InitUI);
    Listen(GameController::updatePointEvent, &GamePlayScene::OnUpdatePoint);
    Listen(GameController::updateTargetEvent, &GamePlayScene::OnTargetUpdate);
    Listen(GameController::finishEvent, &GamePlayScene::OnFinish);
    Listen(GameController::keyPickupEvent, [this](int count) { m_keyBadge->Show(count); });
    Listen(GameController::reviveEvent, &GamePlayScene::OnShowRevive);
    Listen(GameController::activeBossEvent, &GamePlayScene::OnActiveBoss);
    Listen(GameController::updateTreasureKeyEvent, &GamePlayScene::OnUpdateTreasureKey);
    Listen(GameController::quitEvent, &GamePlayScene::OnShowHome);
    Listen(GameController::readyEvent, [this] { m_objectTreasureKeys->SetAlpha(0); });
    Listen(GameController::checktutorialAutoFireEvent, &GamePlayScene::DisabletutorialAutoFire);
    Listen(MainController::changeWeaponEvent, &GamePlayScene::OnChangeWeapon);

    keyTarget = m_keyBadge->Icon();
    // Taken before a finish can move the panel, because OnFinish puts the panel back here and
    // measures its drop from this point.
    m_startLevelProgressPos = m_levelProgressPanel->AnchoredPosition();
}

void GamePlayScene::OnLevelStarted() {
    // Called directly so that a trial still running from before the level shows its badge without
    // waiting for a change event.
    OnChangeWeapon(0, MainModel::currentWeapon(), MainModel::timeTryWeapon > 0);
}

void GamePlayScene::InitUI(int maxPoint) {
    m_maxPoint = maxPoint;
    // Everything still remains at this point, so a maximum of 5 shows "0/5". The member has to be
    // set first, as the update reads it.
    UpdatePointProgres(maxPoint);
    // The hand appears on levels 3 and 6 only, and only while the tutorial flag is set.
    m_handTutorialAutoFire->SetActive(TeachesAutoFire(MainModel::GetMapLevel()) && MainModel::tutorialAutoFire);
}

void GamePlayScene::OnTargetUpdate(TargetType type) {
    Object& panel = m_point->Owner();
    auto& rect = panel.Require<RectTransform>();
    // A slide still in progress is stopped before the panel goes back to its starting point;
    // otherwise it would go on moving the panel.
    tween::Kill(panel);
    rect.SetAnchoredPosition(kPointHidden);
    tween::AnchoredMoveY(rect, kPointShownY, 0.5f);
    panel.SetActive(type != TargetType::NoStar);

    Object& star = panel.Child("Image-star");
    Object& ball = panel.Child("Image-ball");
    star.SetActive(type == TargetType::Star);
    ball.SetActive(type == TargetType::Ball);
    // Every type but Ball selects the star, NoStar included. That does no harm, as its panel is
    // inactive and OnUpdatePoint then ignores pickups.
    pointTarget = type == TargetType::Ball ? ball : star;
    ReadyPlayUnlessBoss();
}

void GamePlayScene::OnUpdatePoint(int remaining, std::optional<Vec2> itemPos, int direction) {
    if (!m_point->Owner().IsActiveSelf()) return;
    if (itemPos) {
        Start(ICollectPoint(remaining, *itemPos, direction));
    } else {
        UpdatePointProgres(remaining);
    }
}

Routine GamePlayScene::ICollectPoint(int remaining, Vec2 itemPos, int direction) {
    // The clone shares the target's parent, so the target's local position can serve as the
    // destination as it is.
    const Ref<Object> icon = Clone(pointTarget, pointTarget->Parent(), itemPos);
    co_await FlyToCounter(icon, pointTarget->LocalPosition(), direction);
    // The count changes on landing, before the icon dissolves. Each flight carries its own number,
    // the one sent with its pickup.
    UpdatePointProgres(remaining);
    co_await Dissolve(icon->Require<Image>(), 1.5f);
    Destroy(icon);
}

void GamePlayScene::UpdatePointProgres(int remaining) {
    m_point->Show(remaining, m_maxPoint);
}

void GamePlayScene::OnUpdateTreasureKey(int total, std::optional<Vec2> itemPos, int direction) {
    // A pickup fades the strip in, and the strip's own routine fades it out after the flight.
    // Without a pickup the strip is hidden, though its slots are still redrawn below.
    if (itemPos) {
        m_objectTreasureKeys->FadeTo(1);
    } else {
        m_objectTreasureKeys->SetAlpha(0);
    }
    m_objectTreasureKeys->Show(total, itemPos, direction);
}

void GamePlayScene::DisabletutorialAutoFire() {
    m_handTutorialAutoFire->SetActive(false);
    MainModel::ChecktutorialAutoFire();
}

void GamePlayScene::OnActiveBoss(const Sprite* avatar, bool activeItem) {
    // This activates the boss's bar, after which ReadyPlayUnlessBoss holds back. Control is
    // therefore given further down when there are no items to offer; otherwise the boost panel is
    // opened and this method leaves control alone.
    ShowBoss(avatar);
    m_point->SetActive(false);
    if (activeItem) {
        m_panelBoostItems->Open();
    } else {
        m_panelBoostItems->SetActive(false);
        GameController::ReadyPlay();
    }
}

void GamePlayScene::OnShowRevive(int seconds) {
    m_panelRevive->SetActive(true);
    m_panelRevive->Require<PanelRevive>().SetTime(seconds);
}

void GamePlayScene::OnFinish() {
    Object& panel = m_levelProgressPanel->Owner();
    auto& mask = panel.Child<Image>("mask");
    tween::Kill(mask);
    mask.SetAlpha(0);
    tween::Fade(mask, 0.5f, 0.15f);

    tween::Kill(panel);
    m_levelProgressPanel->SetAnchoredPosition(m_startLevelProgressPos);
    panel.SetActive(true);
    // The level loader has already stored this level as finished.
    m_levelProgress->InitBossInfo(MainModel::GetMapLevel() - 1, false);
    // From a resting y of 300 the panel ends at -250. The path is drawn for the same level before
    // and after the move, and the flag changes to true only on arrival.
    tween::AnchoredMoveY(*m_levelProgressPanel, m_startLevelProgressPos.y - kLevelPathDrop, 0.5f)
        .OnComplete(this, [this] { m_levelProgress->InitBossInfo(MainModel::GetMapLevel() - 1, true); });
}

void GamePlayScene::OnShowHome(QuitGameReason reason) {
    // After a fail or a win the circle is centred on the hero's position itself; for other reasons
    // it lies one unit higher.
    const bool ended = reason == QuitGameReason::Fail || reason == QuitGameReason::Win;
    SceneOut(reason, ended ? Vec2{} : kChestOffset);
}

void GamePlayScene::OnChangeWeapon(int /*oldSkin*/, int skin, bool isTry) {
    if (isTry && MainModel::timeTryWeapon > 0) {
        m_gun->Show(skin);
        // Restarting replaces a countdown already in progress, so that two never take seconds off
        // the same trial.
        Restart(m_gunTimer, IGunCountdown());
    } else {
        m_gun->Hide();
    }
}

Routine GamePlayScene::IGunCountdown() {
    m_btnKeepTryWeapon->SetActive(false);
    bool offered = false;
    while (MainModel::timeTryWeapon > 0) {
        while (MainModel::showingPopup) co_await NextFrame();

        // Read after the wait for popups, so the trial does not run on behind one, and the text
        // shows the time as it stands now.
        const int seconds = MainModel::timeTryWeapon;
        const bool runningOut = seconds <= kTrialWarningSeconds;
        m_gun->ShowTime(seconds, runningOut ? kTrialWarningColor : kWhite);
        // The exchange is reached only at 10 seconds or fewer and succeeds once per run of this
        // routine. After a renewal the button returns only if the countdown has been started anew.
        if (seconds <= kTrialOfferSeconds && !std::exchange(offered, true)) m_btnKeepTryWeapon->SetActive(true);

        co_await Seconds(1);
        // Uses the value from before the wait, so the effect belongs to the number on screen: it
        // plays for 15 but not for 16.
        if (runningOut) m_gun->TryWeaponTextTimeEffect();
        // Read again: a video may have renewed the trial during the wait.
        GameController::UpdateTryWeaponTime(MainModel::timeTryWeapon - 1);
    }
}

void GamePlayScene::BtnKeepTryWeaponOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // The click itself leaves the trial unchanged; the renewal is in the callback handed over
    // here.
    AdsManager::Instance->ShowVideoReward({this, &GamePlayScene::KeepTryWeapon});
}

void GamePlayScene::KeepTryWeapon() {
    // Sets the full time rather than adding to it: with 4 seconds left and a maximum of 60, the
    // trial has 60. A running countdown picks this up at its next read.
    GameController::UpdateTryWeaponTime(static_cast<int>(RemoteConfig::timeTryWeaponMax));
    m_btnKeepTryWeapon->SetActive(false);
    TrackingManager::KeepTryWeaponAdsInGame();
}

}  // namespace stone
