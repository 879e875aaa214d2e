#pragma once

#include "engine/base/clock.h"

namespace stone::playtest {

/// A calendar clock that moves only when it is told to. It starts at noon on 1 March 2027, in universal time.
class VirtualClock : public Clock {
public:
    Instant UtcNow() const override { return m_start + std::chrono::duration_cast<Instant::duration>(m_passed); }
    std::chrono::seconds UtcOffsetAt(Instant at) const override {
        return at >= m_offsetChange ? m_changedOffset : utcOffset;
    }

    void Advance(std::chrono::duration<double> time) { m_passed += time; }
    /// As when summer time begins or ends: that long from now on, local time is `offset` ahead of universal time.
    void ChangeOffsetIn(std::chrono::duration<double> time, std::chrono::seconds offset) {
        m_offsetChange = UtcNow() + std::chrono::duration_cast<Instant::duration>(time);
        m_changedOffset = offset;
    }

    /// Until a change.
    std::chrono::seconds utcOffset{0};

private:
    Instant m_start = std::chrono::sys_days{std::chrono::March / 1 / 2027} + std::chrono::hours{12};
    std::chrono::duration<double> m_passed{0};
    Instant m_offsetChange = Instant::max();
    std::chrono::seconds m_changedOffset{0};
};

}  // namespace stone::playtest
