#pragma once

#include <cstdint>

/// The calendar clock in the units that saved games use.
namespace stone::calendar {

/// Ticks count from 0001-01-01.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;

/// Since 1970-01-01 UTC, with fractions.
double UnixSeconds();
std::int64_t UtcTicks();
std::int64_t LocalTicks();
/// Whether that moment lies between the last local midnight and the next.
bool IsToday(double unixSeconds);

}  // namespace stone::calendar
