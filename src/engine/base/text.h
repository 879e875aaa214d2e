#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stone {

// None of these depends on the locale.

/// At every separator: empty pieces stay, so there is always at least one.
std::vector<std::string> SplitText(std::string_view text, char separator);
/// Without the blanks at both ends.
std::string_view TrimText(std::string_view text);
/// ASCII letters only.
std::string UpperCase(std::string text);
std::string LowerCase(std::string text);

/// Nothing unless the text, blanks aside, is one finite decimal number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = TrimText(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace stone
