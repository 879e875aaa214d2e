/*
 * Shows rewarded videos through the advert service and runs the caller's action once a video has
 * earned its reward. ShowVideoReward stores the action and opens the video; the service's events
 * then drive the rest: opened, rewarded, closed, or failed. The action runs on closing, and only
 * if the reward was reported before that. Nothing can be shown until OnInit has started the
 * service and OnStarted has marked it ready.
 */
#include "services/ads_manager.h"

#include "core/config/config_loader.h"
#include "core/main_controller.h"
#include "core/sound_manager.h"
#include "core/system_controller.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/services/advert_service.h"
#include "services/tracking_manager.h"

namespace stone {

namespace {

constexpr float kOpenTimeout = 3;
constexpr int kResumeGuardFrames = 5;

bool OnIPhone() {
    return Application::Get().platform == Platform::IPhone;
}

/// Elsewhere the system silences the game while a video shows.
void MuteOnIPhone(bool mute) {
    if (!OnIPhone()) return;
    SoundManager::MuteMusic(mute, /*save=*/false);
    SoundManager::MuteSound(mute, /*save=*/false);
}

void LogVideo(std::string_view what, const std::string& adInfo) {
    log::Info("=========ADS:: REWARDED VIDEO {} :: {}", what, adInfo);
}

}  // namespace

void AdsManager::Describe(Schema<AdsManager>& schema) {
    schema.Field("m_androidAppKey", &AdsManager::m_androidAppKey);
    schema.Field("m_iOSAppKey", &AdsManager::m_iOSAppKey);
}

void AdsManager::ShowVideoReward(GameCallback doAction) {
    // While one video is showing a second request is refused, since there is room for only one
    // stored action.
    if (!m_ready || m_adsShowing || !AdvertService::Get().IsVideoAvailable()) {
        MainController::ShowNotice(GameConstant::MESSAGE_NO_ADS);
        return;
    }
    m_doAction = std::move(doAction);
    m_resumeFromAds = true;
    // Cleared for each video, so that a reward earned by the last one cannot pay for this one.
    m_rewarded = false;
    m_adsShowing = true;
    MuteOnIPhone(true);
    // If no opened, closed or failed event arrives within three seconds, the request is dropped
    // and the sound comes back. Those events cancel the timer by stopping all routines.
    if (OnIPhone()) After(kOpenTimeout, [this] { GiveUp(); });
    AdvertService::Get().ShowVideo();
}

void AdsManager::ShowInterstitialGame(std::string_view /*placement*/, const GameCallback& doAction) {
    // No advert is shown here: the action runs at once, so the caller's flow goes on.
    doAction();
}

void AdsManager::OnCreate() {
    World::Get().KeepAcrossScenes(Owner());
    // The first one made stays the shared instance; a later one does not replace it.
    if (!Instance) Instance = this;
    Listen(SystemController::initAdsEvent, &AdsManager::OnInit);
    Listen(Application::Get().pauseEvent, &AdsManager::OnApplicationPause);
}

void AdsManager::OnInit() {
    // A second set of subscriptions would report every video twice.
    Unlisten(SystemController::initAdsEvent);

    AdvertService& service = AdvertService::Get();
    Listen(service.startedEvent, &AdsManager::OnStarted);
    Listen(service.impressionEvent, &TrackingManager::AdsImpression);
    Listen(service.videoOpenedEvent, &AdsManager::OnVideoOpened);
    Listen(service.videoRewardedEvent, &AdsManager::OnVideoRewarded);
    Listen(service.videoClosedEvent, &AdsManager::OnVideoClosed);
    Listen(service.videoShowFailedEvent, &AdsManager::OnVideoShowFailed);
    service.TrackNetworkState(true);
    // Started last, after the subscriptions, so that an event raised during the start is not
    // missed.
    service.Start(AppKey());
}

void AdsManager::OnApplicationPause(bool isPaused) {
    // Pauses that come before the configuration loader exists are not passed on.
    if (ConfigLoader::instance) AdvertService::Get().SetPaused(isPaused);
}

void AdsManager::OnStarted() {
    log::Info("=========ADS:: SdkInitializationCompletedEvent...");
    m_ready = true;
}

void AdsManager::OnVideoOpened(const std::string& adInfo) {
    LogVideo("OPENED", adInfo);
    if (OnIPhone()) StopAllRoutines();
    TrackingManager::VideoRewardShow();
}

void AdsManager::OnVideoRewarded(const std::string& adInfo) {
    LogVideo("REWARDED", adInfo);
    // Only noted here; the action waits for the video to close.
    m_rewarded = true;
}

void AdsManager::OnVideoClosed(const std::string& adInfo) {
    LogVideo("CLOSED", adInfo);
    // Must come before the guard below is started, or it would stop that too.
    StopAllRoutines();
    m_adsShowing = false;
    // The flag set when the video was requested outlives the closing by five frames, then
    // IClearResumeGuard clears it.
    Start(IClearResumeGuard());
    MuteOnIPhone(false);
    if (!m_rewarded) return;
    // Taken out first: the callback may ask for the next video.
    std::exchange(m_doAction, nullptr)();
    TrackingManager::VideoRewardComplete();
}

void AdsManager::OnVideoShowFailed(const std::string& adInfo) {
    LogVideo("SHOW FAILED", adInfo);
    StopAllRoutines();
    // No video was shown, so the flag is cleared at once instead of after the guard's frames.
    m_resumeFromAds = false;
    GiveUp();
}

void AdsManager::GiveUp() {
    m_adsShowing = false;
    // Dropping the action means that a late event cannot run it for a video the player was told is
    // not available.
    m_doAction = nullptr;
    MuteOnIPhone(false);
    MainController::ShowNotice(GameConstant::MESSAGE_NO_ADS);
}

Routine AdsManager::IClearResumeGuard() {
    for (int frame = 0; frame < kResumeGuardFrames; ++frame) co_await NextFrame();
    m_resumeFromAds = false;
}

std::string AdsManager::AppKey() const {
    if (OnIPhone()) return m_iOSAppKey;
    return Application::Get().platform == Platform::Android ? m_androidAppKey : "";
}

}  // namespace stone
