#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace stone {

/// Tells whether something still exists. Trivially copyable; main thread only.
class Handle {
public:
    Handle() = default;

    bool IsAlive() const { return m_generation != 0 && s_generations[m_slot] == m_generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Trackable;

    static std::vector<std::uint32_t> s_generations;

    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

/// The base of whatever a `Ref` can point to, and of whatever can own a subscription, routine, tween or callback.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { Expire(); }

    Handle GetHandle() const { return m_handle; }

protected:
    /// From here on every handle and reference reads as absent, though the memory may stay a while.
    void Expire();

private:
    Handle m_handle;
};

std::string ReadableName(const char* mangled);
[[noreturn]] void ReportAbsent(const std::type_info& pointerType);

/// A pointer that reads as null once its target is destroyed. Reading through an absent one stops the program with a
/// message that names the type.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target), m_handle(target ? target->GetHandle() : Handle{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_handle.IsAlive() ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_handle.IsAlive()) ReportAbsent(typeid(T*));
        return *m_target;
    }

private:
    T* m_target = nullptr;
    Handle m_handle;
};

}  // namespace stone
