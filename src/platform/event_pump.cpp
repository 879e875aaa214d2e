/*
 * Translates SDL events into input and application state. The left mouse button and each finger
 * become touches with ids of their own, which begin, move and end in that order. m_mouseHeld and
 * m_fingers record which touches are open, so that a move or an end without a beginning is
 * dropped; losing the focus closes them all at once.
 */
#include "platform/event_pump.h"

#include <SDL_events.h>

#include "engine/base/application.h"
#include "engine/input/input.h"

namespace stone {
namespace {

// Never clashes with a finger, whose ids count up from 1.
constexpr int kMouseId = 0;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_LEFT, Key::Left},   {SDLK_RIGHT, Key::Right},  {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
    {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
    {SDLK_b, Key::B},         {SDLK_s, Key::S},          {SDLK_F2, Key::F2},          {SDLK_BACKSPACE, Key::Backspace},
};

/// From fractions of the window, counted from its top left corner.
Vec2 ToScreen(float x, float y) {
    // SDL counts y downwards and the screen upwards: on a screen of 1600 by 1200, the fractions
    // 0.25 and 0.25 become 400 and 900.
    return Vec2{x, 1 - y} * Application::Get().screenSize;
}

}  // namespace

void EventPump::Handle(const SDL_Event& event, Vec2 windowSize) {
    Input& input = Input::Get();
    const auto mouseAt = [windowSize](int x, int y) {
        return ToScreen(static_cast<float>(x) / windowSize.x, static_cast<float>(y) / windowSize.y);
    };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            for (const auto& [code, key] : kKeys) {
                // Holding a key makes SDL send further key-downs marked as repeats, which are not
                // new presses.
                if (code == event.key.keysym.sym && !event.key.repeat) input.SetKey(key, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
            // The exchange marks the button as held and tells whether it was already, so a touch
            // begins only once.
            if (event.button.button == SDL_BUTTON_LEFT && !std::exchange(m_mouseHeld, true)) {
                input.BeginTouch(kMouseId, mouseAt(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (m_mouseHeld) input.MoveTouch(kMouseId, mouseAt(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            // Wheel events that SDL makes out of touches are left out.
            if (event.wheel.which != SDL_TOUCH_MOUSEID && event.wheel.preciseY != 0) {
                // SDL reports a flipped wheel with its sign reversed, and this turns it back.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                input.TurnWheel(mouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY * flip);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // False when the focus was lost during the press: ReleaseAll has then ended the touch
            // already.
            if (event.button.button == SDL_BUTTON_LEFT && std::exchange(m_mouseHeld, false)) {
                input.EndTouch(kMouseId, mouseAt(event.button.x, event.button.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_APP_WILLENTERBACKGROUND: Application::Get().SetInBackground(true); break;
        case SDL_APP_DIDENTERFOREGROUND: Application::Get().SetInBackground(false); break;
        case SDL_QUIT: Application::Get().Quit(); break;
        default: break;
    }
}

void EventPump::HandleFinger(const SDL_Event& event) {
    // A finger id is kept together with its device, so that equal ids on two devices stay apart.
    const std::pair key{event.tfinger.touchId, event.tfinger.fingerId};
    const Vec2 position = ToScreen(event.tfinger.x, event.tfinger.y);
    const auto finger = m_fingers.find(key);
    if (finger == m_fingers.end()) {
        // Motion or lifting of an unknown finger is ignored, as after a loss of focus. Each new
        // contact gets a fresh id, even when SDL reuses its own.
        if (event.type == SDL_FINGERDOWN) Input::Get().BeginTouch(m_fingers[key] = ++m_lastTouchId, position);
    } else if (event.type == SDL_FINGERUP) {
        Input::Get().EndTouch(finger->second, position);
        m_fingers.erase(finger);
    } else {
        Input::Get().MoveTouch(finger->second, position);
    }
}

void EventPump::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::Get().focusEvent.Raise(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Releases that happen while another window has the focus may never arrive, so
            // everything held is let go here. Clearing the records as well makes late events of
            // those touches count as unknown.
            m_mouseHeld = false;
            m_fingers.clear();
            Input::Get().ReleaseAll();
            Application::Get().focusEvent.Raise(false);
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: Application::Get().SetInBackground(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: Application::Get().SetInBackground(false); break;
        default: break;
    }
}

}  // namespace stone
