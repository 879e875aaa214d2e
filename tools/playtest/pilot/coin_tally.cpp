/*
 * Sums up coins by noting what each coin or coin offer is worth while it exists, and adding that
 * once its reference has turned null.
 */
#include "playtest/pilot/coin_tally.h"

#include <string_view>

#include "core/game_constant.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/world.h"
#include "objects/offers/object_ads.h"
#include "objects/pickups/object_coin.h"

namespace stone::playtest {
namespace {

/// A coin is worth five coins, and an offer of coins what it shows; anything else is worth 0.
int WorthOf(const Object& object) {
    if (object.Get<ObjectCoin>()) return GameConstant::COIN_RATIO;
    const Object* picture = object.Get<ObjectAds>() ? object.Find("picture") : nullptr;
    const Sprite* shown = picture ? picture->Require<SpriteRenderer>().sprite : nullptr;
    if (!shown || shown->name != "pickups/coins") return 0;
    std::string_view amount = object.Child<TextRenderer>("amount").text;
    // "+50" is read as 50, and a text that is no number counts as 0.
    if (amount.starts_with('+')) amount.remove_prefix(1);
    return ParseNumber<int>(amount).value_or(0);
}

}  // namespace

void CoinTally::Watch() {
    // Gone things are settled before new ones are noted: a new object may get the address of a
    // gone one, whose entry would keep it from being watched.
    std::erase_if(m_watched, [this](const auto& entry) {
        const Watched& watched = entry.second;
        if (watched.object) return false;
        m_coins += watched.worth;
        return true;
    });
    const auto watch = [this](Object& object) {
        // The worth is fixed at first sight, since a taken object can no longer be asked.
        if (m_watched.contains(&object)) return;
        if (const int worth = WorthOf(object)) m_watched.emplace(&object, Watched{object, worth});
    };
    for (ObjectCoin* coin : World::Get().FindAll<ObjectCoin>()) watch(coin->Owner());
    for (ObjectAds* offer : World::Get().FindAll<ObjectAds>()) watch(offer->Owner());
}

}  // namespace stone::playtest
