#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace stone {

struct RoutineTask;

/// What a routine can `co_await`, besides another routine and a tween.
class Wait {
public:
    enum class Kind { Scaled, Real, EndOfFrame, Step, Condition };

    explicit Wait(Kind kind, float seconds = 0) : m_kind(kind), m_seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : m_kind(Kind::Condition), m_condition(std::move(condition)) {}

    bool await_ready() const { return m_condition && m_condition(); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}

private:
    friend class Scheduler;

    Kind m_kind;
    double m_seconds = 0;
    std::function<bool()> m_condition;
};

/// Scaled time. Even a wait of 0 lasts until the next frame.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Scaled, seconds);
}
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::Real, seconds);
}
inline Wait NextFrame() {
    return Wait(Wait::Kind::Real);
}
/// After drawing; from there, the end of the next frame.
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
/// After the next physics step and its contacts.
inline Wait NextStep() {
    return Wait(Wait::Kind::Step);
}
/// Tests at once, and then once a frame.
inline Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

/// The result type of a step routine: a coroutine that a component starts, or that another routine awaits.
/// Routines take their arguments by value and are never capturing lambdas.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        [[noreturn]] void unhandled_exception() const { throw; }

        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        m_frame.promise().caller = caller;
        return m_frame;
    }
    void await_resume() const {}

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}

    std::coroutine_handle<promise_type> m_frame;
};

/// Names a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait. Does nothing when the routine has ended.
    void Stop() const;

private:
    friend class Scheduler;

    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : m_task(std::move(task)) {}

    std::weak_ptr<RoutineTask> m_task;
};

}  // namespace stone
