#pragma once

#include <unordered_set>
#include <vector>

#include "engine/scene/object.h"

namespace stone::playtest {

/// What the coins and the coin offers that the hero takes are worth, in coins: counted by watching them go, and so
/// apart from the level's own count.
class CoinTally {
public:
    /// Once a frame while the level runs: what has gone since the last call was taken.
    void Watch();
    int Coins() const { return m_coins; }

private:
    struct Watched {
        Ref<Object> object;
        const Object* address = nullptr;
        int worth = 0;
    };

    std::vector<Watched> m_watched;
    std::unordered_set<const Object*> m_addresses;  ///< Of those watched
    int m_coins = 0;
};

}  // namespace stone::playtest
