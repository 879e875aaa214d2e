#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/control.h"

namespace stone {

class Image;

/// A value from 0 to 1 along its rectangle, left to right. One that is not `interactable` is a progress bar.
class Slider : public Control {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const { return m_value; }
    void SetValue(float value);

    std::vector<Binding> onChange;  ///< Handlers take nothing or the `Slider&`.
    Event<float> changeEvent;

private:
    void OnAuthor() override;
    void OnHold(Vec2 point) override;
    bool TakesDrag(Vec2 /*canvasUnits*/) const override { return true; }
    void OnLateUpdate() override { ShowValue(); }
    void ShowValue() const;

    float m_value = 0;
    Ref<Image> m_fill;
    Ref<Object> m_handle;
};

namespace tween {

/// Has the slider as its target.
Tween Slide(Slider& slider, float value, float duration);

}  // namespace tween
}  // namespace stone
