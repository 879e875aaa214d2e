/*
 * Swaps the play content by cloning the template of the mode, and holds the next scene back until
 * two events have arrived. The completion event sets `m_sceneLoaded`, and the ready event starts a
 * routine that waits for that flag. If loading finishes first, the flag is already set and the
 * routine goes straight on.
 */
#include "core/game_scene_manager.h"

#include "core/game_asset_manager.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"

namespace stone {

void GameSceneManager::Describe(Schema<GameSceneManager>& schema) {
    schema.Field("m_game", &GameSceneManager::m_game);
    schema.Field("m_challenge", &GameSceneManager::m_challenge);
}

void GameSceneManager::OpenScene(ModeType mode) {
    SoundManager::StopMusic();
    // The old content goes before the template is looked up, so a mode without one leaves the
    // scene empty.
    Destroy(m_currentScene);
    Object* content = mode == ModeType::Challenge ? m_challenge : m_game;
    if (!content) return;
    m_currentScene = Clone(*content, &Owner());
    m_currentScene->SetActive(true);
}

void GameSceneManager::OnCreate() {
    Listen(GameAssetManager::completeEvent, [this] { m_sceneLoaded = true; });
    Listen(GameController::onReadySceneEvent, [this] { Start(IReleaseNextScene()); });
}

void GameSceneManager::OnStart() {
    OpenScene(MainModel::modePlaying);
}

Routine GameSceneManager::IReleaseNextScene() {
    while (!m_sceneLoaded) co_await EndOfFrame();
    GameAssetManager::api->ActiveScene();
    // Cleared after use, so that the next ready event waits for a completion of its own.
    m_sceneLoaded = false;
}

}  // namespace stone
