/*
 * Runs the screen between levels: it opens with a growing circle, answers the buttons, and closes
 * the circle again while the play scene loads. ISceneIn and ISceneOut share the handle
 * m_transition, so that one of them at a time drives the mask, and m_stop turns away further
 * presses once the scene is being left. Popups and the main panel take turns: an opening popup
 * hides the panel, and OnShow brings it back, plays a win still pending and refreshes keys and
 * dots.
 */
#include "home/screen/main_scene.h"

#include "challenge/challenge_controller.h"
#include "core/animation/game_extension.h"
#include "core/game_asset_manager.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/remote_config.h"
#include "engine/animation/figure.h"
#include "engine/base/application.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "home/screen/home_result.h"
#include "home/screen/home_timers.h"
#include "home/widgets/click.h"
#include "level/ui/network_check.h"
#include "level/ui/notice_banner.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace stone {

namespace {

// The transition's circle rests for a moment around the hero.
constexpr Vec2 kMaskAroundHero{519, 519};
// ISceneIn grows the circle to this size and ISceneOut starts from it, so leaving after a finished
// opening begins without a jump.
constexpr Vec2 kMaskOpen{3000, 3000};
constexpr float kMaskRestSeconds = 0.5f;

void ClickOpen(PopupType type) {
    PlayClick();
    MainController::OpenPopup(type);
}

}  // namespace

void MainScene::Describe(Schema<MainScene>& schema) {
    schema.Field("m_result", &MainScene::m_result).Required();
    schema.Field("m_timers", &MainScene::m_timers).Required();
    schema.Field("m_networkCheck", &MainScene::m_networkCheck).Required();
    schema.Field("m_maskObject", &MainScene::m_maskObject).Required();
    schema.Field("m_mask", &MainScene::m_mask).Required();
    schema.Field("m_mainPanel", &MainScene::m_mainPanel).Required();
    schema.Field("m_avatar", &MainScene::m_avatar).Required();
    // Optional; Dress does nothing without it.
    schema.Field("m_player", &MainScene::m_player);
    schema.Field("m_buttonChallenge", &MainScene::m_buttonChallenge).Required();
    schema.Field("m_handTutChallenge", &MainScene::m_handTutChallenge).Required();
    schema.Field("m_defaultBtnPlacement", &MainScene::m_defaultBtnPlacement).Required();
    schema.Field("m_remoteBtnPlacement", &MainScene::m_remoteBtnPlacement).Required();
    schema.Field("m_noVideoAds", &MainScene::m_noVideoAds).Required();
    schema.Field("m_objectKeys", &MainScene::m_objectKeys).Required();
    schema.Field("m_spriteKeys", &MainScene::m_spriteKeys);
    schema.Field("m_developerTaps", &MainScene::m_developerTaps).Required();
    schema.Handler("PlayOnclick", &MainScene::PlayOnclick);
    schema.Handler("SkipLevelOnclick", &MainScene::SkipLevelOnclick);
    schema.Handler("SelectChallengeLevelOnClick", &MainScene::SelectChallengeLevelOnClick);
    schema.Handler("ShopOnclick", &MainScene::ShopOnclick);
    schema.Handler("DailyRewardOnclick", &MainScene::DailyRewardOnclick);
    schema.Handler("LuckySpinOnclick", &MainScene::LuckySpinOnclick);
    schema.Handler("ChestOnclick", &MainScene::ChestOnclick);
    schema.Handler("HeartAdsOnclick", &MainScene::HeartAdsOnclick);
    schema.Handler("EditThemeOnclick", &MainScene::EditThemeOnclick);
}

// OnUpdateKey picks index 0 or 1 without a check of its own, so exactly two sprites must be set.
void MainScene::OnAuthor() {
    if (m_spriteKeys.size() != 2) Refuse("m_spriteKeys needs an owned and an empty key");
}

void MainScene::OnCreate() {
    // Without a loaded configuration the component switches itself off before it listens to
    // anything.
    if (!MainController::ConfigLoaded()) return SetEnabled(false);

    Listen(GameAssetManager::completeEvent, [this] { m_sceneLoaded = true; });
    Listen(ChallengeController::onPlayChallengeEvent, &MainScene::PlayLevelChallengeOnClick);
    // Whichever popup opens, the panel makes way; showMainUIEvent brings it back through OnShow.
    Listen(MainController::openPopupEvent, [this] { m_mainPanel->SetActive(false); });
    Listen(MainController::showMainUIEvent, &MainScene::OnShow);
    Listen(MainController::noticeEvent, [this](const std::string& message) { m_noVideoAds->Show(message); });
    Listen(MainController::updateKeyTreasureEvent, [this] { OnUpdateKey(); });

    Listen(MainController::changeSkinEvent, &MainScene::OnChangeSkin);
    Listen(MainController::changeWeaponEvent, [this] { Dress(MainModel::currentSkin(), MainModel::currentWeapon()); });
    // A skin or weapon on trial is paired with the other half as currently worn; the model is not
    // changed here.
    Listen(MainController::trySkinUIEvent, [this](int skin) { Dress(skin, MainModel::currentWeapon()); });
    Listen(MainController::tryWeaponUIEvent, [this](int weapon) { Dress(MainModel::currentSkin(), weapon); });

    const auto refreshDots = [this] { UpdateNotiReward(); };
    Listen(MainController::updateCoinEvent, refreshDots);
    Listen(MainController::bonusCoinEvent, refreshDots);
    Listen(MainController::bonusCoinFireWorkEvent, refreshDots);
    Listen(MainController::updateSpinEvent, refreshDots);
}

void MainScene::OnStart() {
    // Exactly one layout is switched on; ButtonPlacement later tells from this which one carries
    // the dots.
    m_defaultBtnPlacement->SetActive(!RemoteConfig::showAlterBtnPlacement);
    m_remoteBtnPlacement->SetActive(RemoteConfig::showAlterBtnPlacement);
    m_buttonChallenge->SetActive(MainModel::GetMapLevel() >= RemoteConfig::levelShowChallenge);
    m_handTutChallenge->SetActive(MainModel::tutorialChallenge);
    m_developerTaps->SetActive(Application::Get().developer);
    m_timers->StartChest();
    MainController::UpdateUI();
    m_transition = Start(ISceneIn());
}

void MainScene::OnUpdate() {
    // A developer's shortcut to the treasure.
    if (Application::Get().developer && m_networkCheck->IsChecking() && Input::WentDown(Key::B)) {
        MainModel::keyQuantity = 3;
        MainController::OpenPopup(PopupType::Treasure);
    }
}

// Opens the circle in about 1.8 seconds: 0.5 to the hero, 0.5 at rest, 0.8 to fully open. Leaving
// early replaces this routine, and then neither the network check nor OnSceneOpened is reached.
Routine MainScene::ISceneIn() {
    m_maskObject->SetActive(true);
    co_await NextFrame();
    // Asked for before the circle moves, so that OnSceneOpened already knows whether a popup holds
    // the celebration back.
    m_result->OpenStartPopups();
    // The circle is shrunk to zero while the fade still stands, and the fade is dropped only once
    // the circle is back on.
    m_mask->SetSizeOffset({});
    m_mask->SetActive(false);
    co_await EndOfFrame();
    m_mask->SetActive(true);
    m_maskObject->Child("fade").SetActive(false);
    co_await tween::SizeOffset(*m_mask, kMaskAroundHero, 0.5f).Ease(Ease::InQuad);
    co_await tween::SizeOffset(*m_mask, kMaskOpen, 0.8f).Ease(Ease::InQuad).Delay(kMaskRestSeconds);
    m_maskObject->SetActive(false);
    m_networkCheck->Begin();
    m_result->OnSceneOpened();
}

// Closes the circle while the play scene loads, and switches over when both are done. Nothing here
// resets m_stop, so a departure, once begun, is final.
Routine MainScene::ISceneOut() {
    m_stop = true;
    // Play may be pressed while the circle is still opening.
    tween::Kill(m_mask->Owner());
    m_mask->SetSizeOffset(kMaskOpen);
    m_mask->SetActive(true);
    m_maskObject->SetActive(true);
    // Cleared before the load starts, or a completion from an earlier load would end the wait
    // below too soon.
    m_sceneLoaded = false;
    GameAssetManager::api->LoadScene(SceneState::Game);
    co_await tween::SizeOffset(*m_mask, kMaskAroundHero, 0.8f).Ease(Ease::OutQuart);
    co_await tween::SizeOffset(*m_mask, {}, 0.5f).Ease(Ease::OutQuart).Delay(kMaskRestSeconds);
    // The load may outlast the animation; the circle then stays closed until completeEvent
    // arrives.
    co_await Until([this] { return m_sceneLoaded; });
    GameAssetManager::api->ActiveScene();
}

void MainScene::PlayOnclick() {
    PlayClick();
    if (m_stop) return;
    MainModel::modePlaying = ModeType::Normal;
    // m_transition still holds ISceneIn if the opening is under way; restarting the same handle
    // leaves one routine to drive the mask.
    Restart(m_transition, ISceneOut());
}

void MainScene::PlayLevelChallengeOnClick() {
    PlayClick();
    if (m_stop) return;
    MainModel::modePlaying = ModeType::Challenge;
    Restart(m_transition, ISceneOut());
}

void MainScene::SkipLevelOnclick() {
    PlayClick();
    if (m_stop) return;
    MainModel::modePlaying = ModeType::Normal;
    AdsManager::Instance->ShowVideoReward({this, [this] {
                                               // Tested again because Play may have been pressed
                                               // between the click and the reward.
                                               if (m_stop) return;
                                               MainController::SkipLevel();
                                               Restart(m_transition, ISceneOut());
                                           }});
}

void MainScene::SelectChallengeLevelOnClick() {
    if (MainModel::tutorialChallenge) {
        m_handTutChallenge->SetActive(false);
        MainModel::ChecktutorialChallenge();
    }
    ClickOpen(PopupType::SelectLevelChallenge);
}

void MainScene::ShopOnclick() {
    ClickOpen(PopupType::Store);
    TrackingManager::StoreWeaponOpen();
}

void MainScene::DailyRewardOnclick() {
    ClickOpen(PopupType::DailyReward);
}

void MainScene::LuckySpinOnclick() {
    ClickOpen(PopupType::LuckySpin);
}

void MainScene::ChestOnclick() {
    ClickOpen(PopupType::Chest);
}

void MainScene::HeartAdsOnclick() {
    PlayClick();
    AdsManager::Instance->ShowVideoReward({this, [] {
                                               MainController::BonusHeart(GameConstant::BONUS_HEART_ADS);
                                               TrackingManager::WatchAdsMenuLive();
                                           }});
}

void MainScene::EditThemeOnclick() {
    PlayClick();
    // No popup opens here to hide the panel, so it is done directly.
    m_mainPanel->SetActive(false);
    MainController::EditTheme(true);
}

void MainScene::OnShow() {
    m_mainPanel->SetActive(true);
    // A win held back by popups is celebrated here; with none pending the call does nothing.
    m_result->PlayPendingWinEffect();
    OnUpdateKey();  // The treasure uses its keys up without announcing it.
    UpdateNotiReward();
}

void MainScene::OnChangeSkin(int /*oldSkin*/, int skin) {
    Start(IDressSoon(skin));
    GameAssetManager::api->GetAvatar(skin, m_avatar.Get(), true);
}

// Waits two frames and reads the weapon only then, so a weapon changed together with the skin is
// included.
Routine MainScene::IDressSoon(int skin) {
    co_await NextFrame();
    co_await NextFrame();
    Dress(skin, MainModel::currentWeapon());
}

void MainScene::Dress(int skin, int weapon) const {
    if (m_player) GameExtension::SetMixSkin(*m_player, std::to_string(skin), GameExtension::GunSkin(weapon));
}

// With two keys and three children, the first two get the owned sprite and the third the empty
// one; keys beyond the children are not shown.
void MainScene::OnUpdateKey() const {
    for (int i = 0; i < m_objectKeys->ChildCount(); ++i) {
        m_objectKeys->ChildAt(i).Require<Image>().SetSpriteAtNativeSize(
            m_spriteKeys[i < MainModel::keyQuantity ? 0 : 1]);
    }
}

Object& MainScene::ButtonPlacement() const {
    return m_remoteBtnPlacement->IsActiveSelf() ? *m_remoteBtnPlacement : *m_defaultBtnPlacement;
}

// The lucky-spin and skin dots belong to the layout in use, the daily-reward dot to the main panel
// itself.
void MainScene::UpdateNotiReward() const {
    m_mainPanel->Child("button-daily-reward/noti").SetActive(MainModel::HasDailyReward());
    ButtonPlacement().Child("button-lucky-spin/noti").SetActive(MainModel::spinQuatity > 0);
    ButtonPlacement().Child("button-skin/noti").SetActive(MainModel::CanBuyCoinSkin());
}

}  // namespace stone
