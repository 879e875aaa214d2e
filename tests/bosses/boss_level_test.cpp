#include <algorithm>
#include <string>
#include <vector>

#include "bosses/boss.h"
#include "core/main_model.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"
#include "level/level_config.h"
#include "playtest/pilot/pilot.h"
#include "support/game_test.h"

namespace stone {
namespace {

constexpr float kLeadIn = 2.5f;  ///< Seconds from a revival to the first attack of the boss's new cycle

/// The first boss level, in the whole game.
class BossLevel : public GameTest {
protected:
    int Played(const std::string& animation) const { return static_cast<int>(std::ranges::count(m_played, animation)); }

    std::vector<std::string> m_played;  ///< On the boss's main track
};

TEST_F(BossLevel, ADeathInTheFightSpendsAHeartAndTheBossBeginsAgainAndCanStillBeBeaten) {
    Play("set user-heart 1\nlaunch");
    const int first = LevelConfig::instance->GetNextBossLevel();
    Play(fmt::format("level {}\nuntil shown boost/close\ntap boost/close\nuntil control", first));
    Play("press right\nwait 0.4\nrelease right");
    ASSERT_TRUE(MainModel::savePoint) << "the checkpoint beside the start";
    const Ref<Boss> boss = World::Get().FindAll<Boss>().at(0);
    boss->spine->startEvent.Add(&boss->Owner(), [this](const TrackEntry& entry) {
        if (entry.Track() == 0) m_played.push_back(entry.Name());
    });
    m_session.Until([this] { return Played("attack_3_1") > 0; }, "the boss to attack");
    Play("wait 0.3");
    const int health = boss->currentHp();

    float revivedAt = 0;
    GameController::checkPointEvent.Add(&boss->Owner(), [this, &revivedAt] {
        revivedAt = Time::Now();
        m_played.clear();
    });
    GameController::UpdateHealth(-MainModel::S_MAX_HEALTH);
    Play("until control");
    EXPECT_EQ(StoredInt("user-heart"), 0);
    m_session.Until([this] { return Played("attack_3_1") > 0; }, "the boss to attack again");
    EXPECT_EQ(m_played, (std::vector<std::string>{"idle", "attack_3_1"}));
    EXPECT_NEAR(Time::Now() - revivedAt, kLeadIn, 0.1f) << "a new cycle idles for its lead-in first";
    EXPECT_EQ(boss->currentHp(), health);

    EXPECT_TRUE(playtest::PilotLevel(m_session).won);
}

}  // namespace
}  // namespace stone
