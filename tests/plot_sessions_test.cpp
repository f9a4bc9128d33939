// Closing the game and opening it again later: a tomato sown in one run of the program is found
// still growing, with the right time left, or ripe, by a later run on the same data directory
// whose clock has moved on, also across a change of month.
#include <memory>
#include <string>

#include "FarmProcess.h"
#include "game/core/GameClock.h"
#include "platform/device/WallClock.h"

namespace farm {
namespace {

using testkit::TempDir;

/// The local time `seconds` calendar seconds after `t` (FakeClock's calendar).
LocalTime after(LocalTime t, int seconds) {
    FakeClock clock(t);
    clock.advance(seconds);
    return clock.now();
}

TEST(PlotSessions, ASownCropIsFoundGrowingOrRipeWhenTheGameIsOpenedLater) {
    struct Case {
        const char* what;
        LocalTime sown;  // the clock the first run starts with
        int later;       // seconds from sowing to the second run
        const char* reopen;
    };
    for (Case c : {Case{"40 s later", {2026, 3, 9, 14, 3, 7}, 40, "plot_reopen_growing.farm"},
                   Case{"100 s later", {2026, 3, 9, 14, 3, 7}, 100, "plot_reopen_ripe.farm"},
                   Case{"40 s later, in the next month", {2026, 2, 28, 23, 59, 30}, 40,
                        "plot_reopen_growing.farm"}}) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::filesystem::path data = dir.path / "data";
        const std::filesystem::path sessions = testkit::testsDir() / "sessions";
        const std::vector<std::string> common{"--scene", "Farm", "--pref", "kthd17=1"};
        auto withClock = [&](LocalTime t) {
            auto args = common;
            args.insert(args.end(), {"--clock", formatLocalTime(t)});
            return args;
        };
        ASSERT_EQ(testkit::runFarm(data, withClock(c.sown), sessions / "plot_plant.farm", {},
                                   dir.path / "plant.err"),
                  0)
            << "the sowing run failed; see " << (dir.path / "plant.err");
        // The program's clock ran on while it sowed: reopen `later` seconds after the stored start.
        const int start = testkit::savedPrefs(data).at("timestart12");
        const int sownAfter = start - gameClockSeconds(c.sown);
        ASSERT_GE(sownAfter, 0);
        ASSERT_LT(sownAfter, 10);
        const LocalTime reopenAt = after(c.sown, sownAfter + c.later);
        const int status = testkit::runFarm(data, withClock(reopenAt), sessions / c.reopen, {},
                                            dir.path / "reopen.err");
        std::ifstream err(dir.path / "reopen.err");
        const std::string errors((std::istreambuf_iterator<char>(err)), {});
        EXPECT_EQ(status, 0) << "reopened at " << formatLocalTime(reopenAt) << ": " << errors;
    }
}

}  // namespace
}  // namespace farm
