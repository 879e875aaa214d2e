/*
 * Two routines, a blink and a fade, drive the figure's fill through one method that scales its
 * strength by the colour's opacity.
 */
#include "core/effects/hurt_flash_effect.h"

#include "engine/animation/figure.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"

namespace stone {

void HurtFlashEffect::Describe(Schema<HurtFlashEffect>& schema) {
    schema.Field("flashCount", &HurtFlashEffect::flashCount);
    schema.Field("flashColor", &HurtFlashEffect::flashColor);
    schema.Field("interval", &HurtFlashEffect::interval);
}

void HurtFlashEffect::OnAuthor() {
    if (!Get<Figure>()) Refuse("HurtFlashEffect needs a Figure on its object");
}

Routine HurtFlashEffect::FlashRoutine() {
    // A negative count is replaced by 3 for good, while zero is kept and gives no blink.
    if (flashCount < 0) flashCount = DefaultFlashCount;
    for (int i = 0; i < flashCount; ++i) {
        Fill(1);
        co_await Seconds(interval);
        Fill(0);
        co_await Seconds(interval);
    }
}

Routine HurtFlashEffect::IFade(float time) {
    // A time of zero or less never enters the loop, so the division below has a positive divisor.
    for (float left = time; left > 0; left -= Time::Delta()) {
        Fill(left / time);
        co_await NextFrame();
    }
}

void HurtFlashEffect::Fill(float phase) const {
    auto& figure = Owner().Require<Figure>();
    figure.fillColor = flashColor;
    figure.fill = phase * flashColor.a;
}

}  // namespace stone
