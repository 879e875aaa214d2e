#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/analytics_service.h"

namespace stone {

/// Where the local services write down what they are told: a line of JSON an event.
class Journal {
public:
    /// At this size the file moves aside to a name ending in ".1", in place of an older one.
    static constexpr std::uintmax_t kLargestFile = 1 << 20;

    /// Without a file the lines are kept in memory.
    explicit Journal(std::filesystem::path file) : m_file(std::move(file)) {}

    void Write(const std::string& service, const std::string& event, const AnalyticsService::Parameters& parameters);

    std::vector<std::string> lines;  ///< Only those of a journal without a file.

private:
    void Append(const std::string& line);

    std::filesystem::path m_file;
    bool m_failing = false;
};

}  // namespace stone
