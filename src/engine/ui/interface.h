#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/current.h"
#include "engine/scene/component.h"

namespace stone {

class Canvas;
class Control;
class Registry;
struct Touch;
struct WheelTurn;

/// Hands touches to the controls of the running canvases. Nothing here depends on the time scale or on drawing.
class Interface : public Current<Interface> {
public:
    /// First in a frame, after the input has been read; the mouse wheel as well.
    void HandleTouches();
    /// After the late hooks, when the camera has moved.
    void Arrange();

    // Screen points are pixels from the bottom left corner, as touches are.

    /// The topmost control or blocking image that a touch there would hit, or null.
    Object* ObjectAt(Vec2 screenPoint) const;
    /// The middle of an object under a canvas; nothing for any other.
    static std::optional<Vec2> ScreenPointOf(const Object& object);
    /// Active under a canvas, on screen at least in part, and neither faded out nor shrunk to nothing.
    static bool IsShown(const Object& object);
    /// A point at which a touch reaches the object, or the control that it is part of; nothing when it is hidden or
    /// covered.
    std::optional<Vec2> TapPointOf(const Object& object) const;
    /// The objects of all interactable controls that have a tap point, back to front.
    std::vector<Object*> Tappable() const;

private:
    friend class Canvas;

    struct Finger {
        int id = 0;
        Vec2 start;
        Ref<Object> landedOn;
        Ref<Control> pressed;
        Ref<Control> over;
    };

    void Follow(Finger& finger, const Touch& touch, bool landing) const;
    /// To the control under the mouse, and then outwards, until one takes the turn.
    void Turn(const WheelTurn& wheel) const;
    static void Hover(Finger& finger, Control* control);
    static void Land(Finger& finger, Vec2 screenPoint);
    static void Press(Finger& finger, Control& control, Vec2 screenPoint);
    static void Release(Finger& finger);
    static void OfferDrag(Finger& finger, Vec2 screenPoint);
    std::vector<Canvas*> BackToFront() const;

    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Finger> m_fingers;
};

void RegisterInterfaceComponents(Registry& registry);

}  // namespace stone
