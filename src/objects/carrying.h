#pragma once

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

}  // namespace stone
