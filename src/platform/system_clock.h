/*
 * Answers the engine's clock interface from the operating system's clock and time zone.
 */
#pragma once

#include "engine/base/clock.h"

namespace stone {

class SystemClock final : public Clock {
public:
    Instant UtcNow() const override;
    std::chrono::seconds UtcOffsetAt(Instant at) const override;
};

}  // namespace stone
