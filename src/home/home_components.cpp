#include "core/game_components.h"
#include "engine/scene/schema.h"
#include "home/popups/popup_cheat.h"
#include "home/popups/popup_manager.h"
#include "home/screen/home_result.h"
#include "home/screen/home_timers.h"
#include "home/screen/main_scene.h"
#include "home/screen/reward_effects.h"
#include "home/theme/drawer.h"
#include "home/theme/theme_ui.h"
#include "home/widgets/ball_ui.h"
#include "home/widgets/circle_loading.h"
#include "home/widgets/coin_counter.h"

namespace stone {

void RegisterHomeComponents(Registry& registry) {
    registry.Add<PopupManager, PopupCheat>();
    registry.Add<MainScene, HomeResult, HomeTimers, RewardEffects>();
    registry.Add<ThemeUI, Drawer>();
    registry.Add<CoinCounter, BallUi, CircleLoading>();
}

}  // namespace stone
