#include <algorithm>

#include "core/main_model.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "level/game_controller.h"
#include "level/hero/player.h"
#include "playtest/level_setup.h"
#include "support/game_test.h"

namespace stone {
namespace {

// Where a hero may stand through trial 7's dragon fight: by an object of the map, or with its back to the wall on one
// side of it (`towardsWall` -1 or 1), where a hero driven out of the arena ends up.
struct Refuge {
    const char* name;
    const char* object;
    float towardsWall;
};

constexpr Refuge kRefuges[] = {
    {"ThePortItArrivesBy", "arrival-5", 0},
    {"TheWallBehindTheDoorHome", "home-5", 1},
};

class TrialSevenArena : public GameTest, public testing::WithParamInterface<Refuge> {
protected:
    static Vec2 Place(const Object& object, float towardsWall) {
        if (towardsWall == 0) return object.Position();
        constexpr float kHalfHero = 0.5f;
        const auto wall = Physics::Raycast(object.Position() + Vec2(0, 1), {towardsWall, 0}, kUnlimited, {"ground"});
        return wall ? Vec2(wall->point.x - towardsWall * kHalfHero, object.Position().y) : object.Position();
    }
};
INSTANTIATE_TEST_SUITE_P(Refuges, TrialSevenArena, testing::ValuesIn(kRefuges),
                         [](const auto& row) { return row.param.name; });

TEST_P(TrialSevenArena, AHeroWhoStandsThereIsOutOfTheDragonsLandingsAndItsBreath) {
    playtest::LaunchIntoChallenge(m_session, 7, 0);
    Play("until control\nwait 1");
    const Object* refuge = m_session.Find(GetParam().object);
    ASSERT_NE(refuge, nullptr);
    int lowest = MainModel::health;
    GameController::updateHealthEvent.Add(refuge, [&] { lowest = std::min(lowest, MainModel::health); });
    Player::Find()->Owner().SetPosition(Place(*refuge, GetParam().towardsWall));
    GameController::DoTrigger("boss", true);

    // A whole round: the bombing pass, the crash, and a fire attack by either wall.
    Play("wait 45");
    EXPECT_EQ(lowest, 100);
}

}  // namespace
}  // namespace stone
