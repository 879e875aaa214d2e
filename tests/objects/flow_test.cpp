/*
 * Checks the objects that steer the course of a level: checkpoints, monster spawners, queues of
 * spawners and dummies that leave another object behind. Each test builds a small level from text,
 * moves time on in measured steps and destroys or teleports things in between. The fixture records
 * the key of each trigger event in m_signals, which shows when a spawner or a queue reports that
 * it is done.
 */
#include "enemies/object_base.h"
#include "support/level_test.h"

namespace stone {
namespace {

// The listener is the owner under which the handler is added. The on flag is dropped, so a key is
// recorded whether it is switched on or off.
class FlowTest : public LevelTest {
protected:
    FlowTest() {
        GameController::triggerEvent.Add(&m_listener,
                                         [this](const std::string& key, bool /*on*/) { m_signals.push_back(key); });
    }

    Object m_listener{"listener"};
    std::vector<std::string> m_signals;
};

TEST_F(FlowTest, TheLastCheckpointLitIsTheOneThatCounts) {
    Play(kFlatGround, R"(
        first: {extends: checkpoint, position: [8, 0]}
        second: {extends: checkpoint, position: [12, 0]})");
    Hold(Key::Right, 1);
    // The way back leads the hero towards the first checkpoint again, which stays lit but must not
    // take the save point back.
    Hold(Key::Left, 1);
    EXPECT_EQ(MainModel::savePoint, Vec2(12, 0));
    EXPECT_TRUE(Named("first/lit").IsActive());
    EXPECT_FALSE(Named("first/unlit").IsActive());
}

TEST_F(FlowTest, ASpawnerBringsMonstersInTurnSkipsLostOnesAndSignalsEvenWhenItIsGone) {
    Play(kFlatGround, R"(
        a: {extends: chest, position: [30, 0]}
        lost: {extends: chest, position: [32, 0]}
        b: {extends: chest, position: [34, 0]}
        spawner:
          extends: spawner
          position: [20, 0]
          ObjectSpawnMonster:
            m_keyTrigger: done
            _monsters: [{objectMonster: a}, {objectMonster: lost}, {objectMonster: b, timeSpawn: 1}])");
    // Time alone starts nothing: the spawner at x = 20 waits until the hero comes near, here at x
    // = 16.
    RunFor(2);
    EXPECT_FALSE(Named("a").IsActive());

    Teleport({16, 0});
    RunFor(0.5f);
    // Destroyed before its turn, so the spawner meets an entry whose object is gone and has to
    // pass on to b.
    Destroy(Named("lost"));
    RunFor(0.8f);
    EXPECT_TRUE(Named("a").IsActive());
    // 1.3 seconds after the teleport the monster is visible but its behaviour is still switched
    // off while it appears.
    EXPECT_FALSE(Named<ObjectBase>("a").IsEnabled());
    EXPECT_FALSE(Named("b").IsActive());
    RunFor(1.5f);
    EXPECT_TRUE(Named<ObjectBase>("b").IsRunning());
    EXPECT_TRUE(IsNear(Named("b/figure").LocalScale(), {1, 1}));

    // With the spawner and a gone, b alone still holds the signal back; it comes within 1.1
    // seconds of b's end, and just once.
    Destroy(Named("spawner"));
    Destroy(Named("a"));
    RunFor(2);
    EXPECT_TRUE(m_signals.empty());
    Destroy(Named("b"));
    RunFor(1.1f);
    EXPECT_EQ(m_signals, std::vector<std::string>{"done"});
}

TEST_F(FlowTest, AQueueWaitsForEachSpawnerAndPassesOtherObjects) {
    Play(kFlatGround, R"(
        queue: {extends: spawn-queue, position: [5, 0], ObjectSpawnQueue: {m_keyTrigger: all, m_queue: [one, plain, two]}}
        one: {extends: spawner, position: [5, 0], ObjectSpawnMonster: {_monsters: [{objectMonster: a}]}}
        two: {extends: spawner, position: [5, 0], ObjectSpawnMonster: {_monsters: [{objectMonster: b}]}}
        plain: {}
        a: {}
        b: {})");
    RunFor(3);
    EXPECT_TRUE(Named("a").IsActive());
    EXPECT_FALSE(Named("plain").IsActive() || Named("b").IsActive());
    Destroy(Named("a"));
    RunFor(3);
    // The plain object is switched on and passed without waiting for its end, so b appears in the
    // same step.
    EXPECT_TRUE(Named("plain").IsActive() && Named("b").IsActive());
    // Counting one key leaves room for other signals in the list.
    EXPECT_EQ(std::ranges::count(m_signals, "all"), 0);
    Destroy(Named("b"));
    RunFor(0.1f);
    EXPECT_EQ(std::ranges::count(m_signals, "all"), 1);
    EXPECT_FALSE(Level().Find("queue"));
}

TEST_F(FlowTest, ADummyIsReplacedOnlyDuringPlay) {
    Play(kFlatGround, R"(
        early: {position: [20, 3], ObjectDummy: {dummyObject: $checkpoint}}
        late: {ObjectDummy: {dummyObject: $chest}})");
    DestroyNow(Named("early"));
    EXPECT_TRUE(IsNear(Named("checkpoint").Position(), {20, 3}));
    // After quitting, the same destruction must leave nothing behind, as objects are also
    // destroyed when a level is taken down.
    GameController::Quit(QuitGameReason::Back);
    DestroyNow(Named("late"));
    EXPECT_FALSE(Level().Find("chest"));
}

}  // namespace
}  // namespace stone
