#pragma once

#include <string>

namespace stone {

/// A wait whose start and length are kept in the settings store, so that it runs on while the game is closed.
class Countdown {
public:
    static Countdown Chest();
    static Countdown LuckySpin();

    /// Seconds, never more than the length, which is the stored one or the present one if that is shorter: a clock
    /// that was set back does not lengthen the wait.
    double Remaining() const;
    /// Starts it now, unless it is running already.
    void Begin() const;
    void Clear() const;

private:
    Countdown(const char* startKey, const char* lengthKey, double defaultLength)
        : m_startKey(startKey), m_lengthKey(lengthKey), m_defaultLength(defaultLength) {}

    double StartTime() const;
    double Length() const;

    const char* m_startKey;
    const char* m_lengthKey;
    double m_defaultLength;
};

/// As "04:59"; hours are not shown.
std::string MinutesText(double seconds);
/// As "11:59:59".
std::string HoursText(double seconds);

}  // namespace stone
