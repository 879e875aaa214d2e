#pragma once

#include "playtest/pilot/outlook.h"

namespace stone::playtest {

/// What the pilot holds down for one frame.
struct Move {
    int direction = 0;
    bool jump = false;
};

/// The pilot's feel for how the hero moves: an upright box that runs, jumps and falls.
struct HeroModel {
    static constexpr float kRunSpeed = 9;
    static constexpr float kJumpSpeed = 20;
    static constexpr Vec2 kSize{0.8f, 1.8f};

    /// What a step in harm's way costs, against 1 for a step of time.
    static constexpr float kHarm = 60;
    static constexpr float kDeath = 1e5f;

    /// One frame: a physics step with the keys of the frame before, and then the new keys. Gives what that cost.
    float Advance(const Outlook& outlook, Move move);

    Rect Box() const { return {feet - Vec2{kSize.x / 2, 0}, feet + Vec2{kSize.x / 2, kSize.y}}; }

    Vec2 feet;
    float rise = 0;  ///< Units a second
    int direction = 0;
    int facing = 1;
    int step = 0;
    bool grounded = false;

private:
    void Run(const Outlook& outlook);
    /// Gives how much of the hero's width is supported.
    float Fall(const Outlook& outlook);
    float Exposure(const Outlook& outlook) const;
};

}  // namespace stone::playtest
