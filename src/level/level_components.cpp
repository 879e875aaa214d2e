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

namespace stone {

void RegisterLevelComponents(Registry& registry) {
    registry.Add<LevelConfig, LevelManager, CameraMovement, CoinEffect>();
    registry.Add<Player, PlayerChild, CharacterController2D, InputController>();
    registry.Add<PlayerTarget, PlayerBullet, PlayerBulletExplosion>();
    registry.Add<LevelBackdrop>();
}

}  // namespace stone
