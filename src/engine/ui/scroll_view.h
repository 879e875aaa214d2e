#pragma once

#include <utility>

#include "engine/ui/control.h"

namespace stone {

class RectTransform;

/// A window on a larger child that is dragged along one axis, glides on, and springs back from its ends. The mouse
/// wheel moves it too, a step a notch, and never past its ends: turned away from the user it goes back towards the top
/// or the left. It runs on real time. Disabled, it still clips, and leaves the content to the game.
class ScrollView : public Control {
public:
    static void Describe(Schema<ScrollView>& schema);

    RectTransform& Content() const { return *m_content; }
    /// The unit vector along which the content moves.
    Vec2 Axis() const { return m_horizontal ? Vec2{1, 0} : Vec2{0, 1}; }

    /// Jumps back to the top, or the left, and stops there.
    void ScrollToStart();

private:
    void OnAuthor() override;
    void OnPress(Vec2 point) override;
    void OnHold(Vec2 point) override;
    bool TakesDrag(Vec2 canvasUnits) const override;
    /// While it glides, so that a finger that stops it clicks nothing.
    bool TakesLanding() const override;
    bool OnWheel(float notches) override;
    void OnLateUpdate() override;
    void OnDisable() override { m_speed = 0; }

    void Shift(float distance) const;
    /// The shift that would bring the content back within its ends.
    float Slack() const;
    /// The shifts that would bring the content's low end, and its high end, to the window's.
    std::pair<float, float> ToEnds() const;

    Ref<RectTransform> m_content;
    bool m_horizontal = false;
    float m_grip = 0;   ///< Where along the axis the finger was last.
    float m_speed = 0;  ///< Units a second
};

/// Beside a `ScrollView`: repeats the content's children without end, by moving those that leave the window to its
/// other side. The first child stands at the content's origin and the others follow downwards or to the right, so
/// after the content has moved up by n pitches, child n (modulo their number) stands where the first one stood.
/// Together the children must be a pitch longer than the window.
class EndlessList : public Component {
public:
    static void Describe(Schema<EndlessList>& schema);

    /// Makes these the content's children, in this order, and destroys its other active children.
    void SetItems(const std::vector<Object*>& items);
    /// Done at the end of every frame.
    void Arrange() const;

    float pitch = 0;  ///< From one item to the next.

private:
    void OnAuthor() override;
    void OnLateUpdate() override { Arrange(); }
};

}  // namespace stone
