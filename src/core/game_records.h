#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace stone {

template <class T>
class Schema;

/// What a finished or failed level hands over to the home screen and the result popups.
struct LevelResult {
    bool isComplete = false;
    int mapLevel = 0;
    int realMapLevel = 0;  ///< The place in the level list, after wrapping.
    int oldCoin = 0;       ///< The player's coins before the reward.
    int coin = 0;          ///< Level coins
    int heart = 0;
    int bonusHeart = 0;  ///< Hearts of the pet's skill that are still to spend.
    Vec2 petPosition;
};

/// The boosters that are active in a challenge run. Strengths are per cent.
struct BoosterChallenege {
    bool isDamageUp = false;
    float damageUp = 0;
    bool isHealOnKill = false;
    float percentHealOnKill = 0;
    bool isHeal = false;
    float percentHeal = 0;
};

/// An offer made before a boss fight.
struct BoostItem {
    int price = 0;
    int ratio = 0;
    bool active = false;
};

struct BoostDamageItem : BoostItem {};
struct BoostHealthItem : BoostItem {};

struct ColorMix {
    static void Describe(Schema<ColorMix>& schema);

    Color startColor;
    Color endColor;
};

}  // namespace stone
