/*
 * Routes log lines to one replaceable sink, or to standard error when none is set.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace stone::log {
namespace {

Sink& CurrentSink() {
    // Built on first use, so logging works even during static initialisation.
    static Sink sink;
    return sink;
}

void Print(Level level, std::string_view line) {
    // Not fmt::print, which throws when standard error is a file on a full disk.
    std::fputs(fmt::format("{}: {}\n", NameOf(level), line).c_str(), stderr);
}

}  // namespace

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

std::string_view NameOf(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: break;
    }
    return "error";
}

void Write(Level level, std::string_view line) {
    if (CurrentSink()) {
        CurrentSink()(level, line);
    } else if (level != Level::Info) {
        // Info lines are dropped when there is no sink.
        Print(level, line);
    }
}

void Fatal(std::string_view line) {
    if (CurrentSink()) CurrentSink()(Level::Error, line);
    // Printed even when a sink took the line, because the program ends here.
    Print(Level::Error, line);
    std::abort();
}

}  // namespace stone::log
