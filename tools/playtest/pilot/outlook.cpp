/*
 * Sorts the things around the hero into columns one unit wide, so that a lookup by x finds the few
 * that may matter there. `Index` files a thing under each column that its drift can carry it into,
 * and `Near` reads one column. The columns point into `things`, so that vector must stay as it is
 * after `Index`.
 */
#include "playtest/pilot/outlook.h"

namespace stone::playtest {

void Outlook::Index(float left, float right) {
    constexpr float kMargin = 1.2f;
    m_left = left;
    m_columns.assign(static_cast<std::size_t>(right - left) + 1, {});
    // Clamping before the cast keeps far-off boxes within the range of an int. A box far to the
    // left ends at column -1, one far to the right starts past the last column, and both give an
    // empty loop.
    const auto column = [this](float x) { return std::clamp(x - m_left, -1.0f, static_cast<float>(m_columns.size())); };
    for (const Thing& thing : things) {
        float least = 0;
        float most = 0;
        for (const Vec2 offset : thing.drift) {
            least = std::min(least, offset.x);
            most = std::max(most, offset.x);
        }
        const int first = std::max(0, static_cast<int>(column(thing.box.min.x + least - kMargin)));
        const int last = std::min(static_cast<int>(m_columns.size()) - 1,
                                  static_cast<int>(column(thing.box.max.x + most + kMargin)));
        for (int i = first; i <= last; ++i) m_columns[i].push_back(&thing);
    }
}

const std::vector<const Outlook::Thing*>& Outlook::Near(float x) const {
    return m_columns[std::clamp(static_cast<int>(x - m_left), 0, static_cast<int>(m_columns.size()) - 1)];
}

}  // namespace stone::playtest
