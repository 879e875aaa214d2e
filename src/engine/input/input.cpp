/*
 * Gathers key, touch, text and wheel reports as they come, and turns them into the state of one
 * frame in `BeginFrame`. Readers see only that state, so a report does not change it in the middle
 * of a frame. Keys are compared with those of the frame before, while touches carry a phase that
 * advances.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace stone {

std::vector<std::pair<std::string_view, Key>> NamesOf(Key /*key*/) {
    return {{"left", Key::Left},   {"right", Key::Right}, {"up", Key::Up},         {"down", Key::Down},
            {"space", Key::Space}, {"enter", Key::Enter}, {"escape", Key::Escape}, {"backspace", Key::Backspace},
            {"b", Key::B},         {"s", Key::S},         {"f2", Key::F2}};
}

void Input::SetKey(Key key, bool down) {
    m_down[Index(key)] = down;
    // Kept apart from `m_down`, so that a key pressed and released between two frames still counts
    // as held for one.
    if (down) m_pressedSinceFrame[Index(key)] = true;
}

void Input::BeginTouch(int id, Vec2 position) {
    m_pendingTouches.push_back({id, position, Touch::Phase::Began});
}

void Input::MoveTouch(int id, Vec2 position) {
    m_pendingTouches.push_back({id, position, Touch::Phase::Held});
}

void Input::EndTouch(int id, Vec2 position) {
    m_pendingTouches.push_back({id, position, Touch::Phase::Ended});
}

void Input::TurnWheel(Vec2 position, float notches) {
    m_pendingWheel = {position, m_pendingWheel.notches + notches};
}

void Input::ReleaseAll() {
    m_down.reset();
    // Cleared before the loop, whose `EndTouch` calls fill the list again; a touch that no frame
    // has seen yet vanishes without an end.
    m_pendingTouches.clear();
    for (const Touch& touch : m_touches) EndTouch(touch.id, touch.position);
}

void Input::BeginFrame() {
    m_heldBefore = std::exchange(m_held, m_down | std::exchange(m_pressedSinceFrame, {}));
    m_typed = std::exchange(m_pendingText, {});
    m_wheel = std::exchange(m_pendingWheel, {});

    std::erase_if(m_touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : m_touches) touch.phase = Touch::Phase::Held;

    // A touch begins or ends at most once a frame; whatever follows for it waits for the next one.
    for (const Touch& change : std::exchange(m_pendingTouches, {})) {
        const auto touch = std::ranges::find(m_touches, change.id, &Touch::id);
        if (touch == m_touches.end()) {
            if (change.phase == Touch::Phase::Began) m_touches.push_back(change);
        } else if (touch->phase != Touch::Phase::Held) {
            // A tap that begins and ends between two frames shows as `Began` now; its end goes
            // back to the list, and comes through next frame, when the phase is `Held`.
            m_pendingTouches.push_back(change);
        } else {
            touch->position = change.position;
            if (change.phase == Touch::Phase::Ended) touch->phase = change.phase;
        }
    }
}

}  // namespace stone
