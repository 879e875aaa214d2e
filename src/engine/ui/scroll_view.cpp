/*
 * Scrolls a content rectangle inside a window, and arranges the items of endless lists. A press
 * records the grip, each hold shifts the content by the finger's move and updates a smoothed
 * speed, and after release the late update glides on that speed and springs back. Shifts go
 * through the content's anchored position, and Slack tells how far it lies outside its ends.
 */
#include "engine/ui/scroll_view.h"

#include <utility>

#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace stone {
namespace {

// Rates are per second, of exponential decay.
constexpr float kGlideDrag = 3.5f;
constexpr float kOvershootDrag = 30;
constexpr float kSpringRate = 14;
constexpr float kSpeedSmoothing = 25;
constexpr float kRestSpeed = 5;
/// Slower than this, a list looks still enough to tap what is in it.
constexpr float kStillSpeed = 100;
/// How much of a finger's move the content follows beyond its ends.
constexpr float kStretch = 0.35f;
/// How far one notch of a mouse wheel moves the content, in the window's units.
constexpr float kWheelStep = 120;

// The share of a value that is left after this frame. Shares multiply, so two short frames decay
// as much as one of their combined length.
float Remaining(float rate) {
    return std::exp(-rate * Time::RealDelta());
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Extends<Control>();
    schema.Field("content", &ScrollView::m_content).Required();
    schema.Field("horizontal", &ScrollView::m_horizontal);
}

void ScrollView::OnAuthor() {
    auto* window = Get<RectTransform>();
    if (!window) Refuse("a ScrollView needs a RectTransform beside it");
    // ToEnds compares the content's local position with the window's own area, which works only
    // for a direct child.
    if (m_content && m_content->Owner().Parent() != &Owner()) Refuse("the content of a ScrollView must be its child");
    window->clips = true;
}

bool ScrollView::TakesDrag(Vec2 canvasUnits) const {
    // A drag that is exactly diagonal still counts as along the axis.
    return std::abs(Dot(canvasUnits, Axis())) >= std::abs(Cross(canvasUnits, Axis()));
}

bool ScrollView::TakesLanding() const {
    return std::abs(m_speed) >= kStillSpeed;
}

void ScrollView::OnPress(Vec2 point) {
    m_grip = Dot(Owner().ToLocal(point), Axis());
    m_speed = 0;
}

void ScrollView::OnHold(Vec2 point) {
    const float grip = Dot(Owner().ToLocal(point), Axis());
    const float move = grip - std::exchange(m_grip, grip);
    // Opposite signs mean the move leads further out: with a slack of -20, a move of 10 shifts the
    // content by 3.5.
    Shift(move * Slack() < 0 ? move * kStretch : move);
    // A frame of zero length would divide by zero, so it leaves the speed as it was.
    if (Time::RealDelta() > 0) m_speed = Lerp(move / Time::RealDelta(), m_speed, Remaining(kSpeedSmoothing));
}

bool ScrollView::OnWheel(float notches) {
    if (IsPressed()) return true;
    m_speed = 0;
    // Away from the user shows what lies above, or to the left.
    Shift(notches * kWheelStep * (m_horizontal ? 1.0f : -1.0f));
    // A second shift takes back whatever part of the step went past an end.
    Shift(Slack());
    return true;
}

void ScrollView::OnLateUpdate() {
    if (IsPressed()) return;
    const float slack = Slack();
    m_speed = std::abs(m_speed) < kRestSpeed ? 0 : m_speed * Remaining(slack == 0 ? kGlideDrag : kOvershootDrag);
    // The spring closes a share of the gap, about a fifth in a frame of 1/60 second.
    Shift(m_speed * Time::RealDelta() + slack * (1 - Remaining(kSpringRate)));
}

void ScrollView::Shift(float distance) const {
    m_content->SetAnchoredPosition(m_content->AnchoredPosition() + Axis() * distance);
}

void ScrollView::ScrollToStart() {
    m_speed = 0;
    if (Get<EndlessList>()) return;
    const auto [toLowEnd, toHighEnd] = ToEnds();
    Shift(m_horizontal ? toLowEnd : toHighEnd);
    Shift(Slack());
}

std::pair<float, float> ScrollView::ToEnds() const {
    // The window may have changed size, so the position is brought up to date before it is read.
    m_content->Settle();
    const Rect window = Owner().Require<RectTransform>().Area();
    const Rect content = m_content->Area();
    const Vec2 position = m_content->Owner().LocalPosition();
    return {Dot(window.min - content.min - position, Axis()), Dot(window.max - content.max - position, Axis())};
}

float ScrollView::Slack() const {
    if (Get<EndlessList>()) return 0;
    const auto [toLowEnd, toHighEnd] = ToEnds();
    // Content that is shorter than the window rests where its pivot says.
    if (toLowEnd < toHighEnd) return Lerp(toLowEnd, toHighEnd, Dot(m_content->Pivot(), Axis()));
    // With a window from 0 to 100 and content 300 long at position 20, the ends are -20 and -220,
    // so the slack is -20. At position -50 they are 50 and -150, and it is 0. The return above
    // keeps the bounds in order for clamp.
    return std::clamp(0.0f, toHighEnd, toLowEnd);
}

void EndlessList::Describe(Schema<EndlessList>& schema) {
    schema.Field("pitch", &EndlessList::pitch).Positive();
}

void EndlessList::OnAuthor() {
    if (!Get<ScrollView>()) Refuse("an EndlessList needs a ScrollView beside it");
}

void EndlessList::SetItems(const std::vector<Object*>& items) {
    Object& content = Owner().Require<ScrollView>().Content().Owner();
    for (Object* child : content.Children()) {
        if (child->IsActiveSelf() && std::ranges::find(items, child) == items.end()) DestroyNow(child);
    }
    for (Object* item : items) {
        if (item->Parent() != &content) item->SetParent(&content, Keep::LocalPlacement);
        // Sending each item to the end in turn leaves them in the order of the list.
        item->SetSiblingIndex(content.ChildCount());
    }
    Arrange();
}

void EndlessList::Arrange() const {
    const auto& view = Owner().Require<ScrollView>();
    const Object& content = view.Content().Owner();
    std::vector<Object*> items = content.Children();
    std::erase_if(items, [](const Object* item) { return !item->IsActiveSelf(); });

    const Vec2 onward = view.Axis() * Vec2{1, -1};
    const float middle = Dot(Owner().Require<RectTransform>().Area().Center() - content.LocalPosition(), onward);
    const float lap = pitch * static_cast<float>(items.size());
    float home = 0;
    for (Object* item : items) {
        // Each item moves by whole laps to the copy nearest the window's middle. With pitch 100,
        // five items and middle 620, the first goes to 500 and the last stays at 400, so together
        // they cover 400 to 800.
        item->SetLocalPosition(onward * (home + lap * std::round((middle - home) / lap)));
        home += pitch;
    }
}

}  // namespace stone
