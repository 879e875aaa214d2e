#pragma once

#include <chrono>

#include "engine/base/current.h"

namespace stone {

/// The calendar clock of the machine.
class Clock : public Current<Clock> {
public:
    using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

    virtual ~Clock() = default;

    virtual Instant UtcNow() const = 0;
    /// Local time minus universal time at that moment: summer time changes it.
    virtual std::chrono::seconds UtcOffsetAt(Instant at) const = 0;

    std::chrono::seconds UtcOffset() const { return UtcOffsetAt(UtcNow()); }
    Instant LocalNow() const { return UtcNow() + UtcOffset(); }
};

}  // namespace stone
