// The diagnostic log: level filtering, line format and capture.
#include "platform/device/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace farm {
namespace {

TEST(LogTest, LinesBelowTheMinimumLevelAreDropped) {
    Log log;
    std::vector<std::string> lines;
    log.captureInto(lines);
    // Dropped because a new log's minimum is Info.
    log.debug("store", "hidden by default");
    log.info("scene", "loaded Farm");
    log.setMinLevel(LogLevel::Warn);
    log.info("scene", "hidden now");
    // A message exactly at the minimum passes; only lower levels are filtered.
    log.warn("store", "ignored key");
    log.error("ads", "no fill");
    log.setMinLevel(LogLevel::Debug);
    log.debug("input", "shown now");
    // Comparing the whole vector checks the format, the order and that dropped messages left no
    // trace. It also shows that lowering the minimum again does not bring earlier messages back.
    EXPECT_EQ(lines, (std::vector<std::string>{"info [scene] loaded Farm",
                                               "warn [store] ignored key", "error [ads] no fill",
                                               "debug [input] shown now"}));
}

TEST(LogTest, SinkReceivesTheLevel) {
    Log log;
    std::vector<LogLevel> levels;
    // The level reaches a sink as its own argument, so a sink need not parse it out of the line.
    log.setSink([&](LogLevel level, std::string_view) { levels.push_back(level); });
    log.warn("a", "x");
    log.error("b", "y");
    EXPECT_EQ(levels, (std::vector<LogLevel>{LogLevel::Warn, LogLevel::Error}));
}

}  // namespace
}  // namespace farm
