#pragma once

#include <vector>

#include "engine/base/math.h"

namespace stone::playtest {

/// The pilot's picture of the hero's surroundings over the next few seconds, as upright boxes.
struct Outlook {
    /// How many physics steps it looks ahead.
    static constexpr int kHorizon = 200;

    enum class Kind { Solid, Ledge, Harmful, Lethal };

    struct Thing {
        Rect BoxAt(int step) const {
            if (drift.empty()) return box;
            const Vec2 offset = drift[std::min(step, kHorizon)];
            return {box.min + offset, box.max + offset};
        }

        Kind kind = Kind::Solid;
        Rect box;
        std::vector<Vec2> drift;  ///< Its offset after each step up to the horizon; empty when it stands still.
    };

    /// Sorts the things into columns; call it once they are all there.
    void Index(float left, float right);
    /// The things that may come near a hero at `x`.
    const std::vector<const Thing*>& Near(float x) const;

    std::vector<Thing> things;

private:
    float m_left = 0;
    std::vector<std::vector<const Thing*>> m_columns;
};

}  // namespace stone::playtest
