#pragma once

#include <memory>
#include <vector>

#include "engine/base/current.h"
#include "engine/scene/routine.h"

namespace stone {

class Component;

/// Resumes the routines of all components, in the order in which they were started.
class Scheduler : public Current<Scheduler> {
public:
    RoutineHandle Start(Component& owner, Routine routine);

    /// Suspends the running routine until `wait` is over.
    void Suspend(std::coroutine_handle<> waiter, Wait wait);
    /// Suspends the running routine until somebody calls `Wake` or stops it.
    RoutineHandle Park(std::coroutine_handle<> waiter);
    void Wake(const RoutineHandle& routine);

    void RunAfterStep();
    void RunFrame();
    void RunEndOfFrame();
    /// Frees the routines that have ended. Not from inside a routine.
    void Sweep();

private:
    template <class IsDue>
    void Run(IsDue isDue);
    void Resume(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> m_tasks;
    RoutineTask* m_running = nullptr;
};

}  // namespace stone
