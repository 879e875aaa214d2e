#pragma once

#include "engine/base/ref.h"

namespace stone {

/// Makes the one living `T` reachable as `T::Get()`. Whoever constructs it owns it; nothing is made on demand.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static T& Get() {
        if (!s_current) ReportAbsent(typeid(T*));
        return *static_cast<T*>(s_current);
    }
    static bool Exists() { return s_current != nullptr; }

protected:
    Current() { s_current = this; }
    ~Current() {
        if (s_current == this) s_current = nullptr;
    }

private:
    static inline Current* s_current = nullptr;
};

}  // namespace stone
