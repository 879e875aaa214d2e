/*
 * Adds the component types of the challenge mode to the registry, grouped as the scene with its
 * panels, the booster draw, the items shown in a draw, and the popups. A new component of this
 * mode joins one of these lists and needs its header included here.
 */
#include "challenge/challenge_scene.h"
#include "challenge/draw/draw_items.h"
#include "challenge/draw/object_gacha_booster.h"
#include "challenge/draw/panel_gacha_challenge.h"
#include "challenge/draw/roll_booster_challenge.h"
#include "challenge/panel_revive_challenge.h"
#include "challenge/popups/item_level_challenge.h"
#include "challenge/popups/popup_result_challenge.h"
#include "challenge/popups/popup_select_challenge.h"
#include "challenge/progress_bar.h"
#include "challenge/wave_challenge.h"
#include "core/game_components.h"
#include "engine/scene/schema.h"

namespace stone {

void RegisterChallengeComponents(Registry& registry) {
    registry.Add<ChallengeScene, PanelReviveChallenge, ProgressBar, WaveChallenge>();
    registry.Add<ObjectGachaBooster, PanelGachaChallenge, RollBoosterChallenge>();
    registry.Add<ItemBoosterChallenge, ItemWeaponChallenge, ItemDetailChallenge>();
    registry.Add<PopupSelectChallenge, ItemLevelChallenge, PopupResultChallenge>();
}

}  // namespace stone
