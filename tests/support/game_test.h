#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "playtest/session.h"

namespace stone {

class Image;
class Label;

/// The whole game, from its launch, played by keys and taps in a data folder of its own. A step that fails, or an error
/// in the engine log, throws and so fails the test.
class GameTest : public testing::Test {
protected:
    void TearDown() override { m_session.Quit(); }

    /// Runs the steps of "docs/playtest.md", and gives what they print.
    std::string Play(const std::string& script);
    /// What the save file holds, as a kill would leave it: only what has been flushed. "absent" for a missing key.
    std::string Saved(std::string_view key) const;
    /// 0 for a missing key.
    int StoredInt(std::string_view key) const;
    /// A stored list, as "1,3" holds {1, 3}.
    std::vector<int> StoredList(std::string_view key) const;
    bool StoredListHolds(std::string_view key, int value) const {
        return std::ranges::count(StoredList(key), value) > 0;
    }

    /// Gives the game each of the screens that layouts are held to, 16:9 first, and runs `check` once the layout has
    /// followed, with the size in what its expectations report.
    void ForEachScreen(const std::function<void()>& check);
    /// What the UI element at `path` covers, in the scene's units.
    Rect Box(std::string_view path) const;
    /// How large a label's letters are drawn, in units of the canvas under it.
    static float DrawnSize(const Label& label);
    /// The colour of an image's face, as the middle of its picture is drawn: its colour and grey look included, and its
    /// opacity as alpha.
    static Color FaceOf(const Image& image);
    /// Of two colours, as the lighter one's luminance over the darker one's, with 0.05 of flare on each: from 1 for
    /// two alike to 21 for white on black.
    static float Contrast(Color a, Color b);

    /// With STONE_SHOTS set to a folder, and STONE_SIZE to WxH if need be, `shot` steps take their pictures.
    playtest::Session m_session{OptionsFromEnvironment()};

private:
    static playtest::SessionOptions OptionsFromEnvironment();
};

}  // namespace stone
