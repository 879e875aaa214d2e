#include "core/model/calendar.h"

#include <cmath>

#include "engine/base/clock.h"

namespace stone::calendar {
namespace {

using namespace std::chrono;

constexpr double kSecondsPerDay = 86400;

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
    const double offset = duration<double>(Clock::Get().UtcOffset()).count();
    const auto localDay = [offset](double moment) { return std::floor((moment + offset) / kSecondsPerDay); };
    return localDay(unixSeconds) == localDay(UnixSeconds());
}

}  // namespace stone::calendar
