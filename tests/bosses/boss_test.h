#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "bosses/boss.h"
#include "support/level_test.h"

namespace stone {

/// A closed arena, 30 wide and 18 high with its floor at y = 0, the hero at x = 9.5 and a boss at x = 21.5.
class BossTest : public LevelTest {
protected:
    /// A template whose name starts with "challenge" is fought in that mode. `overrides` is YAML, as in `{...}`.
    void Enter(const std::string& boss, const std::string& overrides = "");
    void Wake() const;
    /// Enters, wakes, and runs to the start of the attack cycle.
    void Fight(const std::string& boss, const std::string& overrides = "");

    Boss& TheBoss() const { return *m_boss; }
    bool IsChallenge() const { return MainModel::modePlaying == ModeType::Challenge; }
    /// Leaves the boss that fraction of its health.
    void WoundTo(float fraction) const;

    /// How often the boss has begun the animation on its main track since `m_played` was cleared.
    int Played(const std::string& animation) const;
    /// Runs until the boss next begins the animation.
    [[nodiscard]] bool RunTo(const std::string& animation, float seconds = 60);
    /// The hit boxes that are switched on, bullets aside.
    int Hazards() const;

    Ref<Boss> m_boss;
    std::vector<std::string> m_played;
    int m_announced = 0;
    int m_lostHealth = 0;  ///< The hero is healed after every hit, and never falls.
};

/// One boss for the tests that all of them must pass. Each family instantiates `EveryBoss` with its own rows.
struct BossCase {
    std::string name;                    ///< Its template
    float leadIn = 0;                    ///< Seconds from a revival to `cycle.front()`
    std::vector<std::string> cycle;      ///< The animations of its phases at full health
    std::vector<std::string> wounded{};  ///< Those that it adds at a quarter of its health
    std::string reopener{};              ///< What a restarted cycle begins with, if not `cycle.front()`
    std::string overrides{};             ///< As for `Enter`
    std::vector<std::string> opening{};  ///< Played once before `cycle`, and again after a revival during them
};

void PrintTo(const BossCase& row, std::ostream* stream);

class EveryBoss : public BossTest, public testing::WithParamInterface<BossCase> {};

}  // namespace stone
