/*
 * Hands each trackable object a slot and that slot's current generation. Expiring raises the
 * generation, which turns every older handle stale at once, and frees the slot for reuse.
 */
#include "engine/base/ref.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

#include "engine/base/log.h"

namespace stone {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

std::vector<std::uint32_t> Handle::s_generations;

Trackable::Trackable() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(Handle::s_generations.size()));
        // Starts at 1 because generation 0 marks an empty handle.
        Handle::s_generations.push_back(1);
    }
    m_handle.m_slot = freeSlots.back();
    m_handle.m_generation = Handle::s_generations[m_handle.m_slot];
    freeSlots.pop_back();
}

void Trackable::Expire() {
    // Makes a second call harmless: the destructor also expires, and a slot freed twice would go
    // to two objects.
    if (!m_handle.IsAlive()) return;
    ++Handle::s_generations[m_handle.m_slot];
    freeSlots.push_back(m_handle.m_slot);
}

std::string ReadableName(const char* mangled) {
    const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    std::string_view name = text ? text.get() : mangled;
    // Callers pass the type of a pointer: `stone::Camera*` becomes `Camera`.
    if (name.ends_with('*')) name.remove_suffix(1);
    if (const auto scope = name.rfind("::"); scope != std::string_view::npos) name.remove_prefix(scope + 2);
    return std::string(name);
}

void ReportAbsent(const std::type_info& pointerType) {
    log::Fatal(fmt::format("used an absent {}", ReadableName(pointerType.name())));
}

}  // namespace stone
