/*
 * Adds the core components to the registry it is given, in a single call. The types are template
 * arguments of Add, so their headers have to be included here. Some headers bring more than one
 * component: animation_handler.h also declares StateMachineHandler, and config_loader.h also
 * declares MapConfig. A new core component therefore needs a place in one of the lists below, and
 * an include if its header is not there yet.
 */
#include "core/animation/animation_handler.h"
#include "core/config/config_loader.h"
#include "core/effects/animation_text.h"
#include "core/effects/background_parallax.h"
#include "core/effects/effect_dead.h"
#include "core/effects/effect_explosion.h"
#include "core/effects/hurt_flash_effect.h"
#include "core/effects/particle_color_effect.h"
#include "core/effects/safe_area_helper.h"
#include "core/effects/tall_screen_fill.h"
#include "core/game_asset_manager.h"
#include "core/game_components.h"
#include "core/game_scene_manager.h"
#include "core/remote_config.h"
#include "core/scene_transition.h"
#include "core/sound_manager.h"
#include "core/startup/loader.h"
#include "core/startup/loading_scene.h"
#include "core/startup/save_warning.h"
#include "core/trigger_2d_helper.h"
#include "engine/scene/schema.h"

namespace stone {

void RegisterCoreComponents(Registry& registry) {
    registry.Add<AnimationHandler, StateMachineHandler, Trigger2DHelper, SafeAreaHelper, AnimationText>();
    registry.Add<HurtFlashEffect, ParticleColorEffect, EffectColorParticle, EffectDead, EffectJump, EffectExplosion>();
    registry.Add<BackgroundParallax, TallScreenFill>();
    registry.Add<LoadingScene, Loader, SaveWarning, GameSceneManager, SceneTransition>();
    registry.Add<ConfigLoader, MapConfig, RemoteConfig, GameAssetManager, SoundManager, AudioHelper>();
}

}  // namespace stone
