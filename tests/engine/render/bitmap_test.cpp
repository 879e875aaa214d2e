/*
 * Packs a bitmap into runs and reads it back a row at a time, in both channel orders, then checks
 * that shortened data makes Read return false.
 */
#include "engine/render/bitmap.h"

#include <gmock/gmock.h>

namespace stone {
namespace {

TEST(BitmapTest, RunsReadBackRowByRowInEitherOrderAndRefuseWhatIsCutShort) {
    // A flat stretch, which packs as a repeated run, then pixels that all differ.
    Bitmap bitmap(200, 2);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        // Past 255 the cast wraps round to 0, so neighbouring pixels still differ.
        const auto shade = static_cast<std::uint8_t>(i < 150 ? 7 : i);
        bitmap.pixels[i] = {shade, 20, 30, 255};
    }
    const Bytes runs = bitmap.ToRuns();
    for (const bool blueFirst : {false, true}) {
        // A reader moves forward as it reads, so each channel order starts with a new one.
        RunReader reader(runs);
        ASSERT_EQ(reader.Width(), 200);
        std::vector<Bitmap::Pixel> row(200);
        for (int y = 0; y < 2; ++y) {
            ASSERT_TRUE(reader.Read(row, blueFirst));
            for (int x = 0; x < 200; ++x) {
                Bitmap::Pixel expected = bitmap.At(x, y);
                if (blueFirst) std::swap(expected.r, expected.b);
                ASSERT_EQ(row[x], expected) << x << ", " << y;
            }
        }
    }
    RunReader cut({runs.data(), runs.size() - 10});
    // Room for both rows, so a single read runs into the missing ten bytes.
    std::vector<Bitmap::Pixel> rows(400);
    EXPECT_FALSE(cut.Read(rows));
}

}  // namespace
}  // namespace stone
