#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback.h"

namespace stone {

/// Calls its handlers in the order added. A subscription ends with its owner. Handlers may subscribe, unsubscribe and
/// destroy during a raise: one that is added waits for the next raise, one that is removed is not called any more.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Add(Callback<Args...> handler) {
        Prune();
        m_entries.push_back(std::make_unique<Entry>(std::move(handler)));
    }

    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Callback<Args...>(owner, std::move(function)));
    }

    /// Removes every handler of `owner`.
    void Remove(const Trackable* owner) {
        for (const auto& entry : m_entries) entry->removed |= entry->handler.IsOwnedBy(*owner);
    }

    void Clear() {
        for (const auto& entry : m_entries) entry->removed = true;
        Prune();
    }

    void Raise(Args... args) {
        ++m_depth;
        for (std::size_t i = 0, count = m_entries.size(); i < count; ++i) {
            if (!m_entries[i]->removed) m_entries[i]->handler(args...);
        }
        --m_depth;
    }

private:
    struct Entry {
        explicit Entry(Callback<Args...> callback) : handler(std::move(callback)) {}
        Callback<Args...> handler;
        bool removed = false;
    };

    void Prune() {
        if (m_depth == 0) std::erase_if(m_entries, [](const auto& entry) { return entry->removed || !entry->handler; });
    }

    std::vector<std::unique_ptr<Entry>> m_entries;  // Boxed, so that a running handler never moves.
    int m_depth = 0;
};

}  // namespace stone
