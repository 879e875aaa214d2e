/*
 * Finds a weapon by its skin field, not by the id of its store entry.
 */
#include "core/config/store_config.h"

#include "core/config/find_first.h"

namespace stone {

const CoinWeaponConfig* StoreConfig::GetWeapon(int weapon) const {
    return FindFirst(coin_weapons, &CoinWeaponConfig::skin, weapon);
}

}  // namespace stone
