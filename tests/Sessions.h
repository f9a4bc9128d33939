#pragma once
// Closing the game and opening it again later, as two runs of the program on one data
// directory: the first run's script at one clock, the second's a given time after what the
// first stored as a timer's start. Used only by the session tests in this folder.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FarmProcess.h"
#include "game/core/GameClock.h"
#include "platform/device/WallClock.h"

namespace farm::testkit {

/// A value of the store the runs left behind; -1 when it is not stored.
inline int storedValue(const fs::path& dataDir, const std::string& key) {
    const auto prefs = savedPrefs(dataDir);
    const auto it = prefs.find(key);
    return it == prefs.end() ? -1 : it->second;
}

struct TwoSessions {
    TempDir dir;
    fs::path data = dir.path / "data";
    std::vector<std::string> args;       ///< for both runs, besides the clock
    std::vector<std::string> firstOnly;  ///< for the first run only (the save it starts from)

    /// Runs `first` at `start`, then `second` `later` seconds after the game-clock time the
    /// first run stored under `startKey` (the program's clock runs on while it plays). Fails
    /// the test, naming the run and its errors, when a run does not exit 0.
    void run(const char* first, LocalTime start, const std::string& startKey, int later,
             const char* second) {
        const fs::path sessions = testsDir() / "sessions";
        auto firstArgs = withClock(start);
        firstArgs.insert(firstArgs.end(), firstOnly.begin(), firstOnly.end());
        ASSERT_EQ(runFarm(data, firstArgs, sessions / first, {}, dir.path / "first.err"), 0)
            << first << ": " << read(dir.path / "first.err");
        const int playedFor = storedValue(data, startKey) - gameClockSeconds(start);
        ASSERT_GE(playedFor, 0);
        ASSERT_LT(playedFor, 10);
        FakeClock clock(start);
        clock.advance(playedFor + later);
        ASSERT_EQ(runFarm(data, withClock(clock.now()), sessions / second, {},
                          dir.path / "second.err"),
                  0)
            << second << " at " << formatLocalTime(clock.now()) << ": "
            << read(dir.path / "second.err");
    }
    int stored(const std::string& key) const { return storedValue(data, key); }

private:
    std::vector<std::string> withClock(LocalTime t) const {
        auto all = args;
        all.insert(all.end(), {"--clock", formatLocalTime(t)});
        return all;
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

}  // namespace farm::testkit
