/*
 * Enters the component types of a level in the registry that the caller passes in, and keeps no
 * state of its own. The calls are grouped by role: the level with its camera, the hero with its
 * controls, aiming and bullets, the backdrop, and then the interface.
 */
#include "core/game_components.h"
#include "engine/scene/schema.h"
#include "level/camera/camera_movement.h"
#include "level/coin_effect.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/input_controller.h"
#include "level/hero/player.h"
#include "level/hero/player_bullet.h"
#include "level/hero/player_target.h"
#include "level/level_backdrop.h"
#include "level/level_config.h"
#include "level/level_manager.h"
#include "level/ui/bars.h"
#include "level/ui/effect_red_screen.h"
#include "level/ui/game_play_scene.h"
#include "level/ui/key_displays.h"
#include "level/ui/level_path.h"
#include "level/ui/network_check.h"
#include "level/ui/notice_banner.h"
#include "level/ui/on_off_ui.h"
#include "level/ui/panel_boost_items.h"
#include "level/ui/panel_pause.h"
#include "level/ui/panel_revive.h"
#include "level/ui/trial_badge.h"
#include "level/ui/tutorial_ui.h"

namespace stone {

// A new level component needs both its header above and an entry here. One header can serve
// several entries: player.h also declares PlayerChild, and player_bullet.h also declares
// PlayerBulletExplosion.
void RegisterLevelComponents(Registry& registry) {
    registry.Add<LevelConfig, LevelManager, CameraMovement, CoinEffect>();
    registry.Add<Player, PlayerChild, CharacterController2D, InputController>();
    registry.Add<PlayerTarget, PlayerBullet, PlayerBulletExplosion>();
    registry.Add<LevelBackdrop>();
    registry.Add<GamePlayScene, HealthBar, PlayerBar, ProgressCounter, KeyBadge, TreasureKeyStrip, TrialBadge>();
    registry.Add<LevelPath, NoticeBanner, NetworkCheck, EffectRedScreen, OnOffUI>();
    registry.Add<PanelPause, PanelRevive, PanelBoostItems, TutorialUI>();
}

}  // namespace stone
