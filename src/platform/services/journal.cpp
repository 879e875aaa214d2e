/*
 * Turns each event into one line of JSON, which goes to the list in memory or to the end of the
 * file.
 */
#include "platform/services/journal.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace stone {

void Journal::Write(const std::string& service, const std::string& event,
                    const AnalyticsService::Parameters& parameters) {
    using Json = nlohmann::ordered_json;
    Json params = Json::object();
    for (const auto& [name, value] : parameters) {
        params[name] = std::visit([](const auto& plain) { return Json(plain); }, value);
    }
    const Json entry{{"service", service}, {"event", event}, {"params", params}};
    // Without replace, text that is not valid UTF-8 would throw here.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (m_file.empty()) {
        lines.push_back(line);
    } else {
        Append(line);
    }
}

void Journal::Append(const std::string& line) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_file, error);
    // A missing file sets error and skips the move. At 1,048,000 bytes, a line of 600 reaches
    // 1,048,576 and moves the file first.
    if (!error && size + line.size() >= kLargestFile) std::filesystem::rename(m_file, m_file.string() + ".1", error);

    std::ofstream stream(m_file, std::ios::app);
    stream << line << '\n' << std::flush;
    // Warns once per run of failures; a write that succeeds rearms it.
    if (!stream && !m_failing) log::Warning("Cannot write {}", m_file.string());
    m_failing = !stream;
}

}  // namespace stone
