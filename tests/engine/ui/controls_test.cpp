/*
 * Drives the controls with simulated fingers, wheel, keys and typing, and checks what they report.
 * Templates connect each control to a listener on the same object, which appends the object's name
 * to a shared string, and tests take that string after each step. An empty result is as telling as
 * a name, since many cases must not click. Points are given with the origin at the centre of the
 * screen and y upwards, and a control of size 200 reaches 100 units each way.
 */
#include "engine/scene/schema.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "interface_test.h"

namespace stone {
namespace {

// Shared by all listeners, so the order of names shows the order of calls across objects.
std::string g_heard;

// Turns calls from the controls into text. A plus marks on or entered and a minus marks off or
// exited, while a click leaves the bare name.
class Listener : public Component {
public:
    static void Describe(Schema<Listener>& schema) {
        schema.Handler("Clicked", &Listener::Clicked);
        schema.Handler("Changed", &Listener::Changed);
        schema.Handler("Entered", &Listener::Entered);
        schema.Handler("Exited", &Listener::Exited);
        schema.Handler("Vanish", &Listener::Vanish);
    }

private:
    void Clicked(Button& button) { g_heard += button.Owner().Name() + " "; }
    void Changed(Toggle& toggle) { g_heard += (toggle.IsOn() ? "+" : "-") + toggle.Owner().Name() + " "; }
    void Entered() { g_heard += "+" + Owner().Name() + " "; }
    void Exited() { g_heard += "-" + Owner().Name() + " "; }
    // Takes the whole object away, with the control that is calling it.
    void Vanish() { DestroyNow(this); }
};

class Controls : public InterfaceTest {
protected:
    Controls() {
        Registry::Get().Add<Listener>();
        Define("templates", R"(
test-button: {RectTransform: {size: 200}, Listener: {}, Button: {onClick: Clicked}}
test-toggle: {RectTransform: {size: 200}, Listener: {}, Toggle: {onChange: Changed, whenOn: mark}, children: {mark: {}}}
test-area: {RectTransform: {size: 200}, Listener: {}, PointerArea: {onEnter: Entered, onExit: Exited}}
)");
        g_heard.clear();
    }

    // Empties the record as it returns it, so each check sees only what came after the previous
    // one.
    static std::string Heard() { return std::exchange(g_heard, {}); }

    /// The content of a list 400 units high that scrolls a column of 2000, holding one button anchored so.
    RectTransform& ShowList(const std::string& cellAnchor) {
        // The list is centred and reaches from -200 to 200. The column hangs from its top, which
        // leaves 2000 - 400 = 1600 units to scroll.
        Object& list = Show(R"(
RectTransform: {size: 400}
ScrollView: {content: items}
children:
  items: {RectTransform: {anchor: top, size: [400, 2000]}, children: {cell: {extends: test-button, RectTransform: {anchor: )" +
                            cellAnchor + "}}}}");
        return list.Child<RectTransform>("items");
    }
};

TEST_F(Controls, AButtonIsTappedAtTimeScaleZero) {
    Object& screen = Show("children: {ok: {extends: test-button, RectTransform: {at: [400, 200]}}}");
    Time::SetScale(0);
    Frame();

    Tap({0, 0});
    EXPECT_EQ(Heard(), "");
    // Ten units inside the corner of a button centred at (400, 200). The press shows at once, even
    // with time stopped, but the click waits for the release.
    Down({490, 290});
    EXPECT_GT(screen.Child<Button>("ok").Depth(), 0);
    EXPECT_EQ(Heard(), "");
    Up({490, 290});
    EXPECT_EQ(Heard(), "ok ");
}

TEST_F(Controls, AClickNeedsThePressAndTheReleaseOnOneButtonThatStayedShown) {
    Object& screen = Show("children: {ok: {extends: test-button}}");
    // Three halves of a click: released outside, pressed outside, and hidden between the press and
    // the release.
    Down({0, 0});
    Up({300, 0});
    Down({300, 0});
    Up({0, 0});
    Down({0, 0});
    screen.SetActive(false);
    // A frame must pass while the button is hidden, so that the interface has a chance to drop the
    // press before the button returns.
    Frame();
    screen.SetActive(true);
    Up({0, 0});
    EXPECT_EQ(Heard(), "");

    Down({0, 0}, 1);
    Down({50, 0}, 2);
    Up({50, 0}, 2);
    Up({0, 0}, 1);
    EXPECT_EQ(Heard(), "ok ") << "two fingers make one click";
}

TEST_F(Controls, TheTopmostCatcherTakesATouch) {
    // Each cover lies over the same button, and the second text names who hears a tap in the
    // middle, with an empty one where the touch is swallowed. Being invisible or not interactable
    // does not let a touch through, but scale 0, inactivity or a group that does not block does. A
    // hole passes touches inside its rectangle and blocks those outside. The clipping parent
    // covers y from 40 to 140, so its button is cut off at the tapped point.
    const struct {
        std::string cover;
        std::string heard;
    } cases[] = {
        {"{RectTransform: {size: 500}, Image: {}}", "under "},
        {"{RectTransform: {size: 500}, Image: {blocks: true, color: '#00000000'}}", ""},
        {"{RectTransform: {size: 500}, Image: {blocks: true, shape: hole}}", "under "},
        {"{RectTransform: {size: 0}, Image: {blocks: true, shape: hole}}", ""},
        {"{extends: test-button}", "cover "},
        {"{extends: test-button, CanvasGroup: {alpha: 0}}", "cover "},
        {"{extends: test-button, Button: {interactable: false}}", ""},
        {"{CanvasGroup: {interactable: false}, children: {inner: {extends: test-button}}}", ""},
        {"{CanvasGroup: {blocks: false}, children: {inner: {extends: test-button}}}", "under "},
        {"{extends: test-button, scale: 0}", "under "},
        {"{extends: test-button, active: false}", "under "},
        {"{RectTransform: {at: [0, 90], size: 100, clips: true}, children: {inner: {extends: test-button}}}", "under "},
    };
    for (const auto& [cover, heard] : cases) {
        SCOPED_TRACE(cover);
        Object& screen = Show("children: {under: {extends: test-button}, cover: " + cover + "}");
        // The interface must agree with the tap: it offers the centre as the lower button's tap
        // point exactly when that button would hear it.
        EXPECT_EQ(Interface::Get().TapPointOf(screen.Child("under")) == OnScreen({0, 0}), heard == "under ");
        Tap({0, 0});
        EXPECT_EQ(Heard(), heard);
        // Removed at once, or this screen would still lie there in the next case.
        DestroyNow(screen);
    }
}

TEST_F(Controls, ACanvasOfHigherOrderCoversALaterOne) {
    Object& front = Build("{RectTransform: {}, Canvas: {order: 110}, children: {front: {extends: test-button}}}");
    Build("{RectTransform: {}, Canvas: {}, children: {back: {extends: test-button}}}");
    Tap({0, 0});
    EXPECT_EQ(Heard(), "front ");
    // Both buttons fill the same place, so the covered one is not listed as tappable.
    EXPECT_EQ(Interface::Get().Tappable(), std::vector{&front.Child("front")});
}

TEST_F(Controls, AHandlerMayDestroyItsButton) {
    // The first handler destroys the button, and the second one in the same list must then stay
    // silent.
    const Ref<Object> button = Show("{extends: test-button, Button: {onClick: [Vanish, Clicked]}}");
    Tap({0, 0});
    EXPECT_FALSE(button);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Controls, FingersHoldAreasAtOnceAndSlideBetweenThem) {
    Object& pad = Show(R"(
children:
  left: {extends: test-area, position: [-700, -300]}
  right: {extends: test-area, position: [-490, -300]}
  jump: {extends: test-area, position: [700, -300]}
)");
    Down({-700, -300}, 1);
    Down({700, -300}, 2);
    EXPECT_EQ(Heard(), "+left +jump ");
    // The left area ends at -600 and the right one starts at -590, so this finger leaves one and
    // enters the other without being lifted.
    MoveTo({-490, -300}, 1);
    EXPECT_EQ(Heard(), "-left +right ");

    // A second finger on an area that is already held reports nothing; it is the last one to leave
    // that ends the hold.
    Down({720, -300}, 3);
    Up({700, -300}, 2);
    EXPECT_EQ(Heard(), "") << "one finger is still on it";
    Up({720, -300}, 3);
    EXPECT_EQ(Heard(), "-jump ");

    pad.SetActive(false);
    Frame();
    EXPECT_EQ(Heard(), "-right ") << "hiding an area must not leave it held";
}

TEST_F(Controls, ADragInAListScrollsItAndCancelsTheClick) {
    const auto& items = ShowList("top");
    Down({0, 50});
    // Ten units are too few to start a drag, so the press stays a click and the list does not
    // move.
    MoveTo({0, 60});
    Up({0, 60});
    EXPECT_EQ(Heard(), "cell ") << "a trembling finger still clicks";
    EXPECT_EQ(items.AnchoredPosition().y, 0);

    Down({0, 50});
    MoveTo({0, 80});
    MoveTo({0, 140});
    // The move to 80 starts the drag without scrolling, and the content then follows the finger
    // for 140 - 80 = 60 units.
    EXPECT_NEAR(items.AnchoredPosition().y, 60, 0.1f);
    Up({0, 140});
    EXPECT_EQ(Heard(), "");
}

TEST_F(Controls, AFingerThatStopsAGlidingListClicksNothing) {
    const auto& items = ShowList("stretch");
    Down({0, -100});
    MoveTo({0, -50});
    MoveTo({0, 0});
    Up({0, 0});
    const float gliding = items.AnchoredPosition().y;
    // The drag itself accounts for 50 units, so anything above that comes from gliding on after
    // the release.
    EXPECT_GT(gliding, 55);
    Down({0, 0});
    Frame();
    // The touch holds the list where it was. Its release is not a click, because the press was
    // spent on stopping the glide.
    EXPECT_EQ(items.AnchoredPosition().y, gliding);
    Up({0, 0});
    EXPECT_EQ(Heard(), "");

    Tap({0, 0});
    EXPECT_EQ(Heard(), "cell ") << "once it is still, a tap goes through";
}

TEST_F(Controls, TheMouseWheelScrollsTheListUnderItAndStopsAtItsEnds) {
    const auto& items = ShowList("top");
    const auto turn = [this](Vec2 point, float notches) {
        Input::Get().TurnWheel(OnScreen(point), notches);
        Frame();
    };
    turn({0, 150}, -1);
    // One notch moves 120 units, so the half notch below goes back by 60. Larger turns end at 0
    // and at 1600 and do not run past them.
    EXPECT_EQ(items.AnchoredPosition().y, 120) << "a turn towards the user shows what lies below";
    turn({0, 0}, 0.5f);
    EXPECT_EQ(items.AnchoredPosition().y, 60);
    turn({0, 0}, 3);
    EXPECT_EQ(items.AnchoredPosition().y, 0);
    turn({0, 0}, -100);
    EXPECT_EQ(items.AnchoredPosition().y, 1600);
    // The list ends at x = 200, so this turn is outside it.
    turn({300, 0}, 2);
    EXPECT_EQ(items.AnchoredPosition().y, 1600) << "beside the list";
    Frame();
    EXPECT_EQ(items.AnchoredPosition().y, 1600) << "it does not glide on";
    EXPECT_EQ(Heard(), "");
}

TEST_F(Controls, AButtonsKeysClickItOnceAPressWhileATapCouldReachIt) {
    // The key stays down for two frames, so a button that clicked for as long as it is held would
    // be heard twice.
    const auto press = [this](Key key) {
        Input::Get().SetKey(key, true);
        Frame();
        Frame();
        Input::Get().SetKey(key, false);
        Frame();
    };
    Object& screen = Show(R"(
children:
  ok: {extends: test-button, Button: {keys: [enter, space]}}
  cover: {RectTransform: {size: 500}, Image: {blocks: true}, active: false}
)");
    press(Key::Enter);
    press(Key::Space);
    press(Key::Escape);
    // Enter and space click once each, and escape is not among the button's keys.
    EXPECT_EQ(Heard(), "ok ok ");
    screen.Child("cover").SetActive(true);
    // A blocking cover stops the key just as it would stop a finger, and so does a button that is
    // not interactable.
    press(Key::Enter);
    screen.Child("cover").SetActive(false);
    screen.Child<Button>("ok").interactable = false;
    press(Key::Enter);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Controls, TogglesTellOnlyOfChangesAndAGroupKeepsOneOn) {
    Object& tabs = Show(R"(
ToggleGroup: {}
children:
  a: {extends: test-toggle, position: [-300, 0], Toggle: {isOn: true}}
  b: {extends: test-toggle}
)");
    // It is on already, so nothing changes and nothing is told. A tap on it does not turn it off
    // either, since its group keeps one on.
    tabs.Child<Toggle>("a").SetOn(true);
    Tap({-300, 0});
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(tabs.Child("b/mark").IsActive());

    Tap({0, 0});
    // The old toggle tells of going off before the new one tells of coming on, and each mark
    // follows its toggle.
    EXPECT_EQ(Heard(), "-a +b ");
    EXPECT_FALSE(tabs.Child("a/mark").IsActive());
    EXPECT_TRUE(tabs.Child("b/mark").IsActive());

    Show("children: {lone: {extends: test-toggle, position: [300, 0]}}");
    Tap({300, 0});
    Tap({300, 0});
    // Without a group a second tap turns the toggle off again.
    EXPECT_EQ(Heard(), "+lone -lone ");
}

TEST_F(Controls, ATextInputTakesWholeCharactersWhileItHasTheFocus) {
    const auto& input = Show("{extends: ui-input, TextInput: {maxLength: 3}}").Require<TextInput>();
    const auto type = [this](const std::string& text) {
        Input::Get().Type(text);
        Frame();
    };
    // Typed before the field has the focus, so it is lost.
    type("x");
    Tap({0, 0});
    type("1éé4");
    // The limit of 3 counts characters and not bytes: these take five bytes, and the 4 no longer
    // fits.
    EXPECT_EQ(input.text, "1éé");
    Input::Get().SetKey(Key::Backspace, true);
    Frame();
    // A tap beside the field takes the focus away, so the next letter is not entered. Backspace
    // before it removed a whole é, both of its bytes.
    Tap({0, 400});
    type("x");
    EXPECT_EQ(input.text, "1é");
}

}  // namespace
}  // namespace stone
