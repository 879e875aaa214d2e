/*
 * Drives the game through text commands and checks that a named sound appears in the state it
 * reports. Each table row launches a level, optionally swaps in a small room, waits for control
 * and then runs its steps. Reading the state also empties its list of sounds, and the helper
 * relies on this to separate the steps from what came before.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "packer/build.h"
#include "playtest/level_setup.h"
#include "support/game_test.h"
#include "support/room.h"

namespace stone {
namespace {

using testing::Contains;

class GameSounds : public GameTest {
protected:
    /// The sounds that a `state` after the steps lists.
    std::vector<std::string> Heard(const std::string& steps) {
        // This reply is thrown away: reading it drops the sounds of the launch and the menus, so
        // the second reply covers the steps alone.
        Play("state");
        return nlohmann::json::parse(Play(steps + "\nstate"))["sounds"];
    }
};

TEST_F(GameSounds, EachKeyEventPlaysItsNamedSound) {
    // An empty `objects` keeps the level's own map. `event` serves only to name the row in a
    // failure message.
    const struct {
        std::string event, level, objects, steps, sound;
    } events[] = {
        {"a jump", "sample", "", "press jump\nwait 0.1\nrelease jump", "player_jump"},
        {"a coin", "sample", "coin: {extends: coin, position: [2, 0.5]}", "press right\nwait 0.5", "collect_coin"},
        {"a hurt", "sample", "spikes: {extends: spikes, position: [2.5, 0]}", "press right\nwait 0.5",
         "player_being_hit"},
        {"a death", "sample", "lava: {extends: lava, position: [3, 1.5]}", "press right\nwait 1", "ball-dead"},
        {"a win", "sample",
         "goal: {extends: goal-trigger, position: [3, 0]}\ndoor: {extends: home-door, position: [5, 0]}",
         "press right\nwait 0.55\nrelease right\nwait 6", "ball-complete"},
        {"a button", "sample", "", "tap button-pause", "ui_click"},
        // Where the fight begins, the boss is within reach.
        {"a boss's hit", "boss-1", "", "press right\nwait 1.5\nrelease right\npress fire\nwait 2",
         "weapon_impact_success"},
    };
    for (const auto& [event, level, objects, steps, sound] : events) {
        SCOPED_TRACE(event);
        playtest::LaunchIntoLevel(m_session, level);
        // In place of the sample map: a floor with the hero, and the objects.
        if (!objects.empty()) {
            // Mounted after the launch command but before the wait for the Level scene, so that
            // the replaced template is the one the scene uses.
            Assets::Get().Mount(
                packer::ParseYaml("templates:\n" + Room("level-sample", "world-meadow", {}, objects), "room"));
        }
        Play("until scene Level\nuntil control\nuntil hidden transition/layer");
        // The boss level puts a boost window in front of the player; control has to be awaited
        // again once it is closed.
        if (level != "sample") Play("until shown boost/close\ntap boost/close\nuntil control");
        // Contains, not equality, because the steps may start other sounds as well.
        EXPECT_THAT(Heard(steps), Contains(sound));
    }
    EXPECT_TRUE(Heard("").empty()) << "each state lists only what has started since the last";
}

}  // namespace
}  // namespace stone
