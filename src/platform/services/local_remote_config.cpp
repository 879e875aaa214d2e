/*
 * Fetch stages values, Activate puts them in force and keeps them, and GetValue looks there before
 * the defaults.
 */
#include "platform/services/local_remote_config.h"

#include "engine/base/application.h"

namespace stone {

void LocalRemoteConfig::Fetch(int /*cacheSeconds*/, Callback<> done) {
    // A failed fetch also drops what was staged earlier, so Activate then changes nothing; done is
    // called either way.
    m_fetched = Application::Get().reachable ? ReadJsonObject(m_source) : std::nullopt;
    if (m_fetched) {
        for (const auto& [key, value] : overrides) (*m_fetched)[key] = value;
    }
    done();
}

void LocalRemoteConfig::Activate(Callback<> done) {
    if (m_fetched) m_activated.Replace(*m_fetched);
    done();
}

std::optional<std::string> LocalRemoteConfig::GetValue(std::string_view key) const {
    for (const Values* values : {&m_activated.All(), &m_defaults}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return std::nullopt;
}

}  // namespace stone
