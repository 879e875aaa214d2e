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
    /// Local time minus universal time.
    virtual std::chrono::seconds UtcOffset() const = 0;

    Instant LocalNow() const { return UtcNow() + UtcOffset(); }
};

}  // namespace stone
