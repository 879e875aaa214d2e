#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

namespace stone {

/// A function that is called only while its owner exists: `Callback<>{this, [this] { ... }}` or
/// `Callback<int>{this, &Shop::OnCoins}`. The function takes either all the arguments or none.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : m_owner(owner->GetHandle()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            m_function = [owner, function]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
                    (owner->*function)(args...);
                } else {
                    (owner->*function)();
                }
            };
        } else {
            Assign(std::move(function));
        }
    }

    /// For a function that touches nothing that can be destroyed before it is called.
    template <class Function>
    static Callback Unowned(Function function) {
        Callback callback;
        callback.Assign(std::move(function));
        return callback;
    }

    /// False when empty, and once the owner is gone.
    explicit operator bool() const { return m_function && (!m_owner || m_owner->IsAlive()); }
    bool IsOwnedBy(const Trackable& owner) const { return m_owner == owner.GetHandle(); }

    /// Does nothing when the callback is empty or its owner is gone.
    void operator()(Args... args) const {
        if (*this) m_function(args...);
    }

private:
    template <class Function>
    void Assign(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            m_function = std::move(function);
        } else {
            m_function = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    std::optional<Handle> m_owner;
    std::function<void(Args...)> m_function;
};

}  // namespace stone
