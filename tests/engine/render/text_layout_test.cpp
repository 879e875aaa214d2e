/*
 * Checks how text is broken into lines, placed in a box, shrunk and drawn in part. A helper lays
 * out one text and returns the layout by value, so each check starts from a fresh one and reads
 * its size, its line count or the corners it draws.
 */
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "support/engine_test.h"

namespace stone {
namespace {

class TextLayoutTest : public EngineTest {
protected:
    static TextLayout Set(std::string_view text, const TextStyle& style = {}, const Rect& box = {}) {
        TextLayout layout;
        layout.Set(text, style, box);
        return layout;
    }
};

TEST_F(TextLayoutTest, BreaksLinesAtSpacesAndNewlines) {
    // The width is measured from the font, so two words fit and a third does not. A long word is
    // not split, and a final newline opens one more line.
    const float room = Set("go go").Size().x + 1;
    const std::pair<const char*, int> cases[] = {
        {"", 1}, {"go go", 1}, {"go go go", 2}, {"go\ngo\n", 3}, {"gogogogogo", 1}, {"go gogogogogo go", 3},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Set(text, {.wrap = true}, {{}, {room, 0}}).LineCount(), lines) << text;
    }
}

TEST_F(TextLayoutTest, AlignsAndShrinksToItsBox) {
    const Rect box{{10, 20}, {210, 120}};
    EXPECT_TRUE(IsNear(Set("Play", {}, box).Extent().Center(), box.Center()));
    EXPECT_TRUE(IsNear(Set("Play", {.align = TextAlign::Right, .anchor = TextAnchor::Top}, box).Extent().max, box.max));
    EXPECT_GT(Set("A long caption", {}, box).Size().x, 220);
    // The box is 200 wide, so the shrunk text must end between 188 and 200.
    EXPECT_NEAR(Set("A long caption", {.shrink = true}, box).Size().x, 194, 6);
}

TEST_F(TextLayoutTest, ShowsOnlyTheVisibleCharactersCountedAsUtf8) {
    DrawList list;
    list.Begin({{-500, -500}, {500, 500}}, 1000, kBlack);
    // Four characters are "×2 c", and the space draws nothing, which leaves three quads. Counting
    // bytes would lose the c, as × takes two.
    Set("×2 coins").Draw(list, {}, {.fill = {}, .outlined = false, .visibleCharacters = 4});
    EXPECT_EQ(list.Frame().corners.size(), 3U * 4);

    // A sequence cut short before the z and a lone continuation byte each become one replacement
    // character.
    EXPECT_EQ(DecodeUtf8("a×…\xe2\x80z\x80"), U"a×…\ufffdz\ufffd");
}

}  // namespace
}  // namespace stone
