#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The engine log. Main thread only.
namespace stone::log {

/// An error is a fault of the program or its assets, and fails tests and playtests. Trouble with the machine or with
/// the player's files is a warning.
enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Returns the sink that it replaces. Without a sink, warnings and errors go to the standard error stream.
Sink SetSink(Sink sink);
void Write(Level level, std::string_view line);
std::string_view NameOf(Level level);

/// Logs an error and stops the program.
[[noreturn]] void Fatal(std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace stone::log
