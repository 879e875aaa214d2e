/*
 * Stages a boss fight and holds the checks that each `BossCase` goes through. `Enter` loads the
 * arena and adds listeners that record animations, announcements and lost health; `Wake` sets off
 * the intro; `Fight` chains the two and waits for the announcement. Tests then wait with `RunTo`
 * for animations to show up in `m_played`, and clear that list to start counting afresh. A stop
 * comes from `StopPlayer`, a revival from `checkPointEvent`.
 */
#include "bosses/boss_test.h"

#include <algorithm>

#include "challenge/challenge_controller.h"
#include "engine/physics/collider.h"

namespace stone {

// The mode is set before the level loads. The counters are cleared after that, right before the
// listeners are added, so nothing that starts during loading is recorded.
void BossTest::Enter(const std::string& boss, const std::string& overrides) {
    MainModel::modePlaying = boss.starts_with("challenge") ? ModeType::Challenge : ModeType::Normal;
    // Twenty rows of 32 cells: a wall one cell thick around an interior of 30 by 18. The hero's
    // cell is column 9 in the row above the floor, and its middle is x = 9.5.
    std::vector<std::string> rows(20, "#" + std::string(30, ' ') + "#");
    rows.front() = rows.back() = std::string(32, '#');
    rows[18][9] = 'H';
    // Empty overrides leave a trailing comma in the mapping, which YAML accepts.
    Load(rows, fmt::format("boss: {{extends: {}, position: [21.5, 0], {}}}", boss, overrides));
    GameController::ReadyPlay();

    m_boss = Named<Boss>("boss");
    m_played.clear();
    m_announced = m_lostHealth = 0;
    m_boss->spine->startEvent.Add(m_stage.Get(), [this](const TrackEntry& entry) {
        if (entry.Track() == 0) m_played.push_back(entry.Name());
    });
    GameController::activeBossEvent.Add(m_stage.Get(), [this](const Sprite*, bool offers) {
        ++m_announced;
        // With offers, play waits for the test to call `ReadyPlay`; without them it starts here.
        if (!offers) GameController::ReadyPlay();
    });
    GameController::updateHealthEvent.Add(m_stage.Get(), [this] {
        // A hit of 45 leaves 55, adds 45 to the sum and is healed at once, so the next hit is
        // measured from 100 again.
        m_lostHealth += 100 - MainModel::health;
        MainModel::health = 100;
    });
}

void BossTest::Wake() const {
    IsChallenge() ? GameController::DoTrigger("boss", true) : GameController::Ready();
}

void BossTest::Fight(const std::string& boss, const std::string& overrides) {
    Enter(boss, overrides);
    Wake();
    // A failed assertion ends this helper, not the test that called it.
    ASSERT_TRUE(RunUntil([this] { return m_announced > 0; }));
    m_played.clear();
    GameController::ReadyPlay();
}

// Deals the difference as a single hit. The target is cut to a whole number: a quarter of 50
// leaves 12. The boss must not be below the target already, or the hit would be negative.
void BossTest::WoundTo(float fraction) const {
    m_boss->Hurt(m_boss->currentHp() - static_cast<int>(fraction * static_cast<float>(m_boss->health)), false, 0);
}

int BossTest::Played(const std::string& animation) const {
    return static_cast<int>(std::ranges::count(m_played, animation));
}

bool BossTest::RunTo(const std::string& animation, float seconds) {
    // The count has to grow, so an animation that is already playing does not satisfy the wait; it
    // must begin again.
    const int before = Played(animation);
    return RunUntil([&] { return Played(animation) > before; }, seconds);
}

int BossTest::Hazards() const {
    const auto hurts = [](const Collider* box) { return box->IsRunning() && box->GetLayer() == Layer("trap"); };
    // Searches the whole level, so hit boxes on objects apart from the boss count too.
    return static_cast<int>(std::ranges::count_if(Level().GetAllInChildren<Collider>(), hurts));
}

// GoogleTest finds this overload by the argument's type and prints the boss's name for a parameter
// instead of its raw bytes.
void PrintTo(const BossCase& row, std::ostream* stream) {
    *stream << row.name;
}

TEST_P(EveryBoss, SleepsUntilWokenAndFightsOnlyAfterItsIntro) {
    const BossCase& row = GetParam();
    Enter(row.name, row.overrides);
    // Neither a different signal nor a checkpoint may wake the boss.
    GameController::DoTrigger("gate", true);
    GameController::checkPointEvent.Raise(HeroAt());
    RunFor(4);
    EXPECT_EQ(Played(TheBoss().animWin), 0);

    Wake();
    ASSERT_TRUE(RunTo(TheBoss().animWin, 2));
    // `ReadyPlay` during the intro must not bring the attacks forward. The time limit ends the
    // loop if no announcement comes.
    while (m_announced == 0 && Time::Now() < 20) {
        GameController::ReadyPlay();
        Frame();
    }
    EXPECT_EQ(m_announced, 1);
    EXPECT_EQ(Played(row.cycle.front()), 0);

    // Two calls must still start one cycle; a second cycle would show as a second opener.
    GameController::ReadyPlay();
    GameController::ReadyPlay();
    ASSERT_TRUE(RunTo(row.cycle.front()));
    RunFor(0.1f);
    EXPECT_EQ(Played(row.cycle.front()), 1);
}

TEST_P(EveryBoss, GoesThroughEveryPhaseUnderFireAndHurtsTheHero) {
    const BossCase& row = GetParam();
    Fight(row.name, row.overrides);
    const auto expectUnderFire = [this](const std::vector<std::string>& phases, int times) {
        m_played.clear();
        const auto done = [&] {
            return std::ranges::all_of(phases, [&](const std::string& phase) { return Played(phase) >= times; });
        };
        // Hits of zero damage keep the boss under fire without using up its health. 360 shots,
        // 0.25 seconds apart, allow 90 seconds. An empty list of phases is done at once, since
        // `all_of` holds for no elements.
        for (int shot = 0; shot < 360 && !done(); ++shot) {
            TheBoss().Hurt(0, false, 0);
            RunFor(0.25f);
        }
        for (const std::string& phase : phases) EXPECT_GE(Played(phase), times) << phase;
    };
    expectUnderFire(row.cycle, 2);
    WoundTo(0.25f);
    expectUnderFire(row.wounded, 1);
    EXPECT_GT(m_lostHealth, 0);
}

TEST_P(EveryBoss, ARevivalInAnyPhaseLeavesOneCleanCycle) {
    const BossCase& row = GetParam();
    const std::string& opener = row.reopener.empty() ? row.cycle.front() : row.reopener;
    for (const std::string& phase : row.cycle) {
        SCOPED_TRACE(phase);
        Fight(row.name, row.overrides);
        RunFor(0.4f);
        const int atRest = Hazards();
        for (const std::string& animation : row.opening) ASSERT_TRUE(RunTo(animation));
        ASSERT_TRUE(RunTo(phase));
        RunFor(0.05f);
        const int health = TheBoss().currentHp();

        GameController::StopPlayer();
        m_played.clear();
        GameController::checkPointEvent.Raise(HeroAt());
        // A boss may finish a jump first: the new cycle is the one that idles for the whole lead-in.
        float idleSince = Time::Now();
        // Each poll looks at what has begun since the last one. A start other than idling, or
        // another animation still playing, moves `idleSince` up to now. With a lead-in of 2, the
        // wait ends after just over 1.9 seconds of unbroken idling.
        const auto hasIdled = [&] {
            const std::string& idle = TheBoss().animIdle;
            if (Played(idle) < std::ssize(m_played) || TheBoss().spine->Playing().Name() != idle)
                idleSince = Time::Now();
            m_played.clear();
            return Time::Now() - idleSince > row.leadIn - 0.1f;
        };
        ASSERT_TRUE(RunUntil(hasIdled, 20));
        EXPECT_LE(Hazards(), atRest);
        // Crosses the end of the lead-in, about 0.1 seconds away. A cycle left over from before
        // the stop could add a second opener or an extra hit box.
        RunFor(0.25f);
        EXPECT_EQ(Played(opener), 1);
        EXPECT_EQ(TheBoss().currentHp(), health);
    }
}

TEST_P(EveryBoss, OnlyAChallengeBossRestsWhileTheHeroIsStopped) {
    const BossCase& row = GetParam();
    Fight(row.name, row.overrides);
    ASSERT_TRUE(RunTo(row.cycle.front()));
    GameController::StopPlayer();
    // Time for the phase under way to run out, before the wait for a new cycle.
    RunFor(8);
    EXPECT_EQ(RunTo(row.cycle.front(), 40), !IsChallenge());
    GameController::checkPointEvent.Raise(HeroAt());
    EXPECT_TRUE(RunTo(row.cycle.front()));
}

TEST_P(EveryBoss, DiesOnceInAnyPhaseWithItsReward) {
    const BossCase& row = GetParam();
    for (const std::string& phase : row.cycle) {
        SCOPED_TRACE(phase);
        Fight(row.name, row.overrides);
        int targets = 0;
        int magnets = 0;
        int kills = 0;
        float bar = 1;
        GameController::updatePointEvent.Add(m_stage.Get(), [&] { ++targets; });
        GameController::activeMagnetEvent.Add(m_stage.Get(), [&] { ++magnets; });
        GameController::updateBossHpEvent.Add(m_stage.Get(), [&](float remain) { bar = remain; });
        ChallengeController::onUpdateMonstersEvent.Add(m_stage.Get(), [&] { ++kills; });
        MainModel::remainPoint = 3;
        ASSERT_TRUE(RunTo(phase));
        RunFor(0.05f);

        WoundTo(0);
        // Further blows to a dead boss must not bring the reward twice, as the counters below
        // show.
        TheBoss().Hurt(10, false, 0);
        TheBoss().Dead();
        // The kill's own animations are dropped here; after them, neither waking nor reviving may
        // start another.
        m_played.clear();
        Wake();
        GameController::checkPointEvent.Raise(HeroAt());
        // `m_boss` turns null when the boss is destroyed, so `TheBoss()` must not be used from
        // here on.
        ASSERT_TRUE(RunUntil([this] { return !m_boss; }, 5));
        RunFor(2);

        EXPECT_EQ(m_played, std::vector<std::string>{});
        EXPECT_EQ(Hazards(), 0);
        EXPECT_EQ(bar, 0);
        EXPECT_EQ(kills, IsChallenge() ? 1 : 0);
        EXPECT_EQ(targets, IsChallenge() ? 0 : 1);
        EXPECT_EQ(magnets, IsChallenge() ? 0 : 1);
        EXPECT_EQ(MainModel::remainPoint, IsChallenge() ? 3 : 0);
        // The listeners hold references to counters that end with this pass, so the stage they
        // were added under goes first.
        DestroyNow(m_stage);
    }
}

}  // namespace stone
