#pragma once

#include <chrono>

namespace stone {

/// Holds the main loop to the frame rate that `Application` wishes for, by sleeping.
class FramePacer {
public:
    /// Returns when the next frame is due, with the real seconds since the last one.
    float Wait();

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point m_last = Steady::now();
    Steady::time_point m_due = m_last;
};

}  // namespace stone
