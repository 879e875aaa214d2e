/*
 * Plays the first boss level by script in the whole game and checks two rules. A death in the
 * fight costs a heart and restarts the boss's cycle without healing the boss, and a game in the
 * background stands still. Both tests come in through EnterTheFight and collect in m_played the
 * animations that the boss starts, which tells them when an attack has begun. Everything else is
 * read from the running game, such as stored hearts, the clock and the texts on screen.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bosses/boss.h"
#include "core/main_model.h"
#include "engine/base/application.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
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
    // Counts starts since the list was last cleared, so a result above 0 means that the animation
    // has begun, not that it has finished.
    int Played(const std::string& animation) const { return static_cast<int>(std::ranges::count(m_played, animation)); }

    /// Launches, and plays into the fight of the first boss level that the list holds, past its boost offer.
    void EnterTheFight() {
        Play("launch");
        // The level number comes from the loaded list, so the tests follow when the order of
        // levels changes.
        const int first = LevelConfig::instance->GetNextBossLevel();
        Play(fmt::format("level {}\nuntil shown boost/close\ntap boost/close\nuntil control", first));
    }

    std::vector<std::string> m_played;  ///< On the boss's main track
};

TEST_F(BossLevel, ADeathInTheFightSpendsAHeartAndTheBossBeginsAgainAndCanStillBeBeaten) {
    Play("set user-heart 1");
    EnterTheFight();
    // The short walk sets the save point that the revival needs; the assertion ends the test here
    // if it was not reached.
    Play("press right\nwait 0.4\nrelease right");
    ASSERT_TRUE(MainModel::savePoint) << "the checkpoint beside the start";
    const Ref<Boss> boss = World::Get().FindAll<Boss>().at(0);
    boss->spine->startEvent.Add(&boss->Owner(), [this](const TrackEntry& entry) {
        // Other tracks are left out, because an extra name would break the exact comparison of the
        // list after the revival.
        if (entry.Track() == 0) m_played.push_back(entry.Name());
    });
    m_session.Until([this] { return Played("attack_3_1") > 0; }, "the boss to attack");
    Play("wait 0.3");
    // Taken before the hero dies, so the equal value expected later shows that the revival leaves
    // the boss's health alone.
    const int health = boss->currentHp();

    float revivedAt = 0;
    // Clearing the list here removes the attack seen before the death. The next wait can then be
    // met only by a new attack, and the list holds just what the new cycle has played.
    GameController::checkPointEvent.Add(&boss->Owner(), [this, &revivedAt] {
        revivedAt = Time::Now();
        m_played.clear();
    });
    // Removes a full bar in one go, so the hero dies whatever health is left.
    GameController::UpdateHealth(-MainModel::S_MAX_HEALTH);
    Play("until control");
    EXPECT_EQ(StoredInt("user-heart"), 0);
    m_session.Until([this] { return Played("attack_3_1") > 0; }, "the boss to attack again");
    EXPECT_EQ(m_played, (std::vector<std::string>{"idle", "attack_3_1"}));
    // With a lead-in of 2.5 seconds and a tolerance of 0.1, the attack has to start between 2.4
    // and 2.6 seconds after the revival.
    EXPECT_NEAR(Time::Now() - revivedAt, kLeadIn, 0.1f) << "a new cycle idles for its lead-in first";
    EXPECT_EQ(boss->currentHp(), health);

    // The pilot takes over in the same fight, after the revival, so a win shows that the level can
    // still be finished from there.
    EXPECT_TRUE(playtest::PilotLevel(m_session).won);
}

/// What moves in a boss fight: the game's clock, the hero's health and hearts, and the boss.
std::string Moment(const Boss& boss) {
    // One string lets a single comparison cover every value. Three decimals make even a small
    // movement of the boss or its animation show up as a difference.
    return fmt::format("{:.3f} {} {} {:.3f},{:.3f} {} {:.3f}", Time::Now(), MainModel::health, MainModel::totalHeart,
                       boss.Position().x, boss.Position().y, boss.spine->Playing().Name(),
                       boss.spine->Playing().Time());
}

TEST_F(BossLevel, OutOfSightTheFightTheReviveOfferAndAVideoStandStillAndGoOnWhereTheyStood) {
    // With no heart to spend, the death further down leads to the revive offer, where the first
    // test's single heart led to a revival.
    Play("set user-heart 0");
    EnterTheFight();
    const Ref<Boss> boss = World::Get().FindAll<Boss>().at(0);
    boss->spine->startEvent.Add(&boss->Owner(), [this](const TrackEntry& entry) {
        if (entry.Track() == 0) m_played.push_back(entry.Name());
    });
    m_session.Until([this] { return Played("attack_3_1") > 0; }, "the boss to attack");
    Application& machine = m_session.Machine();
    // The hero stands in the fight, which would take its health within half a minute.
    const auto hidden = [&](const std::function<std::string()>& moment) {
        // The state must be the same after 30 seconds in the background, and different soon after
        // the return. The second check proves that the text does change while the game runs;
        // without it, a frozen or wrong text would pass the first.
        const std::string before = moment();
        machine.SetInBackground(true);
        Play("wait 30");
        EXPECT_EQ(moment(), before);
        machine.SetInBackground(false);
        // Longer than one second, so that a countdown shown in whole seconds changes at least
        // once.
        Play("wait 1.2");
        EXPECT_NE(moment(), before);
    };
    const float hiddenAt = Time::Now();
    hidden([&] { return Moment(*boss); });
    // About 31.2 seconds were played through in all, but the game's clock may show only the 1.2
    // after the return.
    EXPECT_NEAR(Time::Now() - hiddenAt, 1.2f, 0.02f) << "the game goes on from where it stood";
    EXPECT_EQ(StoredInt("user-heart"), 0);

    GameController::UpdateHealth(-MainModel::S_MAX_HEALTH);
    Play("until shown revive/content\nwait 2");
    hidden([this] { return m_session.Find("revive/text-time")->Require<Label>().text; });
    EXPECT_TRUE(m_session.IsShown("revive/content")) << "the offer still stands";

    Play("tap button-revive\nwait 1");
    // Joins the countdown with the position of each part of the film, so a picture that moved on
    // behind a stopped countdown would be noticed too.
    const auto video = [this] {
        std::string moment = m_session.Find("advert-video/countdown/text")->Require<Label>().text;
        for (const Object* part : m_session.Find("advert-video/film")->Children())
            moment += fmt::format(" {:.3f},{:.3f}", part->LocalPosition().x, part->LocalPosition().y);
        return moment;
    };
    hidden(video);
    Play("video\nuntil control");
    EXPECT_EQ(MainModel::health, MainModel::S_MAX_HEALTH) << "the video revived the hero";
}

}  // namespace
}  // namespace stone
