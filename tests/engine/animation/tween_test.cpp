/*
 * Checks tweens for where they start and end, how they loop, when they complete and whose death
 * silences them. The fixture offers an object to move and a separate witness that owns the
 * listeners, so callbacks do not hang on the moved object. Tests set up a tween, let time pass and
 * compare positions and the number of completions.
 */
#include "engine/animation/tween.h"

#include "support/engine_test.h"

namespace stone {
namespace {

class TweenTest : public EngineTest {
protected:
    // Returns the tween it was given, so a test can go on chaining or keep it.
    Tween Counted(const Tween& tween) {
        return tween.OnComplete(&m_witness, [this] { ++m_completions; });
    }

    Object& m_object = World::Get().Create("moved");
    Object& m_witness = World::Get().Create("witness");
    int m_completions = 0;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndOutlivesDeactivation) {
    Counted(tween::MoveX(m_object, 10, 1).Delay(0.5f));
    m_object.SetPosition({2, 3});
    m_object.SetActive(false);
    RunFor(1);
    // The start is read when the delay ends, so it is 2 and not the 0 at creation. Halfway
    // through, the default ease has covered three quarters: 2 + 8 * 0.75 = 8. y is left alone.
    EXPECT_TRUE(IsNear(m_object.Position(), {8, 3}));
    RunFor(0.5f);
    EXPECT_EQ(m_object.Position(), Vec2(10, 3));
    EXPECT_EQ(m_completions, 1);
}

TEST_F(TweenTest, LoopsEndWhereTheirKindSays) {
    const struct {
        float duration;
        int count;
        Loop loop;
        float end;
    } cases[] = {{0.1f, 0, Loop::Restart, 2}, {0.1f, 3, Loop::Restart, 2},     {0.1f, 2, Loop::Yoyo, 0},
                 {0.1f, 3, Loop::Yoyo, 2},    {0.1f, 3, Loop::Incremental, 6}, {0, 1, Loop::Restart, 2}};
    for (const auto& each : cases) {
        // Both counters start over, as the cases share one fixture.
        int laps = m_completions = 0;
        m_object.SetPosition({});
        Counted(tween::MoveX(m_object, 2, each.duration).Loops(each.count, each.loop)).OnLap(&m_witness, [&] {
            ++laps;
        });
        RunFor(0.5f);
        EXPECT_FLOAT_EQ(m_object.Position().x, each.end);
        // A count of 0 still plays once. Three laps of 0.1 s fit well into the 0.5 s above.
        EXPECT_EQ(laps, std::max(each.count, 1));
        EXPECT_EQ(m_completions, 1);
    }
}

TEST_F(TweenTest, NeverCompletesOnceKilledOrWithoutItsTargetEvenFromItsOwnCallback) {
    const Tween killed = Counted(tween::MoveX(m_object, 1, 0));
    // With a duration of 0 the update and the completion fall due together, so the kill has to
    // take effect between them.
    killed.OnUpdate(&m_witness, [&] { killed.Kill(); });
    Object& doomed = World::Get().Create("doomed");
    Counted(tween::MoveX(doomed, 1, 0)).OnUpdate(&m_witness, [&] { DestroyNow(doomed); });
    // This tween finishes, but the owner of its listener is destroyed by the one above, which must
    // silence the callback.
    tween::MoveY(m_object, 1, 0.1f).OnComplete(&doomed, [this] { ++m_completions; });
    RunFor(0.2f);
    EXPECT_EQ(m_completions, 0);
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhilePausedAndAKeptOnePlaysBack) {
    Time::SetScale(0);
    tween::MoveY(m_object, 1, 0.1f);
    // At twice the pace the tween takes 0.5 s. Keep lets it be played again after it has
    // completed.
    const Tween kept = Counted(tween::MoveX(m_object, 4, 1).Linear().RealTime().TimeScale(2).Keep());
    RunFor(1);
    EXPECT_EQ(m_object.Position(), Vec2(4, 0));
    kept.PlayBackwards();
    RunFor(0.25f);
    // A quarter of a second back at double pace undoes half of the way from 4.
    EXPECT_TRUE(IsNear(m_object.Position(), {2, 0}));
    kept.PlayForward();
    RunFor(1);
    EXPECT_EQ(m_completions, 2);
}

TEST_F(TweenTest, PathsStartWhereTheObjectIsAndKeepAConstantPace) {
    tween::Path(m_object, {{1, 0}, {1, 3}}, 1).Linear();
    RunFor(0.5f);
    // The path is 1 + 3 = 4 long, so half the time covers 2: the corner and 1 beyond. Equal time
    // for each leg would leave the object at the corner.
    EXPECT_TRUE(IsNear(m_object.Position(), {1, 1}));
    RunFor(0.5f);

    const Tween lap = tween::Path(m_object, {{9, 3}, {9, 5}, {1, 5}}, 2, PathShape::Curved, PathEnd::Closed).Linear();
    std::vector<float> strides;
    for (int frame = 0; lap.IsAlive(); ++frame) {
        // Without this limit a lap that never ended would hang the test.
        ASSERT_LT(frame, 3 * 60) << "a lap of 2 s still runs after 3 s";
        const Vec2 before = m_object.Position();
        Frame();
        strides.push_back(Distance(before, m_object.Position()));
    }
    EXPECT_TRUE(IsNear(m_object.Position(), {1, 3}));
    // The longest stride of a frame may exceed the shortest by a tenth, also around the curves.
    EXPECT_LT(std::ranges::max(strides) / std::ranges::min(strides), 1.1f);
}

TEST_F(TweenTest, OverlappingShakesEndWhereTheyBegan) {
    tween::ShakeRotation(m_object, 0.2f, 5, 30);
    tween::ShakePosition(m_object, 0.3f, {1, 1});
    tween::ShakeScale(m_object, 0.2f, {1, 1}, 50);
    RunFor(0.05f);
    EXPECT_NE(m_object.Position(), Vec2());
    EXPECT_FALSE(IsNear(m_object.LocalScale(), {1, 1}));
    // Starts while the first shake still has the object turned. If it took that angle for its
    // origin, the object would stay tilted.
    tween::ShakeRotation(m_object, 0.2f, 5, 30);
    RunFor(0.5f);
    EXPECT_NEAR(m_object.Rotation(), 0, 1e-4);
    EXPECT_TRUE(IsNear(m_object.Position(), {}));
    EXPECT_TRUE(IsNear(m_object.LocalScale(), {1, 1}));
}

TEST(EaseTest, EveryCurveIsContinuousFromZeroToOne) {
    for (const auto& [name, ease] : NamesOf(Ease{})) {
        // Neighbouring points are 0.001 apart, so a jump of more than 0.02 anywhere along a curve
        // fails and names the ease.
        for (float t = 0; t < 1; t += 0.001f) ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02f) << name << t;
    }
}

}  // namespace
}  // namespace stone
