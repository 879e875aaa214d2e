/*
 * Checks on a range of screens that the home scene's pictures and controls stay in view and clear
 * of one another. Each test goes home, brings the scene to the state in question with a script or
 * a return from a level, and then repeats its measurements inside ForEachScreen. Bounds are
 * compared in scene units, so margins given in canvas units are converted by the canvas's scale
 * first. Moving pictures are measured over a whole second of frames, which also moves the session
 * on. Some scripts take screenshots along the way, which no check here reads.
 */
#include "core/remote_config.h"
#include "engine/animation/figure.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "level/level_config.h"
#include "support/home_test.h"

namespace stone {
namespace {

/// The least that the home screen's own buttons keep between themselves and the screen's edge, in canvas units.
constexpr float kMargin = 12;

// Adds two measures to the home fixture: the screen within a margin, and the space that a moving
// picture passes through.
class HomeLayout : public HomeTest {
protected:
    /// The screen less a margin in canvas units, in the scene's units as the bounds are.
    Rect Screen(float margin) const {
        const Object& canvas = *m_session.Find("Main/canvas");
        const Rect area = canvas.Require<RectTransform>().SceneBounds();
        // The canvas's scale is the size of one canvas unit in the scene, so the inset has the
        // same width on screen however large the canvas is there.
        const Vec2 inset = canvas.Scale() * margin;
        return {area.min + inset, area.max - inset};
    }
    /// What an animated picture covers over a second, in which its clip plays once.
    Rect Sweep(std::string_view path) {
        const Image& image = m_session.Find(path)->Require<Image>();
        Rect swept = image.Bounds();
        // Running 60 frames changes the scene, so anything else that moves is a second further on
        // when this returns.
        for (int frame = 0; frame < 60; ++frame) {
            m_session.Frame();
            // Including both opposite corners makes the result the union of all the bounds seen so
            // far.
            swept = swept.Including(image.Bounds().min).Including(image.Bounds().max);
        }
        return swept;
    }
};

TEST_F(HomeLayout, TheRoomFillsATallScreenAsItFillsAWideOneAndKeepsItsFurnitureOnIt) {
    GoHome();
    // Stays 0 until the 1920 x 1080 screen has been measured, so that screen has to come before
    // the ones that are compared with it.
    float wide = 0;
    ForEachScreen([this, &wide] {
        const Rect screen = Screen(0);
        const float feet = m_session.Find("room/hero")->Require<Figure>().Bounds().min.y;
        // The share of the screen's height that lies bare under the hero.
        const float floor = (feet - screen.min.y) / screen.Size().y;
        if (m_session.Machine().screenSize == Vec2{1920, 1080}) wide = floor;
        // Allows 4 hundredths of the screen's height more than on the wide screen: with 0.20
        // there, a tall screen must stay below 0.24.
        EXPECT_LT(floor, wide + 0.04f);
        // The furniture needs no margin, it only has to lie within the screen as a whole.
        for (const char* place : {"places/deco-left", "places/deco-right", "places/bed", "places/paint"}) {
            EXPECT_TRUE(screen.Encloses(Box(place))) << place;
        }
    });
}

TEST_F(HomeLayout, TheHandsThatPointAtButtonsStayOnScreenAndOffTheirWords) {
    GoHome();
    // Has to be set before the return from level 2, whose result screen is the one that shows both
    // hands.
    RemoteConfig::levelShowChallenge = 2;
    ComeBackFrom(2, true, 20);
    Play("until shown button-x2-reward/hand\nwait 1\nshot hands.png");
    // Stops the test here if the second hand is missing, since the checks below would measure a
    // hand that is not there.
    ASSERT_TRUE(m_session.IsShown("button-challenge/hand"));
    ForEachScreen([this] {
        for (const std::string button : {"button-challenge", "button-x2-reward"}) {
            // Takes the whole swing of the hand, as a single frame could miss the moment when it
            // leaves the screen or crosses the words.
            const Rect hand = Sweep(button + "/hand/hand");
            EXPECT_TRUE(Screen(kMargin).Encloses(hand)) << button;
            // The hand has to touch its button, or it would point at nothing, while the next check
            // keeps it off the button's label.
            EXPECT_TRUE(hand.Overlaps(Box(button))) << button;
            EXPECT_FALSE(hand.Overlaps(m_session.Find(button + "/text")->Require<Label>().Bounds())) << button;
        }
    });
}

TEST_F(HomeLayout, TheRoomEditorKeepsItsControlsOffTheEdges) {
    GoHome();
    // The wait lets the editor finish opening before its controls are measured.
    Play("tap button-theme\nwait 1.5");
    ForEachScreen([this] {
        for (const char* control : {"editor/slots", "editor/choices", "editor/button-exit", "button-select"}) {
            EXPECT_TRUE(Screen(kMargin).Encloses(Box(control))) << control;
        }
    });
}

TEST_F(HomeLayout, TheRoomEditorsFoldedDrawersLeaveTheirHandlesInsideTheMargin) {
    GoHome();
    // Tapping the two handles folds the drawers. They need the second that follows to come to
    // rest, or the handles would be measured on their way.
    Play("tap button-theme\nwait 1.5\ntap button-slots\ntap button-choices\nwait 1\nshot editor-folded.png");
    ForEachScreen([this] {
        for (const char* handle : {"editor/slots/button-slots", "editor/choices/button-choices"}) {
            EXPECT_TRUE(Screen(kMargin).Encloses(Box(handle))) << handle;
        }
    });
}

// A lantern that touches a counter or a button looks as if it hung from it, or stood on it.
TEST_F(HomeLayout, TheLanternsHangClearOfTheButtonsAndCounters) {
    GoHome();
    ForEachScreen([this] {
        // Collects what the lanterns must keep clear of: the counters in the top bar, two parts of
        // the main panel and the tappable controls. A part may be listed twice, which only repeats
        // its check.
        std::vector<Object*> hud = m_session.Find("top-bar")->Children();
        hud.push_back(m_session.Find("main-panel/treasure-keys"));
        hud.push_back(m_session.Find("main-panel/level"));
        for (Object* control : Interface::Get().Tappable()) {
            // Leaves out controls that belong to another canvas, because they are not laid out
            // together with the lanterns.
            if (control->GetInParents<Canvas>() == m_session.Find("Main/canvas")->Get<Canvas>()) hud.push_back(control);
        }
        for (const char* lantern : {"lantern-left", "lantern-right"}) {
            const Rect bracket = m_session.Find(lantern)->Require<Image>().Bounds();
            // The lantern swings below its bracket, so the bracket's bounds are added to the swing
            // to get the whole ornament.
            const Rect swept = Sweep(std::string(lantern) + "/lantern").Including(bracket.min).Including(bracket.max);
            const Vec2 margin = m_session.Find("Main/canvas")->Scale() * kMargin;
            for (const Object* part : hud) {
                // Parts that are switched off cannot be touched, and those without a rectangle
                // have no box to compare.
                if (!part->IsActive() || !part->Get<RectTransform>()) continue;
                // Widening the swept area by the margin on all sides turns a gap of less than 12
                // canvas units into an overlap.
                EXPECT_FALSE(Rect(swept.min - margin, swept.max + margin).Overlaps(Box(part->Path())))
                    << lantern << " and " << part->Path();
            }
        }
    });
}

TEST_F(HomeLayout, TheWinsRibbonAndCoinsLeaveTheHerosHeadAndTheFurnitureInSight) {
    GoHome();
    // Not a coin hoard: its bonus shot would come before the rain.
    int level = 7;
    while (LevelConfig::IsBonusLevel(LevelConfig::instance->GetLevelName(level))) ++level;
    ComeBackFrom(level, true, 20);
    Play("until shown reward-effects/notices/coins\nshot won.png");
    ForEachScreen([this] {
        const Rect hero = m_session.Find("room/hero")->Require<Figure>().Bounds();
        // The head is taken as the top third of the figure's bounds: with feet at 0 and the top at
        // 6 it reaches from 4 to 6.
        const Rect head{{hero.min.x, hero.max.y - hero.Size().y / 3}, hero.max};
        EXPECT_FALSE(Box("complete/ribbon").Overlaps(head));
        EXPECT_FALSE(Box("notices/coins").Overlaps(head));
        for (const char* furniture : {"places/window", "places/fireplace"}) {
            // Uses the bounds of the picture as drawn. The coins are held only to the hero's head,
            // so they may pass over the furniture.
            const Rect drawn = m_session.Find(furniture)->Require<Image>().Bounds();
            EXPECT_FALSE(Box("complete/ribbon").Overlaps(drawn)) << furniture;
        }
    });
}

// "No thanks" and its kind stand on cream panels, on the room's floor and on the shade: each brings its own plate, so
// that its text reads on the lightest and the darkest of them.
TEST_F(HomeLayout, EveryWayOutOfAnOfferHasOneLookThatReadsOnAnyBackground) {
    // Checks that one such control is legible and inside the margin, and returns its look, so that
    // the callers can compare the three controls with each other.
    const auto lookOf = [this](std::string_view path) {
        const Object& control = *m_session.Find(path);
        const auto* plate = control.Get<Image>();
        // A control without a plate counts as fully transparent, so its text is measured against
        // bare white and bare black.
        const Color face = plate ? FaceOf(*plate) : Color{0, 0, 0, 0};
        const Label& text = control.Child<Label>("text");
        for (const Color behind : {kWhite, kBlack}) {
            // Blends the plate over the background by its alpha: a black plate with alpha 0.8 over
            // white gives a grey of 0.2. White and black are the extremes, so what lies between
            // them is covered too.
            const Color shown = face * face.a + behind * (1 - face.a);
            EXPECT_GE(Contrast(text.color, shown), 4.5f) << path;
        }
        // Remembers the screen size, which the loop over the screens changes. Without putting it
        // back, the scripts that follow would tap on another screen than the one they began with.
        const Vec2 screen = m_session.Machine().screenSize;
        ForEachScreen([&] {
            EXPECT_GE(DrawnSize(text), 40) << path;
            EXPECT_TRUE(Screen(kMargin).Encloses(Box(path))) << path;
        });
        m_session.Machine().screenSize = screen;
        // The sprite is compared by its address, so two plates match only if they use the same
        // sprite object.
        return std::tuple{plate ? plate->sprite : nullptr, text.color, text.size};
    };
    GoHome();
    Play("tap button-lucky-spin\nwait 1.5\ntap button-spin\nuntil shown button-no-thanks\nwait 0.5\nshot spin.png");
    const auto spin = lookOf("lucky-spin/button-no-thanks");
    // Moves the clock on by 400 seconds, past the chest's countdown, so that the chest can be
    // opened.
    Play("tap button-no-thanks\nwait 0.5\ntap lucky-spin/close\nwait 1\nclock 400\nwait 1\ntap button-chest");
    Play("until shown chest/button-claim\nwait 0.5\nshot chest.png");
    EXPECT_EQ(lookOf("chest/button-claim"), spin);
    Play("tap chest/button-claim\nwait 2");
    ComeBackFrom(2, true, 20);
    Play("until shown text-nothanks\nwait 0.5\nshot win.png");
    EXPECT_EQ(lookOf("text-nothanks"), spin);
}

// Once the level is reached and its label is gone, the face stands as it does on the other skin cards.
TEST_F(HomeLayout, ARescueSkinsLevelIsWrittenUnderItsFace) {
    struct Face {
        Vec2 offset;  ///< From the card's centre, in card heights.
        float scale;
    };
    // Divides by the card's height, so that cards of different sizes and on different screens can
    // be compared.
    const auto faceOf = [](const Object& cell) {
        const Rect card = cell.Require<RectTransform>().SceneBounds();
        const Object& avatar = cell.Child("avatar");
        return Face{(avatar.Require<Image>().Bounds().Center() - card.Center()) / card.Size().y, avatar.LocalScale().x};
    };
    // A save at this level has some of the rescue skins reached and others still ahead, and the
    // test needs both kinds.
    Play("set map-level 15");
    GoHome();
    Play("tap button-skin\nwait 1\ntap toggles/skins\nwait 1");
    // Measured once, on the screen that the test starts with. The values are relative to the card,
    // so they hold for the other screens as well.
    const Face skin = faceOf(*m_session.Find("tab-skins/list/items")->Children().front());
    Play("tap toggles/rescue\nwait 1");
    ForEachScreen([&] {
        // Both counts start anew on each screen.
        int labelled = 0;
        int reached = 0;
        for (Object* cell : m_session.Find("tab-rescue/list/items")->Children()) {
            SCOPED_TRACE(cell->Name());
            // The active label is what tells a skin whose level is still ahead from one that has
            // been reached.
            if (cell->Child("text-unlock").IsActive()) {
                ++labelled;
                const Rect face = cell->Child<Image>("avatar").Bounds();
                EXPECT_FALSE(cell->Child<RectTransform>("text-unlock").SceneBounds().Overlaps(face));
            } else {
                ++reached;
                const Face face = faceOf(*cell);
                EXPECT_NEAR(face.offset.x, skin.offset.x, 0.01f);
                EXPECT_NEAR(face.offset.y, skin.offset.y, 0.01f);
                EXPECT_FLOAT_EQ(face.scale, skin.scale);
            }
        }
        // Without these two checks the test would pass on a list that is empty or holds only one
        // kind of card.
        EXPECT_GT(labelled, 0);
        EXPECT_GT(reached, 0);
    });
}

}  // namespace
}  // namespace stone
