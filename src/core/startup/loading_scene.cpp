/*
 * Runs two things side by side: a bar that fills by time, and a coroutine that raises the service
 * steps and then waits, frame by frame, for the assets. The bar does not measure loading; only the
 * complete event lets the coroutine fill it to the end and activate the scene.
 */
#include "core/startup/loading_scene.h"

#include "core/game_asset_manager.h"
#include "core/main_controller.h"
#include "core/system_controller.h"
#include "engine/assets/text_asset.h"
#include "engine/base/application.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "services/tracking_manager.h"

namespace stone {

namespace {

constexpr int kHighestFrameRate = 60;

// The bar is only an estimate: brisk at first, and then creeping.
constexpr float kBriskFill = 0.85f;
constexpr float kBriskSeconds = 3;
constexpr float kCreepSeconds = 15;
constexpr float kFinishSeconds = 0.1f;

}  // namespace

void LoadingScene::Describe(Schema<LoadingScene>& schema) {
    schema.Field("m_process", &LoadingScene::m_process).Required();
    schema.Field("m_storeConfig", &LoadingScene::m_storeConfig).Required();
    schema.Field("m_petConfig", &LoadingScene::m_petConfig).Required();
}

void LoadingScene::DoProgress(float target, float seconds, GameCallback done) {
    // Assets that are ready within the first 3 seconds cut the brisk move short. Its callback must
    // go with it, or the creep would take over from the finishing move.
    m_tweener.Kill();
    m_tweener = tween::Fill(*m_process, target, seconds).Linear().OnComplete(std::move(done));
}

void LoadingScene::OnCreate() {
    Application& application = Application::Get();
    application.keepScreenAwake = true;
    // A 120 Hz screen is held to 60 frames, and a 50 Hz one gets 50.
    application.targetFrameRate = std::min(application.refreshRate, kHighestFrameRate);
    application.verticalSync = false;

    MainController::LoadConfig(m_storeConfig->text, m_petConfig->text);
    // Subscribed before the coroutine raises its first step; the flag keeps a completion that
    // comes before anyone waits for it.
    Listen(GameAssetManager::completeEvent, [this] { m_resourceComplete = true; });
    m_process->fillAmount = 0;
    DoProgress(kBriskFill, kBriskSeconds, {this, [this] { DoProgress(1, kCreepSeconds); }});
    Start(IStartUp());
    TrackingManager::LoadingStart();
}

Routine LoadingScene::IStartUp() {
    // By then every service of the scene has subscribed, and the screen shows a picture.
    co_await EndOfFrame();
    co_await EndOfFrame();
    SystemController::InitBundle();
    co_await EndOfFrame();
    SystemController::InitFirebase();
    co_await EndOfFrame();
    SystemController::InitAppsflyer();

    while (!m_resourceComplete) co_await EndOfFrame();
    // Runs when the bar is full, so the end of loading is tracked before the scene is activated.
    const auto handOver = [] {
        TrackingManager::LoadingEnd();
        GameAssetManager::api->ActiveScene();
    };
    DoProgress(1, kFinishSeconds, {this, handOver});
}

}  // namespace stone
