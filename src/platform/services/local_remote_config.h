#pragma once

#include <filesystem>
#include <optional>

#include "engine/services/remote_config_service.h"
#include "platform/services/kept_values.h"

namespace stone {

/// Fetches from a JSON file, afresh every time. A fetch fails when the services cannot be reached or the file is
/// broken, and what was activated before then stays in force.
class LocalRemoteConfig : public RemoteConfigService {
public:
    LocalRemoteConfig(std::filesystem::path source, std::filesystem::path activatedFile)
        : m_source(std::move(source)), m_activated(std::move(activatedFile)) {}

    void SetDefaults(Values defaults) override { m_defaults = std::move(defaults); }
    void Fetch(int cacheSeconds, Callback<> done) override;
    void Activate(Callback<> done) override;
    std::optional<std::string> GetValue(std::string_view key) const override;

    Values overrides;  ///< Fetched on top of the file, for scripted play.

private:
    std::filesystem::path m_source;
    Values m_defaults;
    std::optional<Values> m_fetched;
    KeptValues m_activated;
};

}  // namespace stone
