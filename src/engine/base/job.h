#pragma once

#include <functional>
#include <memory>

namespace stone {

/// Work on a thread of its own. What it writes belongs to it until `IsDone` has said so. Destroying a job waits for it:
/// declare it after what it works on.
class Job {
public:
    /// The work must not throw, log or touch the scene.
    explicit Job(std::function<void()> work);
    Job(Job&&) noexcept;
    ~Job();

    /// Never blocks in real-time play. Otherwise it waits for the work, so that no run depends on a thread's speed.
    bool IsDone() const;

private:
    struct State;

    std::unique_ptr<State> m_state;
};

}  // namespace stone
