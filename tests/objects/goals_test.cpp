/*
 * Checks the ways to win a level: a door that waits for the stars or a goal trigger, balls to be
 * freed, and a cage that needs a key. MainModel::remainPoint tells how many targets are left, the
 * name of the playing animation tells whether a door or cage has opened, and m_quit tells that the
 * level has ended.
 */
#include "engine/animation/figure.h"
#include "support/level_test.h"

namespace stone {
namespace {

class GoalsTest : public LevelTest {
protected:
    GoalsTest() {
        GameController::finishEvent.Add(&m_listener, [this](Vec2 /*start*/, Vec2 /*end*/) { ++m_finishes; });
    }

    // Any animation other than "idle" counts, so the door is open from the moment it starts to
    // move.
    bool IsDoorOpen() const { return Named<Figure>("door/figure").Playing().Name() != "idle"; }

    Object m_listener{"listener"};
    int m_finishes = 0;
};

TEST_F(GoalsTest, TheDoorWaitsForEveryStarAndThenWinsTheLevelOnce) {
    Play(kFlatGround, R"(
        door: {extends: home-door, position: [10, 0]}
        near: {extends: star, position: [8, 1]}
        far: {extends: star, position: [30, 1]})");
    Hold(Key::Right, 0.5f);
    RunFor(2);
    EXPECT_EQ(MainModel::remainPoint, 1);
    EXPECT_FALSE(IsDoorOpen());

    Teleport({30, 0});
    RunFor(1);
    EXPECT_EQ(MainModel::remainPoint, 0);
    EXPECT_FALSE(IsDoorOpen()) << "the hero is away";

    Teleport({10, 0});
    // At 0.9 seconds the door has opened but the finish is not yet reported; the count taken after
    // the quit shows that it came exactly once.
    RunFor(0.9f);
    EXPECT_TRUE(IsDoorOpen());
    EXPECT_EQ(m_finishes, 0);
    ASSERT_TRUE(RunUntil([this] { return m_quit.has_value(); }));
    EXPECT_EQ(m_finishes, 1);
}

TEST_F(GoalsTest, ALevelWithoutTargetsOpensItsDoorByTheGoalTrigger) {
    Play(kFlatGround, R"(
        door: {extends: home-door, position: [12, 0]}
        goal: {extends: goal-trigger, position: [9, 0]})");
    // Having no targets is not enough to open the door; the hero must reach the trigger at x = 9.
    RunFor(1);
    EXPECT_FALSE(IsDoorOpen());
    Hold(Key::Right, 0.4f);
    EXPECT_TRUE(IsDoorOpen());
}

TEST_F(GoalsTest, ABallIsFreedByAShotOrATouchButNotByTheHerosAim) {
    Play(kFlatGround, R"(
        ahead: {extends: ball, position: [10, 0]}
        behind: {extends: ball, position: [2, 0]})");
    // The hero has a ball on either side, and a second of merely standing there must free neither.
    RunFor(1);
    EXPECT_EQ(MainModel::remainPoint, 2);
    Hold(Key::S, 1);
    EXPECT_EQ(MainModel::remainPoint, 1);
    Hold(Key::Left, 0.45f);
    RunFor(1.5f);
    EXPECT_EQ(MainModel::remainPoint, 0);
    EXPECT_FALSE(Level().Find("ahead") || Level().Find("behind"));
}

TEST_F(GoalsTest, TheCageNeedsTheTargetsAndItsKey) {
    for (const bool keyFirst : {true, false}) {
        Play(kFlatGround, R"(
            cage: {extends: rescue-cage, position: [7, 0]}
            star: {extends: star, position: [30, 1]})");
        // The pass before has set it, and RunUntil below would return at once.
        m_quit.reset();
        int calls = 0;
        // Stands in for the lock: it answers the cage's call by switching the key's trigger on.
        // The counter is local to the pass, so the handler is added anew each time.
        GameController::keyActiveEvent.Add(&Level(), [&calls](const std::string& key, Vec2 /*lock*/) {
            ++calls;
            GameController::DoTrigger(key, true);
        });
        // Neither the right key switched off nor another key switched on may open the cage.
        GameController::DoTrigger("cage", false);
        GameController::DoTrigger("other", true);

        // Gives the key and the point in either order. The idle check comes before each step, so
        // it covers the cage with nothing given and then with only one of the two.
        for (const bool key : {keyFirst, !keyFirst}) {
            RunFor(3);
            EXPECT_EQ(Named<Figure>("cage/figure").Playing().Name(), "idle");
            key ? GameController::PickupKey("cage") : GameController::UpdatePoint(1);
        }
        ASSERT_TRUE(RunUntil([this] { return m_quit.has_value(); }));
        EXPECT_EQ(calls, 1);
    }
}

}  // namespace
}  // namespace stone
