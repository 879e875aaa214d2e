/*
 * Waits for the first change to a scene other than "Loading", then raises the ads step after 5
 * seconds and the update step after 10.
 */
#include "core/startup/loader.h"

#include "core/system_controller.h"
#include "engine/scene/world.h"

namespace stone {

namespace {

constexpr float kSecondsBetweenSteps = 5;

}  // namespace

void Loader::OnCreate() {
    World::Get().KeepAcrossScenes(Owner());
    Listen(World::Get().sceneChangedEvent, &Loader::OnSceneChanged);
}

void Loader::OnSceneChanged(const std::string& scene) {
    if (scene == "Loading") return;
    // Stops listening, so that later scene changes do not start the services again.
    Unlisten(World::Get().sceneChangedEvent);
    Start(IStartLateServices());
}

Routine Loader::IStartLateServices() {
    co_await Seconds(kSecondsBetweenSteps);
    SystemController::InitAds();
    co_await Seconds(kSecondsBetweenSteps);
    SystemController::InitInappUpdate();
}

}  // namespace stone
