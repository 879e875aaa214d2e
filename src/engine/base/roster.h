#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace stone {

/// The things that a system visits every frame, in the order in which they joined. A destroyed member drops out by
/// itself, and a visit may add and destroy members.
template <class T>
class Roster {
public:
    /// The caller sees to it that nothing joins twice.
    void Add(T& member) { m_members.emplace_back(member); }
    void Remove(const T& member) {
        for (Ref<T>& entry : m_members) {
            if (entry.Get() == &member) entry = nullptr;
        }
    }

    /// Members that join during the visit wait for the next one. Visits of one roster must not nest.
    template <class Visit>
    void ForEach(Visit visit) {
        std::erase_if(m_members, [](const Ref<T>& entry) { return !entry; });
        for (std::size_t i = 0, count = m_members.size(); i < count; ++i) {
            if (T* member = m_members[i].Get()) visit(*member);
        }
    }

private:
    std::vector<Ref<T>> m_members;
};

}  // namespace stone
