#pragma once

#include "engine/base/clock.h"

namespace stone::playtest {

/// A calendar clock that moves only when it is told to. It starts at noon on 1 March 2027, in universal time.
class VirtualClock : public Clock {
public:
    Instant UtcNow() const override { return m_start + std::chrono::duration_cast<Instant::duration>(m_passed); }
    std::chrono::seconds UtcOffset() const override { return utcOffset; }

    void Advance(std::chrono::duration<double> time) { m_passed += time; }

    std::chrono::seconds utcOffset{0};

private:
    Instant m_start = std::chrono::sys_days{std::chrono::March / 1 / 2027} + std::chrono::hours{12};
    std::chrono::duration<double> m_passed{0};
};

}  // namespace stone::playtest
