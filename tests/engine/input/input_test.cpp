/*
 * Feeds Input events between frames and steps it with BeginFrame. A press and release that arrive
 * together are spread over two frames, so that neither is lost, and an ended touch is gone one
 * frame later.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace stone {
namespace {

TEST(InputTest, APressShorterThanAFrameIsStillSeen) {
    Input input;
    input.SetKey(Key::Space, true);
    input.SetKey(Key::Space, false);
    input.BeginTouch(3, {1, 1});
    input.EndTouch(3, {2, 2});

    input.BeginFrame();
    EXPECT_TRUE(Input::WentDown(Key::Space));
    EXPECT_EQ(Input::Touches().at(0).phase, Touch::Phase::Began);
    input.BeginFrame();
    EXPECT_TRUE(Input::WentUp(Key::Space));
    EXPECT_EQ(Input::Touches().at(0).phase, Touch::Phase::Ended);
    input.BeginFrame();
    EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace stone
