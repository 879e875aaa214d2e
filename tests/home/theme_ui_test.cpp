/*
 * Checks the room editor by tapping slots and cells and then reading the pictures in the room, the
 * stored choices and the marks in the editor. A tap on a cell is just a preview; button-select
 * stores it, and buying or watching a video unlocks it without storing the choice. GoHome rebuilds
 * the room from storage, while Exit leaves the editor within the same run.
 */
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "support/home_test.h"

namespace stone {

namespace {

class RoomEditor : public HomeTest {
protected:
    void Open() { Play("tap button-theme\nwait 0.6"); }
    void Exit() { Play("tap button-exit\nuntil shown main-panel"); }

    /// Empty for a bare place.
    std::string Picture(const std::string& place) const {
        const Image& image = m_session.Find("room/places/" + place)->Require<Image>();
        // A bare place keeps its Image with an alpha of 0, so the sprite is read only when
        // something is visible.
        return image.color.a > 0 ? image.sprite->name : "";
    }
};

TEST_F(RoomEditor, WhatIsBoughtOrWatchedForAndSelectedIsStillThereAfterARestart) {
    Play("set user-coin 300");
    GoHome();
    Open();
    Play("tap items/curtains\ntap cells/velvet\ntap control/button-buy");
    EXPECT_EQ(StoredInt("user-coin"), 300) << "it costs more";
    // Gingham costs exactly the 300 that the refused velvet left untouched.
    Play("tap cells/gingham\ntap control/button-buy");
    EXPECT_EQ(StoredInt("user-coin"), 0);
    EXPECT_EQ(Saved("theme-unlock-curtains"), ",gingham");
    // Buying stores no choice, so the key is still absent until select is tapped.
    EXPECT_EQ(Saved("theme-curtains"), "absent");
    Play("tap control/button-select");
    EXPECT_FALSE(m_session.IsShown("editor/unsaved"));

    Play("tap items/bed\ntap cells/Giuong5\nwait 0.3\nshot editor.png");
    // Both must be hidden: this bed is to be had for a video, not for coins, and a bed cannot be
    // taken away altogether.
    EXPECT_FALSE(m_session.IsShown("control/button-buy") || m_session.IsShown("cells/nothing"));
    Play("tap control/button-get\nvideo\ntap control/button-select");
    EXPECT_EQ(Saved("theme-unlock-bed"), "Giuong1,Giuong5");

    GoHome();
    // One choice of curtains dresses two places, so the right one is checked here and the left one
    // after removal.
    EXPECT_EQ(Picture("curtains-right"), "decorations/gingham");
    EXPECT_EQ(Picture("bed"), "beds/Giuong5");
    Open();
    Play("tap items/curtains\ntap cells/nothing\ntap control/button-select");
    Exit();
    EXPECT_EQ(Saved("theme-curtains"), "");
    EXPECT_EQ(Picture("curtains-left"), "");
}

TEST_F(RoomEditor, PreviewsAreDroppedOnLeaving) {
    GoHome();
    Open();
    Play("tap items/bed\ntap cells/Giuong3\nwait 0.3");
    EXPECT_EQ(Picture("bed"), "beds/Giuong3");
    EXPECT_TRUE(m_session.IsShown("items/bed/notice"));
    // Neither preview was selected. The two buttons then tuck the panels away, which is why the
    // bed slot can no longer be tapped.
    Play("tap items/wall\ntap cells/Tuong2\ntap button-slots\ntap button-choices\nwait 0.6\nshot tucked-away.png");
    EXPECT_FALSE(m_session.CanTap("items/bed"));
    Exit();
    EXPECT_EQ(Picture("bed"), "beds/Giuong1");
    EXPECT_EQ(Picture("wall"), "walls/Tuong1");

    // Opening again must start afresh: the check mark is on the stored wall, no notice is left and
    // the panels are back out.
    Open();
    EXPECT_TRUE(m_session.IsShown("cells/Tuong1/check"));
    EXPECT_FALSE(m_session.IsShown("items/bed/notice") || m_session.IsShown("editor/unsaved"));
    EXPECT_TRUE(m_session.CanTap("items/bed"));
}

TEST_F(RoomEditor, AStoredChoiceThatTheGameNoLongerHasLeavesItsPlaceBare) {
    // A name with no matching decoration must leave the place empty and the slot still usable.
    Play("set theme-deco \"withdrawn\"");
    GoHome();
    EXPECT_EQ(Picture("deco"), "");
    Open();
    // No slot is tapped first, so the cells for deco have to be on show as the editor opens.
    Play("tap cells/moss-rug\nwait 0.3");
    EXPECT_EQ(Picture("deco"), "decorations/moss-rug");
}

}  // namespace

}  // namespace stone
