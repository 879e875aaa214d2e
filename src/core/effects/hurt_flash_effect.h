#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace stone {

/// Fills the figure of its object with a colour: in blinks for a hit, fading for a death.
class HurtFlashEffect : public Component {
public:
    static constexpr int DefaultFlashCount = 3;

    static void Describe(Schema<HurtFlashEffect>& schema);

    void Flash() { Start(FlashRoutine()); }
    /// From wholly filled back to the figure's own colours.
    void Fade(float time) { Start(IFade(time)); }

    int flashCount = DefaultFlashCount;
    Color flashColor = kWhite;   ///< Its opacity is how far it covers the figure.
    float interval = 1.0f / 60;  ///< Seconds lit, and seconds unlit

private:
    void OnAuthor() override;
    /// A flash that is cut short must not leave the figure filled.
    void OnDisable() override { Fill(0); }

    Routine FlashRoutine();
    Routine IFade(float time);
    void Fill(float phase) const;
};

}  // namespace stone
