#pragma once

#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace stone {

/// Builds the play scene's content for the playing mode, and releases the next scene once the circle has closed and
/// that scene is loaded, in whichever order.
class GameSceneManager : public Component {
public:
    static void Describe(Schema<GameSceneManager>& schema);

    /// Replaces the content. A mode without a template gets none.
    void OpenScene(ModeType mode);

private:
    void OnCreate() override;
    void OnStart() override;
    Routine IReleaseNextScene();

    Ref<Object> m_game;
    Ref<Object> m_challenge;
    Ref<Object> m_currentScene;
    bool m_sceneLoaded = false;
};

}  // namespace stone
