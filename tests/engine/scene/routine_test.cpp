/*
 * Checks when coroutines attached to a probe run, pause and end. Small routines append to a string
 * or set a flag owned by the test, and the test compares that trace after a run. The nested pair
 * also calls back into the test, which lets a routine disable, stop or destroy its own owner while
 * it is running.
 */
#include "engine/animation/tween.h"
#include "probe.h"

namespace stone {
namespace {

// The kind of wait is a parameter, so the same loop serves for scaled and for real time.
Routine Tick(std::string* trace, Wait (*wait)(float)) {
    for (;;) {
        *trace += "t";
        co_await wait(0.5f);
    }
}

Routine Inner(std::string* trace, std::function<void()> act) {
    co_await NextFrame();
    // This may end the routine's owner while the routine runs. The line after it still executes,
    // since a coroutine can stop only where it waits.
    act();
    *trace += "acted ";
    co_await NextFrame();
    *trace += "inner ";
}

Routine Outer(std::string* trace, std::function<void()> act) {
    co_await Inner(trace, act);
    *trace += "outer";
}

Routine Slide(Object* object, bool* arrived) {
    co_await tween::MoveX(object, 1, 0.5f);
    *arrived = true;
}

TEST_F(SceneTest, ARoutineRunsAtOnceAndOnlyRealWaitsPassWhilePaused) {
    std::string scaled;
    std::string real;
    SceneProbe& probe = MakeProbe();
    probe.Start(Tick(&scaled, Seconds));
    probe.Start(Tick(&real, RealSeconds));
    EXPECT_EQ(scaled, "t");
    RunFor(1);
    // One t comes at the start and one after each half second. In the paused second only the
    // real-time routine gains two more, which makes five.
    EXPECT_EQ(scaled, "ttt");
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(scaled, "ttt");
    EXPECT_EQ(real, "ttttt");
}

TEST_F(SceneTest, ANestedRoutineThatEndsItsOwnOwnerRunsOnlyToItsNextWait) {
    // Disabling the probe leaves its routines running, so the whole chain finishes. The other four
    // end both the inner and the outer routine at the next wait, even when the object is active
    // again at once.
    const std::pair<void (*)(SceneProbe&), const char*> cases[] = {
        {[](SceneProbe& probe) { probe.SetEnabled(false); }, "acted inner outer"},
        {[](SceneProbe& probe) { probe.StopAllRoutines(); }, "acted "},
        {[](SceneProbe& probe) { Destroy(probe); }, "acted "},
        {[](SceneProbe& probe) { DestroyNow(probe); }, "acted "},
        {[](SceneProbe& probe) { probe.SetActive(false), probe.SetActive(true); }, "acted "},
    };
    for (const auto& [act, expected] : cases) {
        std::string trace;
        SceneProbe& probe = MakeProbe();
        const RoutineHandle routine = probe.Start(Outer(&trace, [&probe, act = act] { act(probe); }));
        RunFor(0.1f);
        EXPECT_EQ(trace, expected);
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(SceneTest, ARoutineGoesOnAfterATweenUnlessThatIsKilled) {
    for (const bool kill : {false, true}) {
        bool arrived = false;
        SceneProbe& probe = MakeProbe();
        const RoutineHandle routine = probe.Start(Slide(&probe.Owner(), &arrived));
        RunFor(0.25f);
        if (kill) tween::Kill(probe.Owner());
        RunFor(0.25f);
        // A killed tween does not count as finished: the routine ends with it and never reaches
        // the line after its wait.
        EXPECT_EQ(arrived, !kill);
        EXPECT_FALSE(routine.IsRunning());
    }
}

}  // namespace
}  // namespace stone
