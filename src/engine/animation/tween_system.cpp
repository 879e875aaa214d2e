/*
 * Owns the running tweens and moves them on once per update, while handles reach the same state
 * through weak pointers. A tween waits out its delay, begins once, and is then applied each frame;
 * lap, progress and completion are all worked out from the one `elapsed` time, which runs across
 * all laps. Killing or completing only marks a state, and the sweep at the end of the update
 * removes it, so callbacks can kill and add tweens while the list is being walked.
 */
#include "engine/animation/tween_system.h"

#include "engine/base/time.h"
#include "engine/scene/scheduler.h"

namespace stone {

struct TweenState {
    /// Seconds. A tween that lasts a whole number of frames ends on the last of them, whatever the rounding.
    static constexpr double kRounding = 1e-5;

    bool IsAlive() const { return !ended && target.IsAlive(); }
    bool IsEndless() const { return loops < 0; }
    double Length() const { return double{duration} * loops; }

    int Lap() const {
        // A tween without duration is in its last lap at once, which also avoids dividing by 0.
        const int lap = duration > 0 ? static_cast<int>(elapsed / duration) : loops - 1;
        // Capped so that the very end belongs to the last lap: with duration 2, 3 loops and 6
        // seconds elapsed, the lap is 2 and the progress 1, not lap 3 at 0.
        return IsEndless() ? std::max(lap, 0) : std::min(lap, loops - 1);
    }

    float Progress() const {
        const int lap = Lap();
        const float t = duration > 0 ? static_cast<float>(elapsed / duration - lap) : (backwards ? 0.0f : 1.0f);
        // Every second lap runs the eased curve itself in reverse: a quarter of the way into lap 1
        // gives the value for 0.75.
        if (loop == Loop::Yoyo && lap % 2 == 1) return Eased(ease, 1 - t);
        // Incremental laps go on from the end of the one before: half of an eased lap 2 gives 2.5.
        return Eased(ease, t) + (loop == Loop::Incremental ? static_cast<float>(lap) : 0);
    }

    void Advance(double seconds) {
        if (waited < delay) {
            waited += seconds;
            if (waited < delay - kRounding) return;
            // Only what goes beyond the delay counts: 0.6 seconds waited for a delay of 0.5 moves
            // the tween by 0.1. The lower limit is for a wait that ended slightly early by
            // rounding.
            seconds = std::max(0.0, waited - delay);
            waited = delay;
        }
        // Kept from then on, so a restart does not read the start value again.
        if (!apply) apply = begin();

        const int lapBefore = Lap();
        elapsed = std::max(0.0, elapsed + (backwards ? -seconds : seconds));
        const bool complete = !backwards && !IsEndless() && elapsed >= Length() - kRounding;
        // Set to the exact length, so that the last progress is exactly 1 and `Play` can tell by
        // comparison that the tween is at its end.
        if (complete) elapsed = Length();
        // Reaching the start backwards stops the tween but does not complete it.
        playing = !complete && !(backwards && elapsed == 0);

        // Any of these calls may kill the tween or destroy its target.
        apply(Progress());
        if (IsAlive()) onUpdate();
        // One call for each lap end crossed: with duration 1, going from 0.9 to 2.1 gives two. The
        // last lap has no successor to step into, so completion adds one. Running backwards gives
        // none.
        for (int lap = lapBefore; lap < Lap() + (complete ? 1 : 0) && IsAlive(); ++lap) onLap();
        if (!complete || !IsAlive()) return;
        ended = !kept;
        // Taken out before the callback, so that neither a kill in it nor the sweep stops a
        // routine whose tween did complete.
        const RoutineHandle woken = std::exchange(waiter, {});
        // Calls a copy, so that the callback can set another one on this tween while it runs.
        Callback<>{onComplete}();
        Scheduler::Get().Wake(woken);
    }

    Handle target;
    float duration = 0;
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    float timeScale = 1;
    bool realTime = false;
    bool kept = false;
    Callback<> onUpdate;
    Callback<> onLap;
    Callback<> onComplete;
    RoutineHandle waiter;

    double waited = 0;
    double elapsed = 0;
    bool playing = true;
    bool backwards = false;
    bool ended = false;
};

namespace {

// Does nothing to a tween that is gone, and returns the handle either way so that chaining goes
// on.
template <class Change>
Tween Edit(const std::weak_ptr<TweenState>& handle, Change change) {
    if (const auto state = handle.lock()) change(*state);
    return Tween(handle);
}

}  // namespace

Tween TweenSystem::Add(const Trackable& target, float duration, std::function<std::function<void(float)>()> begin) {
    const auto& state = m_tweens.emplace_back(std::make_shared<TweenState>());
    state->target = target.GetHandle();
    // A negative duration, or one that is not a number, becomes 0.
    state->duration = duration > 0 ? duration : 0;
    state->begin = std::move(begin);
    return Tween(state);
}

void TweenSystem::Kill(const Trackable& target) {
    // An already ended tween stays ended whatever its target.
    for (const auto& state : m_tweens) state->ended |= state->target == target.GetHandle();
}

void TweenSystem::Update() {
    // The count is taken beforehand, so tweens added by callbacks first move in the next update.
    for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i) {
        // Refers to the state itself and not to its slot, so it stays valid when an added tween
        // makes the list grow.
        TweenState& state = *m_tweens[i];
        const float seconds = (state.realTime ? Time::RealDelta() : Time::Delta()) * state.timeScale;
        if (state.IsAlive() && state.playing && seconds > 0) state.Advance(seconds);
    }
    std::erase_if(m_tweens, [](const auto& state) {
        // A waiter still held here belongs to a tween that was killed or lost its target, so its
        // routine ends.
        if (!state->IsAlive()) state->waiter.Stop();
        return !state->IsAlive();
    });
}

Tween Tween::Ease(stone::Ease ease) const {
    return Edit(m_state, [&](TweenState& state) { state.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
    return Edit(m_state, [&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::Loops(int count, Loop loop) const {
    return Edit(m_state, [&](TweenState& state) {
        state.loops = count == 0 ? 1 : count;
        state.loop = loop;
    });
}

Tween Tween::RealTime(bool realTime) const {
    return Edit(m_state, [&](TweenState& state) { state.realTime = realTime; });
}

Tween Tween::TimeScale(float scale) const {
    return Edit(m_state, [&](TweenState& state) { state.timeScale = scale; });
}

Tween Tween::Keep() const {
    return Edit(m_state, [](TweenState& state) { state.kept = true; });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    return Edit(m_state, [&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnLap(Callback<> callback) const {
    return Edit(m_state, [&](TweenState& state) { state.onLap = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return Edit(m_state, [&](TweenState& state) { state.onComplete = std::move(callback); });
}

bool Tween::IsAlive() const {
    const auto state = m_state.lock();
    return state && state->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsAlive() && m_state.lock()->playing;
}

float Tween::Elapsed() const {
    const auto state = m_state.lock();
    // With duration 2 and 5 seconds elapsed in the third lap, this gives 1; at the end of the last
    // lap it gives the whole duration.
    return state ? static_cast<float>(state->elapsed - double{state->duration} * state->Lap()) : 0;
}

void Tween::Kill() const {
    Edit(m_state, [](TweenState& state) { state.ended = true; });
}

Tween Tween::Pause() const {
    return Edit(m_state, [](TweenState& state) { state.playing = false; });
}

void Tween::Play() const {
    Edit(m_state, [](TweenState& state) {
        // The test of `apply` lets a tween without duration play its first time, when 0 elapsed
        // already equals its length.
        const bool atEnd = state.backwards ? state.elapsed == 0 : state.apply && state.elapsed == state.Length();
        state.playing = !atEnd;
    });
}

void Tween::PlayForward() const {
    // The direction has to be set first, because `Play` uses it to decide which end counts as the
    // end.
    Edit(m_state, [](TweenState& state) { state.backwards = false; }).Play();
}

void Tween::PlayBackwards() const {
    Edit(m_state, [](TweenState& state) { state.backwards = true; }).Play();
}

void Tween::Restart() const {
    Edit(m_state, [](TweenState& state) {
        // The delay is waited out again as well.
        state.waited = state.elapsed = 0;
        state.backwards = false;
        state.playing = true;
    });
}

void Tween::await_suspend(std::coroutine_handle<> waiter) const {
    // Needs no check of the lock, since `await_ready` lets only a living tween get here.
    m_state.lock()->waiter = Scheduler::Get().Park(waiter);
}

}  // namespace stone
