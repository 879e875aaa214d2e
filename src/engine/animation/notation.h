#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/assets/data.h"

// The words that figures, clips and state machines are written in.
namespace stone {

/// A fault in one line of notation, which does not know its place yet.
struct NotationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs `read`, and turns a NotationError into an AssetError at the place of `line`.
template <class Read>
void ReadLine(const Data& line, Read read) {
    try {
        read();
    } catch (const NotationError& error) {
        line.Fail(error.what());
    }
}

/// The non-empty pieces of `text` between separators.
std::vector<std::string_view> SplitWords(std::string_view text, char separator = ' ');
/// Throws NotationError unless the whole word is a finite number.
float RequireNumber(std::string_view word);
/// One part (0 red, 1 green, 2 blue) of a colour written as "ff8040", from 0 to 1.
float RequireColorPart(std::string_view word, int part);

/// "leg,arm.turn" taken apart; a bare channel has no subjects.
struct TimelineKey {
    std::vector<std::string_view> subjects;
    std::string_view channel;
};
TimelineKey SplitTimelineKey(std::string_view key);

/// The `length` of an animation or a clip, in seconds.
float ReadLength(const Data& animation, float fallback);

}  // namespace stone
