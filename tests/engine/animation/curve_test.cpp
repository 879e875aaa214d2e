/*
 * Checks the text notation of curves against values worked out by hand, and the smoothness of the
 * default shape. Curve::At takes a fraction of the length, so the table's seconds are divided by
 * its length of 2.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>

namespace stone {
namespace {

// Keys without a time are spread evenly between their neighbours: in 0 10@.4 30 0 the 30 lands at
// 1.2 s. The default shape eases, so 0 10 at a quarter gives 10 * (3 / 16 - 2 / 64) = 1.5625. A
// wave without around swings about the neutral 1, hence 1 + 3 = 4.
TEST(Curve, ReadsTheNotation) {
    const struct {
        const char* text;
        float seconds;
        float expected;
    } cases[] = {
        {"12", 1.7f, 12},
        {"0 20 -4 0 8", 1, -4},
        {"0 10", 0.5f, 1.5625f},
        {"linear 0 10@.4 30 0", 1.2f, 30},
        {"linear 0 10@.4 30 0", 0.8f, 20},
        {"3@1 9@1.5", 0.2f, 3},
        {"3@1 9@1.5", 1.9f, 9},
        {"linear 0 in 8 0", 0.5f, 2},
        {"linear 0 in 8 0", 1.5f, 4},
        {"step 1 2 3 4", 1.4f, 3},
        {"step 1 2 3 4", 1.6f, 4},
        {"wave 3", 0.5f, 4},
        {"wave 3 x2 phase .25 around 10", 0.5f, 7},
        {"hop 3 x2 around 0", 1.5f, 3},
    };
    for (const auto& [text, seconds, expected] : cases) {
        const Curve curve = Curve::Parse(text, {.length = 2, .neutral = 1});
        EXPECT_NEAR(curve.At(seconds / 2), expected, 1e-4) << text << " at " << seconds;
    }
}

TEST(Curve, FlowsThroughRisingKeysWithoutOvershooting) {
    const Curve curve = Curve::Parse("0 9@.1 10@.8 10", {});
    // Passing the key at 0.1 the curve must keep its pace. If it eased to a halt there, it would
    // rise by only about 0.0027 between these two points.
    EXPECT_GT(curve.At(0.101f) - curve.At(0.099f), 0.004f);
    for (int i = 1; i <= 100; ++i) {
        EXPECT_GE(curve.At(i / 100.0f), curve.At((i - 1) / 100.0f));
        EXPECT_LE(curve.At(i / 100.0f), 10);
    }
}

}  // namespace
}  // namespace stone
