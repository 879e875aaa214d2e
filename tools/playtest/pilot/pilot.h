#pragma once

#include <string>

namespace stone::playtest {

class Session;

struct LevelReport {
    std::string ToJson() const;

    int level = 0;
    std::string name;
    bool won = false;
    double seconds = 0;
    int deaths = 0;
    int damage = 0;
    int weapon = 0;
    int coins = 0;  ///< Level coins
    /// What the pickups that the hero took in the last load of the level were worth, in coins, as seen taken.
    int coinsTaken = 0;
};

/// Plays the level that is open, or about to open, until it is left: by the controls and buttons alone, along the route
/// of its map. Throws a `Failure` when it is stuck.
LevelReport PilotLevel(Session& session);

}  // namespace stone::playtest
