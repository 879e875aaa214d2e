#pragma once

#include <iosfwd>
#include <optional>

namespace stone::playtest {

class Session;

/// Launches the game and wins every level in turn, and then the first after the list has wrapped. Between levels it
/// deals with the home screen as a player who watches no videos would, and takes up the best weapon that it owns or
/// can afford. Given a weapon, it starts from a save that holds it, buys none, and takes it up again whenever a prize
/// has put another in hand. Writes a line of JSON for each level. Fails when a level leaves the saved coins other than
/// what the pickups that the hero took were worth.
void PlayCampaign(Session& session, std::ostream& out, std::optional<int> weapon = {});
/// From the home screen, deals with its popups and the store as above and plays on, until a level is open.
void GoToNextLevel(Session& session, std::optional<int> weapon = {});

}  // namespace stone::playtest
