#pragma once

#include <filesystem>
#include <optional>

#include "engine/services/remote_config_service.h"

namespace stone {

/// Reads a file that holds one JSON object; a value that is no text is given as its JSON. A missing file is an empty
/// object, and a broken one is logged and gives nothing.
std::optional<RemoteConfigService::Values> ReadJsonObject(const std::filesystem::path& file);

/// What a local service remembers from one launch to the next. Without a file it lasts as long as the object.
class KeptValues {
public:
    using Values = RemoteConfigService::Values;

    explicit KeptValues(std::filesystem::path file);

    const Values& All() const { return m_values; }
    void Replace(Values values);

private:
    std::filesystem::path m_file;
    Values m_values;
};

}  // namespace stone
