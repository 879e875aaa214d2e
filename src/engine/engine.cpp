#include "engine/engine.h"

#include "engine/animation/animations.h"
#include "engine/animation/tween_system.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/base/application.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/stage.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "engine/ui/modal_clip.h"

namespace stone {

/// Destroyed from the bottom up: the systems outlive the scene's objects and the templates.
struct Engine::Systems {
    Systems(std::string assetFolder, std::uint64_t seed) : random(seed), assets(std::move(assetFolder)) {}

    void HeldFrame(float realSeconds, bool draw);
    void HiddenFrame();

    Time time;
    Random random;
    Input input;
    Registry registry;
    Scheduler routines;
    TweenSystem tweens;
    Physics physics;
    Animations animations;
    Interface interface;
    Stage stage;

    Assets assets;
    World world;
};

/// While a modal clip shows, the game gets no steps, updates, routines or tweens, on real time or otherwise.
void Engine::Systems::HeldFrame(float realSeconds, bool draw) {
    time.BeginHeldFrame(realSeconds);
    input.BeginFrame();
    interface.HandleTouches();
    world.RunStartHooks();
    if (ModalClip* clip = ModalClip::Showing()) {
        animations.Update(&clip->Owner());
        clip->Advance();
    }
    for (AudioSource* source : world.FindAll<AudioSource>()) source->Mix();
    interface.Arrange();
    if (draw) stage.Draw();
    world.EndFrame();
}

/// Out of sight the game stands still, sound included, as a phone suspends an application that it does not show. The
/// clocks do not move either, so play goes on from where it stood, with no long step. The calendar is the machine's,
/// and moves on meanwhile.
void Engine::Systems::HiddenFrame() {
    for (AudioSource* source : world.FindAll<AudioSource>()) source->Mix();
}

Engine::Engine(std::string assetFolder, std::uint64_t seed)
    : m_systems(std::make_unique<Systems>(std::move(assetFolder), seed)) {
    RegisterEngineComponents(m_systems->registry);
    m_systems->world.sceneChangedEvent.Add(Callback<const std::string&>::Unowned(
        [](const std::string& name) { Stage::Get().Textures().BeginScene(name); }));
}

Engine::~Engine() {
    m_systems->world.Clear();
}

void Engine::Frame(float realSeconds, bool draw) {
    // What one frame changes in the store reaches it in one flush, at the frame's end.
    const Settings::Together together;
    Systems& systems = *m_systems;
    if (Application::Get().IsInBackground()) return systems.HiddenFrame();
    if (ModalClip::Showing()) return systems.HeldFrame(realSeconds, draw);
    World& world = systems.world;

    systems.time.BeginFrame(realSeconds);
    systems.input.BeginFrame();
    systems.interface.HandleTouches();

    world.RunStartHooks();
    while (systems.time.NextStep()) {
        systems.physics.BeginStep();
        world.RunStepHooks();
        systems.physics.FinishStep();
        systems.routines.RunAfterStep();
        world.RunStartHooks();
    }
    systems.physics.Interpolate();

    world.RunUpdateHooks();
    systems.animations.Update();
    systems.routines.RunFrame();
    systems.tweens.Update();

    world.RunStartHooks();
    world.RunLateHooks();
    systems.interface.Arrange();
    if (draw) systems.stage.Draw();

    systems.routines.RunEndOfFrame();
    world.EndFrame();
}

}  // namespace stone
