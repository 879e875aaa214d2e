#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/data.h"
#include "engine/base/job.h"

namespace stone {

struct GameUtils {
    /// With thousands separators, as the device's language writes them.
    static std::string CoinToString(std::int64_t coin);
    /// The culture for numbers, given an ISO 639-1 language: "vi" or "en-US".
    static std::string_view GetLanguageString(std::string_view language);

    /// Scrambles a packed resource, or unscrambles it: the operation is its own inverse. This keeps casual eyes out and
    /// is no encryption.
    static void Scramble(Bytes& data, std::string_view baseKey);
    /// `Scramble` on a worker thread, which also runs `complete`.
    [[nodiscard]] static Job DecryptXOR(Bytes data, std::string baseKey, std::function<void(Bytes)> complete);
};

}  // namespace stone
