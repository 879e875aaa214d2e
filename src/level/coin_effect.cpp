/*
 * Sets up the text, throws the coin pieces and sends the text off through FloatAway. That call
 * destroys the object at its end, which also ends a timed burst.
 */
#include "level/coin_effect.h"

#include "core/game_constant.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/floating_text.h"
#include "objects/pickups/object_coin.h"

namespace stone {

void CoinEffect::Describe(Schema<CoinEffect>& schema) {
    schema.Field("m_pieceCoin", &CoinEffect::m_pieceCoin);
    schema.Field("timeDelay", &CoinEffect::timeDelay);
    schema.Field("m_coinTemplate", &CoinEffect::m_coinTemplate).Required();
    schema.Field("dir", &CoinEffect::dir).Required();
}

void CoinEffect::Init(int coin, Object* parent) {
    UpdateUI(coin, parent);
    Start(ICollectCoins(coin));
    Move({0, 1});
}

void CoinEffect::InitRandom(int coin, Object* parent, bool isExplo) {
    UpdateUI(coin, parent);
    const Vec2 rise{Random::Range(-0.5f, 0.5f), Random::Range(1.0f, 1.5f)};
    if (isExplo) {
        CollectCoinsExplo(coin);
    } else {
        Start(ICollectCoins(coin));
    }
    Move(rise);
}

// Runs first in both entry points: it gives the effect its new parent, on which Throw relies, and
// activates it before a routine starts.
void CoinEffect::UpdateUI(int coin, Object* parent) {
    Owner().SetParent(parent);
    Owner().SetLocalScale(1);
    Owner().SetLocalRotation(0);
    Owner().Require<TextRenderer>().text = "+" + std::to_string(coin * GameConstant::COIN_RATIO);
    SetActive(true);
}

void CoinEffect::Move(Vec2 rise) {
    FloatAway(Owner().Require<TextRenderer>(), rise);
}

// At the default 0.2 seconds between pieces, about five are thrown before the object is gone, even
// if PieceCount gives more.
Routine CoinEffect::ICollectCoins(int coin) {
    for (int left = PieceCount(coin); left > 0; --left) {
        const float strength = Random::Range(18.0f, 27.0f);
        Throw(Random::Pick(dir) * strength);
        co_await Seconds(timeDelay);
    }
}

void CoinEffect::CollectCoinsExplo(int coin) {
    for (int left = PieceCount(coin); left > 0; --left) {
        const float strength = Random::Range(25.0f, 32.0f);
        Throw(Vec2{Random::Range(-0.3f, 0.3f), Random::Range(0.5f, 1.0f)} * strength);
    }
}

int CoinEffect::PieceCount(int coin) const {
    // The division rounds down: 12 shown coins at 5 to a piece make 2 pieces, while the text still
    // says 12. A piece value of 0 throws nothing instead of dividing by zero.
    return m_pieceCoin == 0 ? 0 : coin * GameConstant::COIN_RATIO / m_pieceCoin;
}

void CoinEffect::Throw(Vec2 impulse) {
    const Object* parent = Owner().Parent();
    // An effect without a parent passes null here instead of asking a missing parent for its own.
    ObjectCoin& piece = Clone(m_coinTemplate, parent ? parent->Parent() : nullptr, Position());
    piece.SetActive(true);
    piece.Owner().Require<RigidBody>().AddImpulse(impulse);
    piece.EnemyCoinDrop();
}

}  // namespace stone
