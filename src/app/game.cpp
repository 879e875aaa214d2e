/*
 * Constructing `Game` builds the engine, then resets the core state and registers the component
 * types; `Launch` opens the first scene.
 */
#include "app/game.h"

#include <filesystem>

#include "core/game_components.h"
#include "core/reset_core.h"
#include "engine/assets/assets.h"
#include "engine/base/application.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace stone {

Game::Game(std::string assetFolder, std::uint64_t seed) : m_engine(std::move(assetFolder), seed) {
    Application::Get().identifier = "org.stonerealm.game";
    ResetCore();
    for (const auto add :
         {RegisterCoreComponents, RegisterLevelComponents, RegisterEnemyComponents, RegisterObjectComponents,
          RegisterBossComponents, RegisterChallengeComponents, RegisterHomeComponents, RegisterServiceComponents}) {
        add(Registry::Get());
    }
}

Game::~Game() {
    // `m_engine` is destroyed only after this body, so listeners still find the scene.
    Application::Get().quitEvent.Raise();
}

void Game::Launch() {
    Assets::Get().MountLibraryFile();
    World::Get().ChangeScene("Loading");
    World::Get().EndFrame();
}

std::string DefaultAssetFolder() {
    std::error_code ignored;
    // A program at `/opt/x/bin/game` yields `/opt/x/share/stone-realm`; an unreadable link leaves
    // the relative `share/stone-realm`.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/stone-realm";
}

}  // namespace stone
