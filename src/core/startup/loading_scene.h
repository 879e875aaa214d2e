#pragma once

#include "core/game_constant.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace stone {

class Image;
struct TextAsset;

/// Runs start-up: loads the player, starts the services a frame apart, and releases the first scene when it is ready.
class LoadingScene : public Component {
public:
    static void Describe(Schema<LoadingScene>& schema);

    /// Moves the bar. A move that is under way ends without its callback.
    void DoProgress(float target, float seconds, GameCallback done = {});

private:
    void OnCreate() override;
    Routine IStartUp();

    Ref<Image> m_process;
    const TextAsset* m_storeConfig = nullptr;
    const TextAsset* m_petConfig = nullptr;
    bool m_resourceComplete = false;
    Tween m_tweener;
};

}  // namespace stone
