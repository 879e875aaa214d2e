#include "core/game_components.h"
#include "engine/scene/schema.h"
#include "home/popups/popup_cheat.h"
#include "home/popups/popup_manager.h"
#include "home/widgets/coin_counter.h"

namespace stone {

void RegisterHomeComponents(Registry& registry) {
    registry.Add<PopupManager, PopupCheat>();
    registry.Add<CoinCounter>();
}

}  // namespace stone
