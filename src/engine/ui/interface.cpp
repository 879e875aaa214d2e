/*
 * Turns raw touches and wheel turns into the calls that controls receive. Each touch keeps a
 * `Finger` from landing to lifting, which remembers where it began, what it landed on, what it
 * presses and what it is over. Every frame `Follow` finds the topmost object under the touch,
 * updates the hover, presses on landing, offers a long enough drag to the controls around it, and
 * on lifting releases and perhaps clicks. The queries at the end use the same hit test, so a tap
 * point they report is one that a touch would hit.
 */
#include "engine/ui/interface.h"

#include <ranges>
#include <utility>

#include "engine/base/application.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace stone {
namespace {

/// Canvas units that a finger may wander before a list takes it from the button that it went down on.
constexpr float kDragThreshold = 20;

/// Where to try an object, in fractions of it, since a badge or a list's edge may cover its middle.
constexpr Vec2 kTapSpots[] = {{0.5f, 0.5f},   {0.5f, 0.15f},  {0.5f, 0.85f},  {0.15f, 0.5f}, {0.85f, 0.5f},
                              {0.03f, 0.03f}, {0.97f, 0.03f}, {0.03f, 0.97f}, {0.97f, 0.97f}};

// A placement with a determinant of zero has no inverse, so no point could be taken into the
// object's coordinates.
bool IsCollapsed(const Object& object) {
    return object.Placement().Determinant() == 0;
}

bool Catches(const Object& object, Vec2 localPoint) {
    // Only being enabled counts here: a control that is not interactable still catches the touch
    // and keeps it from what lies behind.
    if (const auto* control = object.Get<Control>(); control && control->IsEnabled()) {
        if (control->TouchArea().Contains(localPoint)) return true;
    }
    const auto* image = object.Get<Image>();
    return image && image->IsEnabled() && image->blocks && image->Covers(localPoint);
}

Object* HitTest(Object& object, Vec2 point) {
    if (!object.IsActiveSelf() || IsCollapsed(object)) return nullptr;
    if (const auto* group = object.Get<CanvasGroup>(); group && !group->blocks) return nullptr;
    const Vec2 local = object.ToLocal(point);
    // Clipping shuts out the children alone; the object itself is still tested below. The last
    // child is drawn on top, so it is tried first.
    if (const auto* rect = object.Get<RectTransform>(); !rect || !rect->clips || rect->Area().Contains(local)) {
        for (int i = object.ChildCount() - 1; i >= 0; --i) {
            if (Object* hit = HitTest(object.ChildAt(i), point)) return hit;
        }
    }
    return Catches(object, local) ? &object : nullptr;
}

bool IsUsable(const Control* control) {
    return control && control->IsRunning() && control->IsInteractable();
}

Vec2 ScenePoint(const Control& control, Vec2 screenPoint) {
    const auto* canvas = control.Owner().GetInParents<Canvas>();
    // Without a canvas there is nothing to convert by, and the control's own position stands in.
    return canvas ? canvas->ScreenToScene(screenPoint) : control.Position();
}

Rect AreaOf(const Object& object) {
    if (const auto* rect = object.Get<RectTransform>()) return rect->Area();
    if (const auto* image = object.Get<Image>()) return image->Area();
    return {};
}

}  // namespace

void Interface::HandleTouches() {
    for (const Touch& touch : Input::Touches()) {
        auto finger = std::ranges::find(m_fingers, touch.id, &Finger::id);
        const bool landing = finger == m_fingers.end();
        if (landing) finger = m_fingers.insert(finger, Finger{touch.id, touch.position, {}, {}, {}});
        // `Follow` holds a reference into `m_fingers` while handlers run, so the list must not
        // change until it returns.
        Follow(*finger, touch, landing);
        if (touch.phase == Touch::Phase::Ended) m_fingers.erase(finger);
    }
    if (Input::Wheel().notches != 0) Turn(Input::Wheel());
}

void Interface::Turn(const WheelTurn& wheel) const {
    for (Object* object = ObjectAt(wheel.position); object; object = object->Parent()) {
        auto* control = object->Get<Control>();
        if (IsUsable(control) && control->OnWheel(wheel.notches)) return;
    }
}

void Interface::Follow(Finger& finger, const Touch& touch, bool landing) const {
    Object* hit = ObjectAt(touch.position);
    Control* control = hit ? hit->Get<Control>() : nullptr;
    Hover(finger, IsUsable(control) ? control : nullptr);

    if (landing) {
        // This may be a blocking image without a control. It presses nothing itself, but a drag
        // from it can still reach a list above.
        finger.landedOn = hit;
        Land(finger, touch.position);
    }
    OfferDrag(finger, touch.position);
    // A control that was locked or stopped since the press gets its release here, and as `pressed`
    // is then empty, no click follows.
    if (!IsUsable(finger.pressed)) Release(finger);
    if (finger.pressed) finger.pressed->OnHold(ScenePoint(*finger.pressed, touch.position));
    if (touch.phase != Touch::Phase::Ended) return;

    // Taken before `Release` empties `pressed`, and checked again after it, since the release
    // handler may have locked the control. The hover ends last, so a control sees release, click,
    // exit.
    const Ref<Control> clicked = finger.pressed.Get() == finger.over.Get() ? finger.over : nullptr;
    Release(finger);
    if (IsUsable(clicked)) clicked->OnClick();
    Hover(finger, nullptr);
}

void Interface::Hover(Finger& finger, Control* control) {
    if (finger.over == control) return;
    const Ref<Control> left = std::exchange(finger.over, control);
    // Several fingers may be over one control: only the first to come enters it and only the last
    // to go exits it.
    if (left && --left->m_fingers == 0) left->OnExit();
    if (finger.over && ++finger.over->m_fingers == 1) finger.over->OnEnter();
}

void Interface::Land(Finger& finger, Vec2 screenPoint) {
    const Object* above = finger.landedOn ? finger.landedOn->Parent() : nullptr;
    // The nearest usable taker above the landing object goes before the control under the finger.
    // If another finger already presses it, this finger presses nothing.
    for (; above; above = above->Parent()) {
        auto* control = above->Get<Control>();
        if (IsUsable(control) && control->TakesLanding()) return Press(finger, *control, screenPoint);
    }
    if (finger.over) Press(finger, *finger.over, screenPoint);
}

void Interface::Press(Finger& finger, Control& control, Vec2 screenPoint) {
    // The second finger's `pressed` stays empty, so its lifting neither releases nor clicks the
    // control.
    if (control.m_pressed) return;  // By another finger.
    finger.pressed = control;
    control.m_pressed = true;
    control.OnPress(ScenePoint(control, screenPoint));
}

void Interface::Release(Finger& finger) {
    // Emptied before the handler runs, so that one press cannot be released twice.
    if (Control* control = std::exchange(finger.pressed, nullptr)) {
        control->m_pressed = false;
        control->OnRelease();
    }
}

void Interface::OfferDrag(Finger& finger, Vec2 screenPoint) {
    const Vec2 travel = (screenPoint - finger.start) * Canvas::UnitsPerPixel();
    // Measured straight from the landing point, in canvas units: at 2 units a pixel, 10 pixels are
    // enough.
    if (travel.Length() < kDragThreshold) return;
    // Emptying `landedOn` makes this the only offer of the touch. If no control takes it, the
    // press stays as it was.
    for (Object* object = std::exchange(finger.landedOn, nullptr); object; object = object->Parent()) {
        auto* control = object->Get<Control>();
        if (!IsUsable(control) || !control->TakesDrag(travel)) continue;
        // A pressed control that takes the drag simply keeps the finger. Otherwise the old one is
        // released without a click.
        if (control != finger.pressed) {
            Release(finger);
            Press(finger, *control, screenPoint);
        }
        return;
    }
}

void Interface::Arrange() {
    for (Canvas* canvas : BackToFront()) canvas->Arrange();
}

std::vector<Canvas*> Interface::BackToFront() const {
    std::vector<Canvas*> canvases(m_canvases.begin(), m_canvases.end());
    // Canvases of equal order stay in the order of `m_canvases`, so drawing over and hit testing
    // see a steady sequence.
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    return canvases;
}

Object* Interface::ObjectAt(Vec2 screenPoint) const {
    const std::vector<Canvas*> canvases = BackToFront();
    for (Canvas* canvas : canvases | std::views::reverse) {
        if (Object* hit = HitTest(canvas->Owner(), canvas->ScreenToScene(screenPoint))) return hit;
    }
    return nullptr;
}

std::optional<Vec2> Interface::ScreenPointOf(const Object& object) {
    const auto* canvas = object.GetInParents<Canvas>();
    if (!canvas) return {};
    return canvas->SceneToScreen(object.ToScene(AreaOf(object).Center()));
}

bool Interface::IsShown(const Object& object) {
    const auto* canvas = object.GetInParents<Canvas>();
    if (!canvas || !canvas->IsRunning() || !object.IsActive() || IsCollapsed(object)) return false;
    const Rect bounds = object.Placement().Bounds(AreaOf(object));
    // The object's own group and clipping count as well as those above it. One group at zero is
    // enough, as nested alphas multiply.
    for (const Object* outer = &object; outer; outer = outer->Parent()) {
        if (const auto* group = outer->Get<CanvasGroup>(); group && group->alpha <= 0) return false;
        const auto* rect = outer->Get<RectTransform>();
        if (rect && rect->clips && !bounds.Overlaps(rect->SceneBounds())) return false;
    }
    return bounds.Overlaps(canvas->Bounds());
}

std::optional<Vec2> Interface::TapPointOf(const Object& object) const {
    const auto* control = object.GetInParents<Control>();
    if (!control || !IsShown(object)) return {};
    // `IsShown` has already made sure that there is a canvas.
    const Canvas& canvas = *object.GetInParents<Canvas>();
    const Rect screen{{}, Application::Get().screenSize};
    const Rect area = AreaOf(object);
    for (const Vec2 spot : kTapSpots) {
        const Vec2 point = canvas.SceneToScreen(object.ToScene(area.min + area.Size() * spot));
        // The hit must be the control's own object, so a blocking image on a child counts as
        // covering it. For an area of 100 x 40, the second spot tried is 50 across and 6 up.
        if (screen.Contains(point) && ObjectAt(point) == &control->Owner()) return point;
    }
    return {};
}

std::vector<Object*> Interface::Tappable() const {
    std::vector<Object*> objects;
    for (Canvas* canvas : BackToFront()) {
        for (const Control* control : canvas->Owner().GetAllInChildren<Control>()) {
            // Costs up to nine hit tests for each usable control.
            if (IsUsable(control) && TapPointOf(control->Owner())) objects.push_back(&control->Owner());
        }
    }
    return objects;
}

}  // namespace stone
