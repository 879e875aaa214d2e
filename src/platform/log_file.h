#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"

namespace stone {

/// While it lives, the engine log goes to a file, which it starts afresh. Every line is handed to the system at once,
/// so a crash loses none. Lines also reach the sink that was there before; without one, warnings and errors are
/// printed.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& file);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    void Write(log::Level level, std::string_view line);

    std::ofstream m_file;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    log::Sink m_previous;
};

}  // namespace stone
