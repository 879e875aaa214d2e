#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/current.h"
#include "engine/base/math.h"

namespace stone {

enum class Key { Left, Right, Up, Down, Space, Enter, Escape, Backspace, B, S, F2, Count };

/// In lower case, as scene data names them: "space", "enter", "f2".
std::vector<std::pair<std::string_view, Key>> NamesOf(Key);

/// A finger, or the mouse while its button is held.
struct Touch {
    enum class Phase { Began, Held, Ended };

    int id = 0;
    Vec2 position;  ///< Screen pixels from the bottom left corner.
    Phase phase = Phase::Began;
};

/// The turns of a mouse wheel in one frame.
struct WheelTurn {
    Vec2 position;      ///< Of the mouse, in screen pixels from the bottom left corner.
    float notches = 0;  ///< Away from the user; none when the wheel did not turn.
};

/// Keys and touches as they stand in this frame. A press is seen as held for at least one frame, however short it was.
class Input : public Current<Input> {
public:
    static bool IsHeld(Key key) { return Get().m_held[Index(key)]; }
    static bool WentDown(Key key) { return IsHeld(key) && !Get().m_heldBefore[Index(key)]; }
    static bool WentUp(Key key) { return !IsHeld(key) && Get().m_heldBefore[Index(key)]; }
    /// Includes the touches that end in this frame.
    static const std::vector<Touch>& Touches() { return Get().m_touches; }
    /// UTF-8 typed since the last frame.
    static const std::string& TypedText() { return Get().m_typed; }
    static const WheelTurn& Wheel() { return Get().m_wheel; }

    // For the platform and for scripted play; seen from the next frame on.
    void SetKey(Key key, bool down);
    void BeginTouch(int id, Vec2 position);
    void MoveTouch(int id, Vec2 position);
    void EndTouch(int id, Vec2 position);
    void Type(const std::string& text) { m_pendingText += text; }
    /// Turns that come within one frame add up, and are seen where the mouse was at the last of them.
    void TurnWheel(Vec2 position, float notches);
    /// For when the window loses focus, and would miss the releases.
    void ReleaseAll();

    void BeginFrame();

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    Keys m_down;
    Keys m_pressedSinceFrame;
    Keys m_held;
    Keys m_heldBefore;
    std::vector<Touch> m_touches;
    std::vector<Touch> m_pendingTouches;
    std::string m_typed;
    std::string m_pendingText;
    WheelTurn m_wheel;
    WheelTurn m_pendingWheel;
};

}  // namespace stone
