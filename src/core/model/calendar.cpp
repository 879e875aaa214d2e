#include "core/model/calendar.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"

namespace stone::calendar {
namespace {

using namespace std::chrono;

constexpr double kSecondsPerDay = 86400;
constexpr double kFarSeconds = 1e11;  // Some 3,000 years from 1970: an instant further off would not fit.

std::int64_t Ticks(Clock::Instant instant) {
    using Tick = duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    return Tick(instant - sys_days(year(1) / January / 1)).count();
}

}  // namespace

double UnixSeconds() {
    return duration<double>(Clock::Get().UtcNow().time_since_epoch()).count();
}

std::int64_t UtcTicks() {
    return Ticks(Clock::Get().UtcNow());
}

std::int64_t LocalTicks() {
    return Ticks(Clock::Get().LocalNow());
}

bool IsToday(double unixSeconds) {
    // Each moment with its own offset: one side of a change of summer time may be an hour off the other.
    const auto localDay = [](double moment) {
        const Clock::Instant instant(
            round<milliseconds>(duration<double>(std::clamp(moment, -kFarSeconds, kFarSeconds))));
        const double offset = duration<double>(Clock::Get().UtcOffsetAt(instant)).count();
        return std::floor((moment + offset) / kSecondsPerDay);
    };
    return localDay(unixSeconds) == localDay(UnixSeconds());
}

}  // namespace stone::calendar
