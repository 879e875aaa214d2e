/*
 * Gives the machine's UTC time and the local zone's offset from it.
 */
#include "platform/system_clock.h"

#include <ctime>

namespace stone {

Clock::Instant SystemClock::UtcNow() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffsetAt(Instant at) const {
    const std::time_t moment = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    // Seconds east of UTC, summer time included: UTC+2 gives 7200. A failed conversion gives 0.
    return std::chrono::seconds(localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
}

}  // namespace stone
