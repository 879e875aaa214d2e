/*
 * Splits, trims and recases text one `char` at a time, with plain comparisons.
 */
#include "engine/base/text.h"

namespace stone {

namespace {

std::string ChangeCase(std::string text, char fromA, char toA) {
    for (char& letter : text) {
        if (letter >= fromA && letter <= fromA + ('z' - 'a')) letter = static_cast<char>(letter - fromA + toA);
    }
    return text;
}

}  // namespace

std::vector<std::string> SplitText(std::string_view text, char separator) {
    // Begins with one empty piece, so "a,,b" gives "a", "" and "b", and empty text gives one empty
    // piece.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string_view TrimText(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return "";
    // Both positions are inclusive, hence the 1: " ab " has first 1 and last 2, so length 2. The
    // result points into the caller's text.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string UpperCase(std::string text) {
    return ChangeCase(std::move(text), 'a', 'A');
}

std::string LowerCase(std::string text) {
    return ChangeCase(std::move(text), 'A', 'a');
}

}  // namespace stone
