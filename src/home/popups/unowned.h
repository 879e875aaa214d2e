#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/random.h"

namespace stone {

/// One of the `offers` that the player lacks, or the first when they have them all. There must be an offer.
inline int DrawUnowned(std::vector<int> offers, const std::vector<int>& owned) {
    const int first = offers.at(0);
    std::erase_if(offers, [&owned](int offer) { return std::ranges::count(owned, offer) > 0; });
    return offers.empty() ? first : Random::Pick(offers);
}

}  // namespace stone
