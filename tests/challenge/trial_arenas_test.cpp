#include <algorithm>

#include "core/main_model.h"
#include "engine/scene/object.h"
#include "level/game_controller.h"
#include "level/hero/player.h"
#include "playtest/level_setup.h"
#include "support/game_test.h"

namespace stone {
namespace {

class TrialArena : public GameTest {};

TEST_F(TrialArena, AHeroWhoArrivesForTheDragonStandsOutOfItsLandingsAndItsBreath) {
    playtest::LaunchIntoChallenge(m_session, 7, 0);
    Play("until control\nwait 1");
    int lowest = MainModel::health;
    GameController::updateHealthEvent.Add(m_session.Find("arrival-5"),
                                          [&] { lowest = std::min(lowest, MainModel::health); });
    Player::Find()->Owner().SetPosition(m_session.Find("arrival-5")->Position());
    GameController::DoTrigger("boss", true);

    // A whole round: the bombing pass, the crash, and a fire attack by either wall.
    Play("wait 45");
    EXPECT_EQ(lowest, 100);
}

}  // namespace
}  // namespace stone
