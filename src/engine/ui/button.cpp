#include "engine/ui/button.h"

#include "engine/base/time.h"
#include "engine/scene/schema.h"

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
}

void Button::OnClick() {
    CallAll(onClick, *this);
    clickEvent.Raise();
}

void Button::OnUpdate() {
    const bool down = IsPressed() && IsTouched();
    m_depth = MoveTowards(m_depth, down ? 1 : 0, Time::RealDelta() / (down ? kSinkSeconds : kRiseSeconds));
}

}  // namespace stone
