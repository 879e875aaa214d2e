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
    /// Over a second, from what is shown now.
    void CountTo(int coins);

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
