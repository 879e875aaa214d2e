/*
 * Lists the coins that have entered the trigger and moves them towards `m_target` every frame,
 * even after they have left it; the subclasses choose the tag.
 */
#include "objects/pickups/coin_zone.h"

#include <algorithm>

#include "core/game_constant.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "objects/pickups/object_coin.h"

namespace stone {

void CoinZone::Describe(Schema<CoinZone>& schema) {
    schema.Field("m_target", &CoinZone::m_target).Required();
}

void CoinZone::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(CoinTag())) return;
    // Listed twice, a coin would be pulled twice a frame: 0.2 of the way, then 0.2 of the
    // remaining 0.8, so 0.36.
    if (std::ranges::count(m_coins, &other.Owner(), &Ref<Object>::Get) == 0) m_coins.emplace_back(other.Owner());
}

void CoinZone::OnUpdate() {
    // Has to come before the loop, which dereferences every entry.
    std::erase_if(m_coins, [](const Ref<Object>& coin) { return !coin; });
    for (const Ref<Object>& coin : m_coins) ObjectCoin::Pull(*coin, m_target->Position());
}

std::string_view PlayerMagnet::CoinTag() const {
    return GameConstant::TAG_COIN;
}

std::string_view PlayerCollectCoinZone::CoinTag() const {
    return GameConstant::TAG_COIN_PHYSIC;
}

}  // namespace stone
