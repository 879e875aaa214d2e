#pragma once

#include "engine/scene/component.h"

namespace stone {

/// The base of what answers touches. While it is enabled it catches those within its object's rectangle (or, without
/// one, its image), whether anything is drawn there or not. An object has one control at most.
class Control : public Component {
public:
    static void Describe(Schema<Control>& schema);

    /// `interactable`, and so is every group above it.
    bool IsInteractable() const;
    /// A finger went down on it and has neither lifted nor turned into a drag of a list.
    bool IsPressed() const { return m_pressed; }
    /// A finger is on it, wherever that went down.
    bool IsTouched() const { return m_fingers > 0; }

    /// In the object's own coordinates, `reach` included.
    Rect TouchArea() const;

    bool interactable = true;  ///< When false it does nothing, but still catches touches.
    float reach = 0;           ///< How far beyond its rectangle it catches touches.

private:
    friend class Interface;

    // Points are in scene coordinates. Every enter is followed by an exit and every press by a release, also when the
    // control has been hidden or locked in between.
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnPress(Vec2 /*point*/) {}
    /// Every frame between press and release.
    virtual void OnHold(Vec2 /*point*/) {}
    virtual void OnRelease() {}
    /// After the release, when the finger lifted over the control.
    virtual void OnClick() {}
    /// Whether it takes, or keeps, a finger that has moved this far from where it landed on or below this control.
    virtual bool TakesDrag(Vec2 /*canvasUnits*/) const { return false; }
    /// Whether it takes a finger that lands below it from the control that it lands on.
    virtual bool TakesLanding() const { return false; }
    /// A mouse wheel turned over it, or over a control below it that took no turn. Whether it took the turn.
    virtual bool OnWheel(float /*notches*/) { return false; }

    int m_fingers = 0;
    bool m_pressed = false;
};

/// Calls a copy of the list, so that a handler may change it or destroy its owner.
template <class... Argument>
void CallAll(std::vector<Binding> bindings, Argument&... argument) {
    for (const Binding& binding : bindings) binding.Call(argument...);
}

}  // namespace stone
