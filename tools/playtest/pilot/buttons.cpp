/*
 * Finds a button through its click bindings, by handler and by the class of a component on the
 * bound object.
 */
#include "playtest/pilot/buttons.h"

#include <algorithm>

#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"

namespace stone::playtest {
namespace {

bool Plays(const Binding& binding, const ButtonRole& role) {
    const auto isOfClass = [&role](const auto& component) { return component->Type().name == role.component; };
    // The target is tested before its components are read, so a binding without one never matches.
    return binding.handler == role.handler && binding.target &&
           std::ranges::any_of(binding.target->Components(), isOfClass);
}

}  // namespace

Object* FindButton(std::span<const ButtonRole> roles) {
    const std::vector<Object*> tappable = Interface::Get().Tappable();
    // Roles are the outer loop, so an earlier role wins even if its button is listed later.
    for (const ButtonRole& role : roles) {
        for (Object* object : tappable) {
            const Button* button = object->Get<Button>();
            if (button &&
                std::ranges::any_of(button->onClick, [&role](const Binding& each) { return Plays(each, role); }))
                return object;
        }
    }
    return nullptr;
}

}  // namespace stone::playtest
