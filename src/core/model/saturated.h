#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Coins, hearts and the like are counted in `int`. Their sums and products stop at its ends instead of wrapping round,
/// whatever a save or a remote value holds.
namespace stone::saturated {

inline int Clamp(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

inline int Sum(int total, std::int64_t change) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(std::int64_t{total}, change, &sum)) return Clamp(change);
    return Clamp(sum);
}

inline int Product(std::int64_t left, std::int64_t right) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(left, right, &product)) {
        product = (left < 0) == (right < 0) ? std::numeric_limits<std::int64_t>::max()
                                            : std::numeric_limits<std::int64_t>::min();
    }
    return Clamp(product);
}

}  // namespace stone::saturated
