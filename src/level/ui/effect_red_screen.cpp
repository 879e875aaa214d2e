/*
 * Listens for health changes and switches a red overlay and its animation on or off together, with
 * a stronger sprite when little health is left.
 */
#include "level/ui/effect_red_screen.h"

#include "engine/animation/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "level/game_controller.h"

namespace stone {
namespace {

constexpr float kLowHealth = 0.4f;
constexpr float kCriticalHealth = 0.1f;

}  // namespace

void EffectRedScreen::Describe(Schema<EffectRedScreen>& schema) {
    schema.Field("_img", &EffectRedScreen::_img).Required();
    schema.Field("_anim", &EffectRedScreen::_anim).Required();
    schema.Field("_spriteBloodLight", &EffectRedScreen::_spriteBloodLight).Required();
    schema.Field("_spriteBloodStrong", &EffectRedScreen::_spriteBloodStrong).Required();
}

void EffectRedScreen::OnCreate() {
    Listen(GameController::updateHealthEvent, &EffectRedScreen::OnUpdateHealth);
}

void EffectRedScreen::OnUpdateHealth(float remain, bool /*isPlus*/) {
    // A fraction of 0.3 shows the light sprite and 0.05 the strong one. At exactly 0.4 the overlay
    // is off, as both comparisons are strict. Healing needs no case of its own, since the fraction
    // alone decides.
    _img->sprite = remain < kCriticalHealth ? _spriteBloodStrong : _spriteBloodLight;
    _img->SetEnabled(remain < kLowHealth);
    _anim->SetEnabled(remain < kLowHealth);
}

}  // namespace stone
