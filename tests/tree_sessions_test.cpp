// Closing the game and opening it again later: an apple tree planted in one run of the
// program is found growing, or ripe and picked for its reward, by a later run on the same
// data directory whose clock has moved on, also across a change of month.
#include <memory>
#include <string>

#include "FarmProcess.h"
#include "game/core/GameClock.h"
#include "platform/device/Log.h"
#include "platform/device/WallClock.h"
#include "platform/store/PrefStore.h"

namespace farm {
namespace {

using testkit::TempDir;

int storedValue(const std::filesystem::path& dataDir, const std::string& key) {
    Log log;
    std::string error;
    auto store = PrefStore::open(dataDir / "prefs.sqlite", log, &error);
    if (!store) throw std::runtime_error(error);
    return store->getInt(key, -1);
}

LocalTime after(LocalTime t, int seconds) {
    FakeClock clock(t);
    clock.advance(seconds);
    return clock.now();
}

TEST(TreeSessions, APlantedTreeIsFoundGrowingOrRipeWhenTheGameIsOpenedLater) {
    struct Case {
        const char* what;
        LocalTime planted;
        int later;
        const char* reopen;
        bool picked;
    };
    for (Case c : {Case{"ten minutes later", {2026, 3, 9, 14, 3, 7}, 600,
                        "tree_reopen_growing.farm", false},
                   Case{"an hour later", {2026, 3, 9, 14, 3, 7}, 3600, "tree_reopen_ripe.farm", true},
                   Case{"an hour later, in the next month", {2026, 3, 31, 23, 30, 0}, 3600,
                        "tree_reopen_ripe.farm", true}}) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::filesystem::path data = dir.path / "data";
        const std::filesystem::path sessions = testkit::testsDir() / "sessions";
        auto withClock = [&](LocalTime t) {
            return std::vector<std::string>{"--scene", "Farm", "--pref", "kthd17=1", "--pref",
                                            "Level=3", "--seed", "11", "--clock",
                                            formatLocalTime(t)};
        };
        ASSERT_EQ(testkit::runFarm(data, withClock(c.planted), sessions / "tree_plant.farm", {},
                                   dir.path / "plant.err"),
                  0)
            << "the planting run failed; see " << (dir.path / "plant.err");
        const int start = storedValue(data, "timestart30");
        const int cycle = storedValue(data, "idgiaidoan30");
        ASSERT_GE(cycle, 1800);
        ASSERT_LE(cycle, 3598);
        const int plantedAfter = start - gameClockSeconds(c.planted);
        ASSERT_GE(plantedAfter, 0);
        ASSERT_LT(plantedAfter, 10);
        const LocalTime reopenAt = after(c.planted, plantedAfter + c.later);
        const int status = testkit::runFarm(data, withClock(reopenAt), sessions / c.reopen, {},
                                            dir.path / "reopen.err");
        std::ifstream err(dir.path / "reopen.err");
        const std::string errors((std::istreambuf_iterator<char>(err)), {});
        ASSERT_EQ(status, 0) << "reopened at " << formatLocalTime(reopenAt) << ": " << errors;
        const int coins = storedValue(data, "coinshow");
        if (!c.picked) {
            EXPECT_EQ(coins, 50);
            EXPECT_EQ(storedValue(data, "timestart30"), start);
            continue;
        }
        EXPECT_GE(coins, 50 + 10) << "a picking pays 10 to 14 coins";
        EXPECT_LE(coins, 50 + 14);
        EXPECT_GE(storedValue(data, "expnow"), 10);
        EXPECT_LE(storedValue(data, "expnow"), 19);
        EXPECT_NE(storedValue(data, "timestart30"), start) << "the next cycle starts at the picking";
        const int next = storedValue(data, "idgiaidoan30");
        EXPECT_GE(next, 1800);
        EXPECT_LE(next, 3598);
    }
}

}  // namespace
}  // namespace farm
