#pragma once

#include <optional>
#include <string>
#include <vector>

namespace stone::playtest {

class Session;

/// The names of the campaign's levels. Runs a game of its own.
std::vector<std::string> CampaignLevels();

// These launch the game with the progress of a player who has come that far, and leave it on the start-up scene.

/// `level` is a number, or the name of a map, which need not be in the campaign. The weapon is by default the one that
/// a player would have by then. Gives the level's number.
int LaunchIntoLevel(Session& session, const std::string& level, std::optional<int> weapon = {});
/// `difficulty` runs from 0 to 2.
void LaunchIntoChallenge(Session& session, int level, int difficulty);

/// Takes a picture of the whole level that is open or about to open, which cannot be played on afterwards.
void ShootWholeLevel(Session& session, const std::string& fileName);

}  // namespace stone::playtest
