#include "home/widgets/countdown.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/game_constant.h"
#include "core/model/calendar.h"
#include "core/model/stored.h"
#include "core/remote_config.h"
#include "engine/base/settings.h"

namespace stone {

namespace {

constexpr double kLuckySpinSeconds = 12 * 60 * 60;

/// Rounded up, so that a wait begins on its full length and never shows zero.
long WholeSeconds(double seconds) {
    return std::lround(std::ceil(std::max(seconds, 0.0)));
}

}  // namespace

Countdown Countdown::Chest() {
    return {GameConstant::PLAYER_PREF_CHEST_START_TIME, GameConstant::PLAYER_PREF_CHEST_COUNTDOWN_TIME,
            static_cast<double>(RemoteConfig::chestCountDownTime)};
}

Countdown Countdown::LuckySpin() {
    return {GameConstant::PLAYER_PREF_LUCKY_SPIN_START_TIME, GameConstant::PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME,
            kLuckySpinSeconds};
}

double Countdown::StartTime() const {
    const double now = calendar::UnixSeconds();
    return std::min(stored::Read(m_startKey, now), now);
}

// A length stored under an earlier, longer value must not outlast it: the chest would stay shut after the value is
// mended.
double Countdown::Length() const {
    return std::min(stored::Read(m_lengthKey, m_defaultLength), m_defaultLength);
}

double Countdown::Remaining() const {
    const double start = StartTime();
    return Length() - (calendar::UnixSeconds() - start);
}

void Countdown::Begin() const {
    stored::Write(m_startKey, StartTime());
    stored::Write(m_lengthKey, Length());
    Settings::Get().Flush();
}

void Countdown::Clear() const {
    Settings::Get().Remove(m_startKey);
    Settings::Get().Remove(m_lengthKey);
    Settings::Get().Flush();
}

std::string MinutesText(double seconds) {
    const long whole = WholeSeconds(seconds);
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

std::string HoursText(double seconds) {
    return fmt::format("{:02}:{}", WholeSeconds(seconds) / 3600, MinutesText(seconds));
}

}  // namespace stone
