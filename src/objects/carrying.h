#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace stone {

class Collider;
class Object;
class Player;

// A carrier makes the hero its child, and gives it back with `Player::ResetState`.

/// The hero, when this is its body collider and not one of its areas; else null.
Player* RiderOf(const Collider& collider);

/// Makes the hero a child of the carrier where it stands, unless it is one already.
void Board(Player& player, Object& carrier);

/// Gives the hero back, unless another carrier has taken it over meanwhile.
void Alight(Player& player, const Object& carrier);

/// How a crate or a boulder rides a lift: as the lift's child, unsmoothed, and back to the parent and scale that it had
/// at its start when it gets off.
class Cargo {
public:
    /// At the start of the cargo, which has a rigid body.
    void Keep(Object& cargo);
    /// Unless another lift has it already.
    void Load(Object& lift) const;
    void Unload() const;

private:
    Ref<Object> m_cargo;
    Ref<Object> m_parent;
    Vec2 m_scale{1, 1};
};

}  // namespace stone
