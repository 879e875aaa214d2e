#pragma once

#include <tuple>

namespace stone {

/// Remembers what some static variables hold when the program starts, so that a later launch in the same process can
/// start from there. Define it at namespace scope, after the variables.
template <class... T>
class LaunchValues {
public:
    explicit LaunchValues(T&... variables) : m_variables(variables...), m_values(variables...) {}

    void Restore() { m_variables = m_values; }

private:
    std::tuple<T&...> m_variables;
    std::tuple<T...> m_values;
};

}  // namespace stone
