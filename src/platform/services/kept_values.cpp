/*
 * Loads a JSON object as strings and writes the whole set back when it changes. A broken file
 * gives nullopt, which the KeptValues constructor turns into an empty set.
 */
#include "platform/services/kept_values.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace stone {

using Json = nlohmann::json;

std::optional<RemoteConfigService::Values> ReadJsonObject(const std::filesystem::path& file) {
    RemoteConfigService::Values values;
    const std::ifstream stream(file);
    if (!stream) return values;

    std::ostringstream text;
    text << stream.rdbuf();
    const Json object = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) {
        log::Warning("{} is ignored: it does not hold one JSON object", file.string());
        return std::nullopt;
    }
    for (const auto& [key, value] : object.items()) {
        // Text loses its quotes, while the number 5 becomes "5" and true becomes "true".
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

// m_file is declared before m_values, so it is already set when the file is read.
KeptValues::KeptValues(std::filesystem::path file)
    : m_file(std::move(file)), m_values(ReadJsonObject(m_file).value_or(Values{})) {}

void KeptValues::Replace(Values values) {
    if (values == m_values) return;
    m_values = std::move(values);
    if (m_file.empty()) return;

    // Renamed into place, so that a kill leaves the old file or the new one.
    const std::string partial = m_file.string() + ".partial";
    std::ofstream stream(partial);
    stream << Json(m_values).dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    // Closing flushes what is buffered, so a late write error shows in the stream before the
    // rename can replace the good file.
    stream.close();
    std::error_code error;
    if (stream) std::filesystem::rename(partial, m_file, error);
    if (!stream || error) log::Warning("Cannot write {}", m_file.string());
}

}  // namespace stone
