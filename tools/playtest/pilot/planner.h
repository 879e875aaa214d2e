#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "playtest/pilot/hero_model.h"

namespace stone::playtest {

/// What the pilot wants for the next few seconds.
struct Wish {
    /// Points to touch in turn. The wish is met on firm ground after the first; the others say where to head next.
    std::vector<Vec2> points{};
    /// Without points: the hero keeps out of harm's way near this place...
    Vec2 post{};
    /// ...and faces this one from a fair distance.
    std::optional<Vec2> foe{};
};

struct Plan {
    std::deque<Move> moves;
    float risk = 0;  ///< The cost of the moves, apart from their time.
    bool arrives = false;
};

/// Whether a hero's body touches a point of its route.
bool Touches(const HeroModel& hero, Vec2 point);

/// Searches the ways of pressing the keys. When the first point is out of reach, the plan goes as near to it as is
/// safe.
Plan MakePlan(const Outlook& outlook, const HeroModel& hero, const Wish& wish);

/// Whether the rest of a plan would still turn out as it was meant to.
bool StillHolds(const Plan& plan, const Outlook& outlook, HeroModel hero, const Wish& wish, bool touchedFirst);

}  // namespace stone::playtest
