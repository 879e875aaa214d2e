#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace stone {

class Label;

/// Writes a number of coins into a label, and counts to each new one.
class CoinCounter : public Component {
public:
    static void Describe(Schema<CoinCounter>& schema);

    /// At once, in place of a count that is under way.
    void Show(int coins);
    /// Over a second, from the last value that was shown or counted, once `delay` seconds have passed.
    void CountTo(int coins, float delay = 0);
    /// At once, over any count; the next count still starts from the last value shown or counted.
    void ShowText(int coins) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Write(int coins);

    Ref<Label> m_text;
    /// Shows the player's coins whenever it appears, and follows every change, coins that fly in too.
    bool m_followsWallet = true;
    int m_currentCoins = 0;
    Tween m_coinTween;
};

}  // namespace stone
