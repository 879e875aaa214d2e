#pragma once

#include <string>

#include "engine/base/current.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

namespace stone {

enum class Platform { Desktop, Android, IPhone };

/// What the game and the machine that runs it tell each other. The platform layer, or a test, writes the facts and
/// raises the signals; the game writes the wishes.
class Application : public Current<Application> {
public:
    // Facts
    std::string identifier;
    Platform platform = Platform::Desktop;
    std::string language = "en";  ///< ISO 639-1
    bool reachable = true;        ///< The outside services can be reached.
    Vec2 screenSize{1280, 720};   ///< Pixels
    float safeInsetLeft = 0;      ///< Pixels hidden by a notch
    int refreshRate = 60;
    bool realTime = false;   ///< Frames follow the wall clock, as they do not in scripted play.
    bool developer = false;  ///< The shortcuts for developers are open (`--developer`).

    // Signals
    Event<bool> pauseEvent;  ///< Raised by `SetInBackground`: true on going to the background, false on coming back.
    Event<bool> focusEvent;
    Event<> quitEvent;  ///< Raised once, while the scene is still whole.

    // Wishes
    int targetFrameRate = 60;
    bool verticalSync = false;
    bool keepScreenAwake = false;
    Event<const std::string&> openUrlEvent;

    /// Out of sight, as a hidden or minimised window, or a phone's application that another covers. The engine then
    /// holds the whole game where it stands, and goes on from there on coming back.
    bool IsInBackground() const { return m_inBackground; }
    /// Raises `pauseEvent` when it changes, and says so in the log.
    void SetInBackground(bool inBackground);

    /// Ends the program after this frame. With a `failure` it prints that line and its status is not zero.
    void Quit(std::string failure = "") {
        m_quitting = true;
        if (m_failure.empty()) m_failure = std::move(failure);
    }
    bool IsQuitting() const { return m_quitting; }
    const std::string& Failure() const { return m_failure; }

private:
    bool m_inBackground = false;
    bool m_quitting = false;
    std::string m_failure;
};

}  // namespace stone
