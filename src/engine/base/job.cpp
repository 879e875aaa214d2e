/*
 * Runs a function on its own thread and publishes its end through an atomic flag, which `IsDone`
 * polls or, outside real time, waits for.
 */
#include "engine/base/job.h"

#include <atomic>
#include <thread>

#include "engine/base/application.h"

namespace stone {

struct Job::State {
    std::atomic<bool> done = false;
    // Declared after `done`, so it is destroyed, and thereby joined, while the flag still exists.
    std::jthread thread;
};

Job::Job(std::function<void()> work) : m_state(std::make_unique<State>()) {
    m_state->thread = std::jthread([&done = m_state->done, work = std::move(work)] {
        work();
        // Pairs with the acquire in `IsDone`: whoever reads true also sees all that the work
        // wrote.
        done.store(true, std::memory_order_release);
    });
}

Job::Job(Job&&) noexcept = default;
Job::~Job() = default;

bool Job::IsDone() const {
    if (!Application::Get().realTime && m_state->thread.joinable()) m_state->thread.join();
    return m_state->done.load(std::memory_order_acquire);
}

}  // namespace stone
