#pragma once

#include <string>
#include <vector>

namespace stone {

// The fields are the keys of "assets/config/store.json". `coin_ads` is what the item's video button pays.

struct PremiumSkinConfig {
    int id = 0;
    int skin = 0;
    int coin_ads = 0;
};

struct CoinSkinConfig {
    int id = 0;
    int price = 0;
    int skin = 0;
    int coin_ads = 0;
};

struct RescueSkinConfig {
    int id = 0;
    int skin = 0;
    int level = 0;  ///< Offered once the map level is above this.
    int coin_ads = 0;
};

struct CoinWeaponConfig {
    int id = 0;
    int price = 0;
    int skin = 0;  ///< The weapon's id.
    int coin_ads = 0;
    int damage = 0;
    std::string speed;
    std::string name;
    int level = 0;
};

struct StoreConfig {
    /// Null when the store does not list that weapon.
    const CoinWeaponConfig* GetWeapon(int weapon) const;

    std::vector<PremiumSkinConfig> premium_skins;  ///< These count as owned.
    std::vector<CoinSkinConfig> coin_skins;
    std::vector<RescueSkinConfig> rescue_skins;
    std::vector<CoinWeaponConfig> coin_weapons;
    std::vector<int> premium_weapons_id;  ///< The weapons that the treasure can give.
};

/// The remote table of weapons (`skin`) that are offered after a `level`.
struct UnlockSkinRemoteConfig {
    std::vector<RescueSkinConfig> weapons;
};

}  // namespace stone
