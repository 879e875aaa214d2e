#include "core/animation/animation_handler.h"
#include "core/effects/animation_text.h"
#include "core/effects/background_parallax.h"
#include "core/effects/effect_dead.h"
#include "core/effects/effect_explosion.h"
#include "core/effects/hurt_flash_effect.h"
#include "core/effects/particle_color_effect.h"
#include "core/effects/safe_area_helper.h"
#include "core/game_components.h"
#include "core/trigger_2d_helper.h"
#include "engine/scene/schema.h"

namespace stone {

void RegisterCoreComponents(Registry& registry) {
    registry.Add<AnimationHandler, StateMachineHandler, Trigger2DHelper, SafeAreaHelper, AnimationText>();
    registry.Add<HurtFlashEffect, ParticleColorEffect, EffectColorParticle, EffectDead, EffectJump, EffectExplosion>();
    registry.Add<BackgroundParallax>();
}

}  // namespace stone
