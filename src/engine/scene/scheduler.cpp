/*
 * Runs coroutines on behalf of components. A started or resumed routine executes until it awaits a
 * `Wait`, parks or ends; `Suspend` stores the wait in the task that `m_running` points to, and a
 * later pass resumes the task once the wait is due. Parked tasks hold no wait, so the passes skip
 * them and `Wake` continues them. Ended tasks stay in `m_tasks` until `Sweep` destroys them with
 * their frames.
 */
#include "engine/scene/scheduler.h"

#include <optional>

#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace stone {

struct RoutineTask : std::enable_shared_from_this<RoutineTask> {
    RoutineTask(Component& component, Routine started, std::coroutine_handle<> frame)
        : owner(component),
          epoch(component.m_routineEpoch),
          routine(std::move(started)),
          root(frame),
          innermost(frame) {}

    // A changed epoch on the owner ends all routines started under the old one, without a visit to
    // their tasks.
    bool IsRunning() const { return !stopped && !root.done() && owner && owner->m_routineEpoch == epoch; }

    Ref<Component> owner;
    std::uint32_t epoch;
    Routine routine;
    std::coroutine_handle<> root;
    // If A awaits B and B awaits a `Wait`, `root` is A and this is B.
    std::coroutine_handle<> innermost;
    std::optional<Wait> wait;  ///< Empty while it executes or is parked.
    long suspendedInFrame = 0;
    bool stopped = false;
};

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    Scheduler::Get().Suspend(waiter, std::move(*this));
}

bool RoutineHandle::IsRunning() const {
    const auto task = m_task.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto task = m_task.lock()) task->stopped = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const std::coroutine_handle<> frame = routine.m_frame;
    const auto task = m_tasks.emplace_back(std::make_shared<RoutineTask>(owner, std::move(routine), frame));
    Resume(*task);
    return RoutineHandle(task);
}

void Scheduler::Suspend(std::coroutine_handle<> waiter, Wait wait) {
    m_running->innermost = waiter;
    m_running->wait = std::move(wait);
    m_running->suspendedInFrame = Time::Frame();
}

RoutineHandle Scheduler::Park(std::coroutine_handle<> waiter) {
    m_running->innermost = waiter;
    return RoutineHandle(m_running->weak_from_this());
}

void Scheduler::Wake(const RoutineHandle& routine) {
    if (routine.IsRunning()) Resume(*routine.m_task.lock());
}

void Scheduler::Resume(RoutineTask& task) {
    task.wait.reset();
    // Saved and restored because a routine may start or wake another while it executes.
    RoutineTask* outer = std::exchange(m_running, &task);
    task.innermost.resume();
    m_running = outer;
}

template <class IsDue>
void Scheduler::Run(IsDue isDue) {
    // Routines started during the pass are not visited in it, and indexing survives the growth of
    // `m_tasks`.
    for (std::size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        RoutineTask& task = *m_tasks[i];
        if (task.wait && task.IsRunning() && isDue(task)) Resume(task);
    }
}

void Scheduler::RunAfterStep() {
    Run([](const RoutineTask& task) { return task.wait->m_kind == Wait::Kind::Step; });
}

void Scheduler::RunFrame() {
    Run([](RoutineTask& task) {
        if (task.suspendedInFrame == Time::Frame()) return false;
        Wait& wait = *task.wait;
        switch (wait.m_kind) {
            // At a delta of 0.02, a wait of 0.05 falls to 0.03, 0.01 and -0.01 and ends in the
            // third frame. A wait of 0 ends even at a delta of 0.
            case Wait::Kind::Scaled: return (wait.m_seconds -= Time::Delta()) <= 0;
            case Wait::Kind::Real: return (wait.m_seconds -= Time::RealDelta()) <= 0;
            case Wait::Kind::Condition: return wait.m_condition();
            default: return false;
        }
    });
}

void Scheduler::RunEndOfFrame() {
    Run([](const RoutineTask& task) { return task.wait->m_kind == Wait::Kind::EndOfFrame; });
}

void Scheduler::Sweep() {
    std::erase_if(m_tasks, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace stone
