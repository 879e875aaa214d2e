/*
 * Formats coin amounts for display and scrambles packed data with a key stream made from an MD5
 * digest.
 */
#include "core/game_utils.h"

#include <md5.h>

#include "engine/base/application.h"
#include "engine/base/text.h"

namespace stone {

std::string GameUtils::CoinToString(std::int64_t coin) {
    const char separator = GetLanguageString(Application::Get().language) == "vi" ? '.' : ',';
    const int firstDigit = coin < 0 ? 1 : 0;
    std::string text = std::to_string(coin);
    // Works from the right, so an insertion never shifts a position still to come. For -1234567
    // the separators go in at 5 and then 2, giving -1,234,567. Stopping at `firstDigit` keeps
    // -123456 from becoming -,123,456.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, separator);
    return text;
}

std::string_view GameUtils::GetLanguageString(std::string_view language) {
    return language == "vi" ? "vi" : "en-US";
}

void GameUtils::Scramble(Bytes& data, std::string_view baseKey) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    // The key is the digest as hexadecimal text in upper case. Case matters, since the characters
    // themselves are combined with the data.
    const std::string key =
        UpperCase(MD5Data(reinterpret_cast<const std::uint8_t*>(baseKey.data()), baseKey.size(), digest));
    // Leaves out the terminating null. The remaining 32 characters repeat, so byte 32 meets the
    // first one again.
    constexpr std::size_t kKeyLength = MD5_DIGEST_STRING_LENGTH - 1;
    for (std::size_t i = 0; i < data.size(); ++i) data[i] ^= static_cast<std::uint8_t>(key[i % kKeyLength]);
}

Job GameUtils::DecryptXOR(Bytes data, std::string baseKey, std::function<void(Bytes)> complete) {
    // The job owns the data, the key and the callback, so nothing of the caller's has to outlive
    // the call. It is mutable because the bytes are changed in place and then moved on to
    // `complete`.
    return Job([data = std::move(data), baseKey = std::move(baseKey), complete = std::move(complete)]() mutable {
        Scramble(data, baseKey);
        if (complete) complete(std::move(data));
    });
}

}  // namespace stone
