/*
 * Turns a finger's place on the track into a value from 0 to 1, shows it by fill and handle, and
 * tells the listeners. Drags and tweens both go through SetValue.
 */
#include "engine/ui/slider.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace stone {

void Slider::Describe(Schema<Slider>& schema) {
    schema.Extends<Control>();
    schema.Field("value", &Slider::m_value);
    schema.Field("fill", &Slider::m_fill);
    schema.Field("handle", &Slider::m_handle);
    schema.Field("onChange", &Slider::onChange);
}

void Slider::OnAuthor() {
    if (!Get<RectTransform>()) Refuse("a Slider needs a RectTransform beside it");
}

void Slider::SetValue(float value) {
    // Compared after clamping, so dragging on beyond an end tells the listeners nothing new.
    if (Clamp01(value) == m_value) return;
    m_value = Clamp01(value);
    ShowValue();
    CallAll(onChange, *this);
    changeEvent.Raise(m_value);
}

void Slider::OnHold(Vec2 point) {
    const Rect track = Owner().Require<RectTransform>().Area();
    // On a track from -100 to 100, a finger at 50 gives 150 / 200 = 0.75. A track without width is
    // skipped, as it would divide by zero.
    if (track.Size().x > 0) SetValue((Owner().ToLocal(point).x - track.min.x) / track.Size().x);
}

void Slider::ShowValue() const {
    if (m_fill) m_fill->fillAmount = m_value;
    if (!m_handle) return;
    const Rect track = Owner().Require<RectTransform>().Area();
    m_handle->SetLocalPosition({Lerp(track.min.x, track.max.x, m_value), track.Center().y});
}

Tween tween::Slide(Slider& slider, float value, float duration) {
    return To(
        slider, [&slider] { return slider.Value(); }, [&slider](float to) { slider.SetValue(to); }, value, duration);
}

}  // namespace stone
