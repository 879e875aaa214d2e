#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stone {

class ObjectCoin;

/// The pay-out of a monster or a container: a text that rises and fades, and coins thrown out of it for the hero to
/// collect. It is used once and lives for a second, so a timed burst throws only the pieces due within that time.
///
/// Amounts are level coins. The effect moves under `parent` to outlive its owner, and its pieces go one level higher.
class CoinEffect : public Component {
public:
    static void Describe(Schema<CoinEffect>& schema);

    /// A timed burst that rises straight up.
    void Init(int coin, Object* parent);
    /// A burst that drifts to a side; an explosive one throws all its pieces at once.
    void InitRandom(int coin, Object* parent, bool isExplo);

    float timeDelay = 0.2f;  ///< Seconds between the pieces of a timed burst
    std::vector<Vec2> dir{{-0.3f, 0.7f}, {0.3f, 0.7f}};

private:
    void UpdateUI(int coin, Object* parent);
    void Move(Vec2 rise);
    Routine ICollectCoins(int coin);
    void CollectCoinsExplo(int coin);
    int PieceCount(int coin) const;
    void Throw(Vec2 impulse);

    int m_pieceCoin = 5;  ///< Shown coins to a piece
    Ref<ObjectCoin> m_coinTemplate;
};

}  // namespace stone
