#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace stone {

struct TweenState;

enum class Loop { Restart, Yoyo, Incremental };
enum class PathShape { Straight, Curved };
enum class PathEnd { Open, Closed };
/// `Exact` turns through the whole difference, several laps if need be.
enum class Turn { Shortest, Exact };

/// Names a running tween; settings chain onto the call that made it. Dropping the handle leaves the tween running, and
/// every operation on an empty or finished one does nothing. A tween ends with its target, reads its start value
/// after its delay, and eases out-quad unless told otherwise.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}

    Tween Ease(stone::Ease ease) const;
    Tween Linear() const { return Ease(stone::Ease::Linear); }
    Tween Delay(float seconds) const;
    /// A count of 0 plays once.
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    /// Runs while the game is paused.
    Tween RealTime(bool realTime = true) const;
    Tween TimeScale(float scale) const;
    /// Stays after it has completed, so that it can be played again either way.
    Tween Keep() const;

    Tween OnUpdate(Callback<> callback) const;
    /// At the end of every lap, the last one too.
    Tween OnLap(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;
    template <class Owner, class Function>
    Tween OnUpdate(Owner* owner, Function function) const {
        return OnUpdate({owner, std::move(function)});
    }
    template <class Owner, class Function>
    Tween OnLap(Owner* owner, Function function) const {
        return OnLap({owner, std::move(function)});
    }
    template <class Owner, class Function>
    Tween OnComplete(Owner* owner, Function function) const {
        return OnComplete({owner, std::move(function)});
    }

    /// Neither killed nor, unless it is kept, completed.
    bool IsAlive() const;
    bool IsPlaying() const;
    /// Seconds into the current lap.
    float Elapsed() const;

    /// A killed tween never completes. Safe from the tween's own callbacks.
    void Kill() const;
    Tween Pause() const;
    /// Goes on in the direction that it had.
    void Play() const;
    void PlayForward() const;
    /// Stops at the start without completing.
    void PlayBackwards() const;
    /// From the start, forwards, with the start value that it first read.
    void Restart() const;

    /// `co_await tween` goes on at the moment of completion, and ends the routine when the tween is killed.
    bool await_ready() const { return !IsAlive(); }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}

private:
    std::weak_ptr<TweenState> m_state;
};

namespace tween {

/// The general form. After the delay `begin` is called once, and gives the function that applies each eased progress
/// (0 to 1; beyond for overshoots and incremental laps).
Tween Custom(const Trackable& target, float duration, std::function<std::function<void(float)>()> begin);

/// From what `get` gives after the delay to `end`, for `float`, `Vec2` and `Color`.
template <class T, class Getter, class Setter>
Tween To(const Trackable& target, Getter get, Setter set, T end, float duration) {
    return Custom(target, duration, [=] {
        return std::function<void(float)>(
            [set, end, start = T(get())](float t) { set(t == 1 ? end : Lerp(start, end, t)); });
    });
}

Tween Value(const Trackable& target, float from, float to, float duration, std::function<void(float)> set);
Tween Count(const Trackable& target, int from, int to, float duration, std::function<void(int)> set);
/// Only waits: a timer that, unlike a routine, outlives deactivation.
Tween Timer(const Trackable& target, float duration);

// These have the object as their target.
Tween Move(ObjectArg object, Vec2 end, float duration);
Tween MoveX(ObjectArg object, float x, float duration);
Tween MoveY(ObjectArg object, float y, float duration);
Tween LocalMove(ObjectArg object, Vec2 end, float duration);
Tween LocalMoveX(ObjectArg object, float x, float duration);
Tween LocalMoveY(ObjectArg object, float y, float duration);
Tween Scale(ObjectArg object, Vec2 end, float duration);
Tween Scale(ObjectArg object, float end, float duration);
Tween ScaleY(ObjectArg object, float y, float duration);
Tween LocalRotate(ObjectArg object, float degrees, float duration, Turn turn = Turn::Shortest);

/// From where the object is through the points, at constant pace before easing.
Tween Path(ObjectArg object, std::vector<Vec2> points, float duration, PathShape shape = PathShape::Straight,
           PathEnd end = PathEnd::Open);
Tween LocalPath(ObjectArg object, std::vector<Vec2> points, float duration, PathShape shape = PathShape::Straight,
                PathEnd end = PathEnd::Open);
/// Arcs of that height above the straight line to `end`; linear unless told otherwise.
Tween Jump(ObjectArg object, Vec2 end, float height, int jumps, float duration);

// Shakes and punches fade out and end where they began. `vibrato` is swings a second.
Tween ShakePosition(ObjectArg object, float duration, Vec2 strength, int vibrato = 10);
Tween ShakeRotation(ObjectArg object, float duration, float degrees, int vibrato = 10);
Tween ShakeScale(ObjectArg object, float duration, Vec2 strength, int vibrato = 10);
Tween PunchScale(ObjectArg object, Vec2 punch, float duration, int vibrato = 10);

/// Kills the tweens whose target this is: an object's moves, or a component's fades, fills and values.
void Kill(const Trackable* target);
inline void Kill(const Trackable& target) {
    Kill(&target);
}

}  // namespace tween
}  // namespace stone
