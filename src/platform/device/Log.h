#pragma once
// The diagnostic log: one line per message, tagged with its level and subsystem, e.g.
//   warn [store] ignored key "coinshow": stored value is not an integer
// Lines go to stderr unless a sink is set; tests capture them with captureInto().
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace farm {

enum class LogLevel { Debug, Info, Warn, Error };

/// "debug", "info", "warn" or "error".
std::string_view logLevelName(LogLevel level);

class Log {
public:
    /// Receives each line that passes the minimum level, already formatted, without newline.
    using Sink = std::function<void(LogLevel, std::string_view line)>;

    /// Writes to stderr, from Info up.
    Log();

    void setMinLevel(LogLevel level) { minLevel_ = level; }
    LogLevel minLevel() const { return minLevel_; }
    /// Replaces the sink; an empty one restores stderr.
    void setSink(Sink sink);
    /// Sends every following line into `lines` instead of stderr. `lines` must outlive the log
    /// or the next setSink call.
    void captureInto(std::vector<std::string>& lines);

    void write(LogLevel level, std::string_view subsystem, std::string_view message);
    void debug(std::string_view subsystem, std::string_view message) {
        write(LogLevel::Debug, subsystem, message);
    }
    void info(std::string_view subsystem, std::string_view message) {
        write(LogLevel::Info, subsystem, message);
    }
    void warn(std::string_view subsystem, std::string_view message) {
        write(LogLevel::Warn, subsystem, message);
    }
    void error(std::string_view subsystem, std::string_view message) {
        write(LogLevel::Error, subsystem, message);
    }

private:
    LogLevel minLevel_ = LogLevel::Info;
    Sink sink_;
};

}  // namespace farm
