#pragma once

#include "engine/base/clock.h"

namespace stone {

class SystemClock final : public Clock {
public:
    Instant UtcNow() const override;
    std::chrono::seconds UtcOffset() const override;
};

}  // namespace stone
