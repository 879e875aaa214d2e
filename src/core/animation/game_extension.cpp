/*
 * Thin wrappers that forward to a figure's skin calls and to the tween library.
 */
#include "core/animation/game_extension.h"

#include "engine/animation/figure.h"
#include "engine/ui/image.h"

namespace stone {

void GameExtension::SetSkin(Figure& spine, std::string_view skinName) {
    spine.SetSkin(skinName);
}

void GameExtension::SetMixSkin(Figure& spine, std::string_view skinName, std::string_view weapon) {
    spine.SetSkin(skinName, weapon);
}

Tween GameExtension::DOFillAmount(Image& target, float endValue, float duration) {
    // The fill is a fraction, so an endValue of 1.4 tweens to 1.
    return tween::Fill(target, Clamp01(endValue), duration);
}

void GameExtension::ScaleObject(ObjectArg transform, float startValue, float endValue, float duration, float delay,
                                Callback<> onCompleted) {
    // The tween is given just an end value, so the start scale must be in place before it is
    // created.
    transform->SetLocalScale(startValue);
    tween::Scale(transform, endValue, duration).Delay(delay).RealTime().OnComplete(std::move(onCompleted));
}

}  // namespace stone
