#pragma once

#include <iosfwd>

namespace stone::playtest {

class Session;

/// Launches the game and wins every level in turn, and then the first after the list has wrapped. Between levels it
/// deals with the home screen as a player who watches no videos would, and buys the best weapon that it can afford.
/// Writes a line of JSON for each level. Fails when a level leaves the saved coins other than what the pickups that the
/// hero took were worth.
void PlayCampaign(Session& session, std::ostream& out);
/// From the home screen, deals with its popups as above and plays on, until a level is open.
void GoToNextLevel(Session& session);

}  // namespace stone::playtest
