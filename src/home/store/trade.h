#pragma once

namespace stone {

class Component;

/// What the store's tabs and the carousel ask and do alike. A video's reward ends with `owner`.
namespace trade {

bool OwnsSkin(int skin);
bool OwnsWeapon(int weapon);
/// When the coins do not reach the price, offers the player a way to earn some and gives false.
bool RequireCoins(int price);
void WatchForCoins(Component& owner);
void WatchToTryWeapon(Component& owner, int weapon);

}  // namespace trade
}  // namespace stone
