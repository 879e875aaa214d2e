#pragma once

#include <string>
#include <string_view>

#include "engine/animation/tween.h"

namespace stone {

class Figure;
class Image;

/// Shortcuts that many screens and level objects share.
class GameExtension {
public:
    GameExtension() = delete;

    /// The name of the skin that puts a weapon in a figure's hand.
    static std::string GunSkin(int weapon) { return "gun_" + std::to_string(weapon); }

    // Both replace all that the figure wears, in a level or in the interface.
    static void SetSkin(Figure& spine, std::string_view skinName);
    static void SetMixSkin(Figure& spine, std::string_view skinName, std::string_view weapon);

    static Tween DOFillAmount(Image& target, float endValue, float duration);
    /// Shows `startValue` at once, through the delay too, and runs while the game is paused.
    static void ScaleObject(ObjectArg transform, float startValue, float endValue, float duration, float delay = 0,
                            Callback<> onCompleted = {});
};

}  // namespace stone
