/*
 * Runs a button's clicks and its sinking look: touch state moves the depth each update, and a key
 * press ends in the same OnClick as a tap.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/interface.h"

namespace stone {
namespace {

constexpr float kSinkSeconds = 0.03f;
constexpr float kRiseSeconds = 0.1f;

}  // namespace

void Button::Describe(Schema<Button>& schema) {
    schema.Extends<Control>();
    schema.Field("onClick", &Button::onClick);
    schema.Field("sink", &Button::sink);
    schema.Field("greys", &Button::greys);
    schema.Field("keys", &Button::keys);
}

void Button::OnClick() {
    CallAll(onClick, *this);
    clickEvent.Raise();
}

void Button::OnUpdate() {
    const bool down = IsPressed() && IsTouched();
    // Moves in real time between 0 and 1: a frame of 0.01 s adds a third while pressed, and takes
    // off a tenth after.
    m_depth = MoveTowards(m_depth, down ? 1 : 0, Time::RealDelta() / (down ? kSinkSeconds : kRiseSeconds));
    // Last, since a handler may destroy the button.
    const bool keyed = std::ranges::any_of(keys, [](Key key) { return Input::WentDown(key); });
    if (keyed && IsInteractable() && Interface::Get().TapPointOf(Owner())) OnClick();
}

}  // namespace stone
