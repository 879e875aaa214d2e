#pragma once

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "support/engine_test.h"

namespace stone {

/// A camera and a canvas on a 1280 x 720 screen. Points are canvas units from the middle of the screen.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() {
        m_application.screenSize = {1280, 720};
        m_camera = Build("{position: [30, 5], Camera: {}}");
        m_canvas = Build("{RectTransform: {}, Canvas: {}}");
    }

    Object& Show(const std::string& yaml) {
        Object& object = Build(yaml, m_canvas);
        Frame();
        return object;
    }

    Vec2 OnScreen(Vec2 point) const { return m_application.screenSize / 2 + point / Canvas::UnitsPerPixel(); }
    Vec2 OnCanvas(const Object& object) const { return m_canvas->ToLocal(object.Position()); }

    void Down(Vec2 point, int finger = 0) {
        Input::Get().BeginTouch(finger, OnScreen(point));
        Frame();
    }
    void MoveTo(Vec2 point, int finger = 0) {
        Input::Get().MoveTouch(finger, OnScreen(point));
        Frame();
    }
    void Up(Vec2 point, int finger = 0) {
        Input::Get().EndTouch(finger, OnScreen(point));
        Frame();
    }
    /// Begins and ends between two frames, as a quick tap does.
    void Tap(Vec2 point) {
        Input::Get().BeginTouch(0, OnScreen(point));
        Up(point);
        Frame();
    }

    Ref<Object> m_camera;
    Ref<Object> m_canvas;
};

}  // namespace stone
