/*
 * Parses the small pieces of notation that the animation readers share: word lists, numbers,
 * colours, timeline keys and lengths. A malformed word throws NotationError, while ReadLength
 * reports through its own Data.
 */
#include "engine/animation/notation.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/base/text.h"

namespace stone {

// The pieces are views into `text`, which must outlive them. Repeated separators yield nothing:
// "a,,b" gives `a` and `b`.
std::vector<std::string_view> SplitWords(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const size_t end = std::min(text.find(separator), text.size());
        if (end > 0) words.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

float RequireNumber(std::string_view word) {
    if (const auto number = ParseNumber<float>(word)) return *number;
    throw NotationError(fmt::format("'{}' is not a number", word));
}

float RequireColorPart(std::string_view word, int part) {
    if (word.starts_with('#')) word.remove_prefix(1);
    unsigned rgb = 0;
    if (word.size() != 6 || std::from_chars(word.begin(), word.end(), rgb, 16).ptr != word.end()) {
        throw NotationError(fmt::format("'{}' is not a colour like ff8040", word));
    }
    // Part 0 is the top byte: for ff8040, part 1 shifts by 8 and leaves 0x80, so the result is
    // 128/255.
    return static_cast<float>((rgb >> (16 - 8 * part)) & 0xff) / 255;
}

TimelineKey SplitTimelineKey(std::string_view key) {
    const size_t dot = key.rfind('.');
    if (dot == key.npos) return {{}, key};
    return {SplitWords(key.substr(0, dot), ','), key.substr(dot + 1)};
}

float ReadLength(const Data& animation, float fallback) {
    const Data* length = animation.Find("length");
    if (length && length->Float() <= 0) length->Fail("a length must be above zero");
    return length ? length->Float() : fallback;
}

}  // namespace stone
