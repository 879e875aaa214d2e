/*
 * Parses a size strictly: text left over after the height, as in "1280x720p", yields nothing.
 */
#include "app/screen_size.h"

#include <charconv>

namespace stone {

std::optional<Vec2> ParseScreenSize(std::string_view text) {
    constexpr Rect kSizes{{320, 240}, {16384, 16384}};
    int width = 0;
    int height = 0;
    const char* cross = std::from_chars(text.begin(), text.end(), width).ptr;
    if (cross == text.end() || *cross != 'x' || std::from_chars(cross + 1, text.end(), height).ptr != text.end())
        return std::nullopt;
    const Vec2 size{width, height};
    // A missing or overflowing number has stayed 0 and is turned away here.
    return kSizes.Contains(size) ? std::optional(size) : std::nullopt;
}

}  // namespace stone
