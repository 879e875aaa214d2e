/*
 * Gives each layer name a small index in order of first use, with "default" at 0.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <deque>
#include <string>

#include "engine/base/log.h"

namespace stone {
namespace {

std::deque<std::string>& Names() {
    // Growing a deque at its end leaves its strings in place, so views returned by Name stay
    // valid.
    static std::deque<std::string> names{"default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    const auto index = std::ranges::find(Names(), name) - Names().begin();
    if (index == kCapacity) log::Fatal(fmt::format("no room for the layer '{}'", name));
    if (index == std::ssize(Names())) Names().emplace_back(name);
    m_index = static_cast<std::uint8_t>(index);
}

std::string_view Layer::Name() const {
    return Names()[m_index];
}

}  // namespace stone
