/*
 * Formats each message into a single line and passes it to the current sink, which is stderr by
 * default. Filtering comes first, so a dropped message costs no formatting and never reaches the
 * sink.
 */
#include "platform/device/Log.h"

#include <cstdio>

namespace farm {

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warn: return "warn";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value cast from outside the enumerators.
    return "?";
}

namespace {
void writeToStderr(LogLevel, std::string_view line) {
    // One fwrite per line keeps lines whole when several processes share the terminal.
    std::string out(line);
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stderr);
}
}  // namespace

Log::Log() : sink_(writeToStderr) {}

// Calling an empty std::function throws, so sink_ must always hold a target.
void Log::setSink(Sink sink) { sink_ = sink ? std::move(sink) : Sink(writeToStderr); }

void Log::captureInto(std::vector<std::string>& lines) {
    // The view points into write()'s local string, so the text is copied here.
    sink_ = [&lines](LogLevel, std::string_view line) { lines.emplace_back(line); };
}

void Log::write(LogLevel level, std::string_view subsystem, std::string_view message) {
    // Relies on LogLevel's enumerators being declared in rising severity.
    if (level < minLevel_) return;
    std::string line;
    // The level name takes up to 5 characters and the brackets and spaces 4, so 12 extra avoids
    // regrowth.
    line.reserve(subsystem.size() + message.size() + 12);
    line += logLevelName(level);
    line += " [";
    line += subsystem;
    line += "] ";
    line += message;
    sink_(level, line);
}

}  // namespace farm
