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
    Listen(MainController::updateCoinEvent, &CoinCounter::CountTo);
    Listen(MainController::updateCoinFakeEvent, &CoinCounter::CountTo);
}

void CoinCounter::OnEnable() {
    if (m_followsWallet) Show(MainModel::totalCoin);
}

void CoinCounter::Show(int coins) {
    m_coinTween.Kill();
    Write(coins);
}

void CoinCounter::CountTo(int coins) {
    Show(m_currentCoins);
    if (coins == m_currentCoins) return;
    m_coinTween = tween::Count(*this, m_currentCoins, coins, 1, [this](int value) { Write(value); });
}

void CoinCounter::Write(int coins) {
    m_currentCoins = coins;
    m_text->text = GameUtils::CoinToString(coins);
}

}  // namespace stone
