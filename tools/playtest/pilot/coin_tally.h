#pragma once

#include <unordered_map>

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
        Ref<Object> object;  ///< Null once it is taken
        int worth = 0;
    };

    std::unordered_map<const Object*, Watched> m_watched;
    int m_coins = 0;
};

}  // namespace stone::playtest
