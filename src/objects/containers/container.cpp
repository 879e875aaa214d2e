/*
 * Runs what containers share: the opening sound and animation, the explosion, and the paying out
 * of coins. Open marks the container open and hands control to the caller's callback only when the
 * animation ends. ICoins is a timed loop that clones one coinEffect per burst and then destroys
 * the container.
 */
#include "objects/containers/container.h"

#include <algorithm>

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/coin_effect.h"

namespace stone {
namespace {

constexpr float kHearingDistance = 10;

}  // namespace

void Container::Describe(Schema<Container>& schema) {
    schema.Extends<ObjectBase>();
    schema.Field("m_audioOpen", &Container::m_audioOpen);
    schema.Field("m_effectExplo", &Container::m_effectExplo);
}

void Container::Open(std::function<void()> then) {
    SoundManager::PlaySound3D(m_audioOpen, kHearingDistance, false, Position());
    spine->Play("open").OnComplete(this, [this, then = std::move(then)] {
        m_opened = true;
        then();
    });
}

Object& Container::Burst() {
    const char* bang = Random::Range(0, 2) == 0 ? "explode_1" : "explode_2";
    SoundManager::PlaySound3D(bang, kHearingDistance, false, Position());
    // Cloned under the parent, so that the explosion outlives a container that is destroyed right
    // after it.
    Object& effect = Clone(m_effectExplo, Owner().Parent(), CenterPosition());
    effect.SetActive(true);
    return effect;
}

void CoinContainer::Describe(Schema<CoinContainer>& schema) {
    schema.Extends<Container>();
    schema.Field("m_quantity", &CoinContainer::m_quantity);
    // ICoins counts down by this amount, so zero or less would keep its loop from ending.
    schema.Field("m_pieceCoin", &CoinContainer::m_pieceCoin).Positive();
    schema.Field("timeDelay", &CoinContainer::timeDelay);
}

void CoinContainer::OnAuthor() {
    if (!coinEffect) Refuse("a container of coins needs a coinEffect");
}

Routine CoinContainer::ICoins(std::string_view sound, bool isExplo) {
    // Counts in shown coins, while InitRandom gets level coins. If COIN_RATIO were 10, a quantity
    // of 25 with 100 to a burst would give 250 shown coins, thrown as 100, 100 and 50, worth 10,
    // 10 and 5.
    for (int left = m_quantity * GameConstant::COIN_RATIO; left > 0; left -= m_pieceCoin) {
        SoundManager::PlaySound(sound);
        const int levelCoins = std::min(left, m_pieceCoin) / GameConstant::COIN_RATIO;
        CoinEffect& burst = Clone(coinEffect, Owner().Parent(), CenterPosition());
        burst.InitRandom(levelCoins, Owner().Parent(), isExplo);
        co_await Seconds(timeDelay);
    }
    if (isExplo) Burst();
    Destroy(this);
}

}  // namespace stone
