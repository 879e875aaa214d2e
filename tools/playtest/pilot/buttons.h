#pragma once

#include <span>
#include <string_view>

namespace stone {
class Object;
}

namespace stone::playtest {

/// A button, known by what it does: the handler that it calls on a component of that class.
struct ButtonRole {
    std::string_view component;
    std::string_view handler;
};

/// The button that can be tapped now for the earliest of these roles, or null.
Object* FindButton(std::span<const ButtonRole> roles);

}  // namespace stone::playtest
