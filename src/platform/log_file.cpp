/*
 * Puts a sink of its own into the engine log, stamps and writes each line, and restores the
 * earlier sink at the end.
 */
#include "platform/log_file.h"

#include <cstdio>

namespace stone {

// m_previous is declared last, so the file and start time exist before the sink can be called.
LogFile::LogFile(const std::filesystem::path& file)
    : m_previous(log::SetSink([this](log::Level level, std::string_view line) { Write(level, line); })) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    m_file.open(file);
    if (!m_file) log::Warning("Cannot write the log to {}", file.string());
}

LogFile::~LogFile() {
    log::SetSink(std::move(m_previous));
}

void LogFile::Write(log::Level level, std::string_view line) {
    const std::chrono::duration<double> age = std::chrono::steady_clock::now() - m_start;
    const std::string text = fmt::format("{}: {}\n", log::NameOf(level), line);
    // Seconds since the start: 12.3456 is written as 12.346, padded to nine characters.
    m_file << fmt::format("{:9.3f} ", age.count()) << text << std::flush;
    if (m_previous) {
        m_previous(level, line);
    } else if (level != log::Level::Info) {
        std::fputs(text.c_str(), stderr);
    }
}

}  // namespace stone
