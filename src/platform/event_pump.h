#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/base/math.h"

union SDL_Event;

namespace stone {

/// Turns SDL's events into keys, touches and text for `Input`, and signals for `Application`.
class EventPump {
public:
    /// `windowSize` is in the points that mouse positions come in.
    void Handle(const SDL_Event& event, Vec2 windowSize);

private:
    void HandleFinger(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);

    std::map<std::pair<std::int64_t, std::int64_t>, int> m_fingers;  ///< Device and finger to touch id
    int m_lastTouchId = 0;
    bool m_mouseHeld = false;
};

}  // namespace stone
