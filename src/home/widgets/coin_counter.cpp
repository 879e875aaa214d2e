/*
 * Writes coin amounts into a label, at once or through a tween. Both ways go through Write, which
 * keeps the value in m_currentCoins, so a count that is cut short hands its last value on to the
 * next.
 */
#include "home/widgets/coin_counter.h"

#include "core/game_utils.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"

namespace stone {

void CoinCounter::Describe(Schema<CoinCounter>& schema) {
    schema.Field("m_text", &CoinCounter::m_text).Required();
    schema.Field("m_followsWallet", &CoinCounter::m_followsWallet);
}

void CoinCounter::OnCreate() {
    if (!m_followsWallet) return;
    Listen(MainController::updateCoinEvent, [this](int coins) { CountTo(coins); });
    Listen(MainController::updateCoinFakeEvent, [this](int coins) { CountTo(coins); });
}

void CoinCounter::OnEnable() {
    if (m_followsWallet) Show(MainModel::totalCoin);
}

void CoinCounter::Show(int coins) {
    m_coinTween.Kill();
    Write(coins);
}

void CoinCounter::CountTo(int coins, float delay) {
    // Stops a running count and writes its value again, which also replaces anything ShowText put
    // there. This comes before the equality test, so even an unchanged amount restores the label.
    Show(m_currentCoins);
    if (coins == m_currentCoins) return;
    m_coinTween = tween::Count(*this, m_currentCoins, coins, 1, [this](int value) { Write(value); }).Delay(delay);
}

void CoinCounter::ShowText(int coins) const {
    m_text->text = GameUtils::CoinToString(coins);
}

void CoinCounter::Write(int coins) {
    m_currentCoins = coins;
    ShowText(coins);
}

}  // namespace stone
