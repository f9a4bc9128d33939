// Cell records, their store keys and the game clock of ManagerGame.
#include "game/core/ManagerGame.h"

#include <array>
#include <string>

#include "kits/FarmTestKit.h"
#include "game/core/GameClock.h"

namespace farm {
namespace {

// The tests build a manager over a store they have filled by hand, drive the record and clock
// calls, then compare what the manager holds in memory with what the store holds. Records must be
// stored before the manager is made, because creation is when it loads them. Time comes from the
// kit's clock, which moves only when a test advances or sets it.
struct ManagerGameTest : testkit::FarmTest {
    // The day of the month counts as whole days: the ninth gives 777600, 14:03:07 adds 50587,
    // together 828187.
    static constexpr int kNine = 9 * 86400 + 14 * 3600 + 3 * 60 + 7;  // the kit's start time

    // Leaves out the "wallstart" key, so a record made here loads like one from an older save.
    void storeRecord(int c, int kind, int start, int stage, int item) {
        store->setInt("id" + std::to_string(c), kind);
        store->setInt("timestart" + std::to_string(c), start);
        store->setInt("idgiaidoan" + std::to_string(c), stage);
        store->setInt("idcayruong" + std::to_string(c), item);
    }
    // Values run kind, start, stage, item. Both copies are checked, so a change that reached only
    // memory or only the store fails.
    void expectRecord(const ManagerGame& mg, int c, std::array<int, 4> v) {
        const std::string n = std::to_string(c);
        EXPECT_EQ((std::array<int, 4>{mg.ListIdLuoi[size_t(c)], mg.timeStartLuoi[size_t(c)],
                                      mg.idGiaidoan[size_t(c)], mg.idcayruong[size_t(c)]}),
                  v) << "cell " << c << " in memory";
        EXPECT_EQ((std::array<int, 4>{stored("id" + n), stored("timestart" + n),
                                      stored("idgiaidoan" + n), stored("idcayruong" + n)}),
                  v) << "cell " << c << " in the store";
    }
};

TEST_F(ManagerGameTest, EmptyStoreGivesEmptyCellsAndDefaultMode) {
    ManagerGame& mg = makeManager();
    EXPECT_EQ(ManagerGame::Instance(), &mg);
    for (int c = 0; c < 256; ++c)
        ASSERT_EQ(mg.ListIdLuoi[size_t(c)] + mg.timeStartLuoi[size_t(c)] + mg.idGiaidoan[size_t(c)] +
                      mg.idcayruong[size_t(c)], 0) << "cell " << c;
    EXPECT_EQ(mg.idstt, 1);
    EXPECT_EQ(mg.GiaTarGet, 0);
    EXPECT_EQ(mg.TimeNow, kNine);
    EXPECT_EQ(store->pendingCount(), 0u) << "loading writes nothing";
}

TEST_F(ManagerGameTest, LoadsStoredRecords) {
    storeRecord(12, 1, 777, 2, 3);
    // 255 is the last of the 256 cells, so a load that stops one short is caught.
    storeRecord(255, 5, 0, 1, 0);
    ManagerGame& mg = makeManager();
    EXPECT_EQ(mg.ListIdLuoi[12], 1);
    EXPECT_EQ(mg.timeStartLuoi[12], 777);
    EXPECT_EQ(mg.idGiaidoan[12], 2);
    EXPECT_EQ(mg.idcayruong[12], 3);
    EXPECT_EQ(mg.ListIdLuoi[255], 5);
}

TEST_F(ManagerGameTest, ShortSceneArraysAreWidenedToEveryCell) {
    storeRecord(200, 1, 5, 6, 7);
    GameObject& o = engine->create("ManagerGame");
    ManagerGame* mg = nullptr;
    {
        // The lengths are set inside the build scope so that they are in place when Awake fills
        // the records.
        Engine::BuildScope scope(*engine);
        mg = &o.add<ManagerGame>();
        mg->ListIdLuoi.assign(256, 0);
        // Cell 200 lies past these 10 entries, and the other two lists are left empty. ListIdLuoi
        // alone decides the length, so all three must grow to 256 before the stored values fit.
        mg->timeStartLuoi.assign(10, 0);
    }
    ASSERT_EQ(mg->timeStartLuoi.size(), 256u);
    ASSERT_EQ(mg->idcayruong.size(), 256u);
    expectRecord(*mg, 200, {1, 5, 6, 7});
}

TEST_F(ManagerGameTest, LuuTimeNowStartsTheCellsTimer) {
    ManagerGame& mg = makeManager();
    // Moves the time on after creation, so the start can't pass by reusing the reading taken then.
    clock.advance(60);
    mg.LuuTimeNow(5);
    EXPECT_EQ(mg.TimeNow, kNine + 60);
    EXPECT_EQ(mg.timeStartLuoi[5], kNine + 60);
    EXPECT_EQ(stored("timestart5"), kNine + 60);
}

TEST_F(ManagerGameTest, LuuTimeNowAt14_03_07OnTheNinth) {
    ManagerGame& mg = makeManager();
    mg.LuuTimeNow(5);
    EXPECT_EQ(stored("timestart5"), 9 * 86400 + 14 * 3600 + 3 * 60 + 7);
}

TEST_F(ManagerGameTest, LuuTimeNow9000OnlyRefreshesTheClock) {
    ManagerGame& mg = makeManager();
    clock.advance(90);
    // 9000 is also beyond the last cell, yet it must pass without the log line that other bad
    // indexes get.
    mg.LuuTimeNow(9000);
    EXPECT_EQ(mg.TimeNow, kNine + 90);
    EXPECT_EQ(store->pendingCount(), 0u);
    EXPECT_FALSE(logged("9000"));
}

TEST_F(ManagerGameTest, ChangeDataMovesTheRecordAndClearsTheOldCell) {
    storeRecord(12, 4, 12345, 2, 7);
    ManagerGame& mg = makeManager();
    mg.changeData(12, 40);
    expectRecord(mg, 40, {4, 12345, 2, 7});
    expectRecord(mg, 12, {0, 0, 0, 0});
}

TEST_F(ManagerGameTest, RemotePosClearsOnlyThatCell) {
    storeRecord(3, 1, 100, 2, 3);
    storeRecord(4, 1, 200, 3, 4);
    ManagerGame& mg = makeManager();
    mg.RemotePos(3);
    expectRecord(mg, 3, {0, 0, 0, 0});
    expectRecord(mg, 4, {1, 200, 3, 4});
    mg.RemotePos(9);  // an empty cell: zeros rewritten
    expectRecord(mg, 9, {0, 0, 0, 0});
}

TEST_F(ManagerGameTest, CellIndexesOffTheMapAreIgnoredWithALogLine) {
    storeRecord(12, 1, 100, 2, 3);
    // Flushes the four writes above, so that a pending count of 0 later proves the refused calls
    // wrote nothing.
    store->commit();
    ManagerGame& mg = makeManager();
    mg.LuuTimeNow(-1);
    // 256 is the first index past the end.
    mg.LuuTimeNow(256);
    mg.RemotePos(1 << 30);
    mg.changeData(12, 999);
    // With the line before, this tries a bad target and a bad source. Cell 12 must be neither
    // cleared by the one nor overwritten by the other.
    mg.changeData(-5, 12);
    EXPECT_EQ(store->pendingCount(), 0u);
    expectRecord(mg, 12, {1, 100, 2, 3});
    EXPECT_TRUE(logged("LuuTimeNow: cell -1 is not on the map"));
    EXPECT_TRUE(logged("RemotePos: cell 1073741824"));
    EXPECT_TRUE(logged("changeData: cell 999"));
}

TEST_F(ManagerGameTest, ChangeDataOntoTheSameCellKeepsTheRecord) {
    storeRecord(12, 1, 100, 2, 3);
    ManagerGame& mg = makeManager();
    // Copying to the target and then clearing the source would wipe the record here, since both
    // are the same cell.
    mg.changeData(12, 12);
    expectRecord(mg, 12, {1, 100, 2, 3});
}

// A timer started on one launch and read on a later one: by its wall-clock start when the
// record has one, else (an older save) by the game clock, month-safe.
TEST_F(ManagerGameTest, ElapsedTimeOverAnyAbsence) {
    struct Case {
        const char* what;
        LocalTime start, now;
        bool wallStart;
        int elapsed;
    };
    const LocalTime planted{2026, 3, 9, 14, 0, 0};
    for (const Case& c : {
             // The game clock alone can't tell the year case from no time at all, as both readings
             // are equal. For the month's end it goes from 2761200 to 90000; adding January's 31
             // days (2678400) gives 7200. Within one month a lower reading means the clock was set
             // back, so it gives 0.
             Case{"an hour", planted, {2026, 3, 9, 15, 0, 0}, true, 3600},
             Case{"40 days", planted, {2026, 4, 18, 14, 0, 0}, true, 40 * 86400},
             Case{"a year, the same day and time", planted, {2027, 3, 9, 14, 0, 0}, true,
                  365 * 86400},
             Case{"the clock set back 8 days", planted, {2026, 3, 1, 14, 0, 0}, true, 0},
             Case{"an older save across the month's end", {2026, 1, 31, 23, 0, 0},
                  {2026, 2, 1, 1, 0, 0}, false, 7200},
             Case{"an older save, the clock set back", planted, {2026, 3, 9, 13, 0, 0}, false, 0},
         }) {
        wipeStore();
        clock.set(c.start);
        ManagerGame& first = makeManager();
        first.LuuTimeNow(12);
        // Must follow LuuTimeNow, which writes this key, and precede the second manager, which
        // loads it. The 0 counts as no wall-clock start.
        if (!c.wallStart) store->setInt("wallstart12", 0);  // as a save from before the key
        relaunch();
        // Set before the manager is made, because elapsedAt measures up to the last clock refresh,
        // not the present moment.
        clock.set(c.now);
        ManagerGame& later = makeManager();
        EXPECT_EQ(later.elapsedAt(12), c.elapsed) << c.what;
    }
}

TEST_F(ManagerGameTest, TheWallClockStartMovesWithItsRecordAndIsClearedWithIt) {
    clock.set({2026, 3, 9, 14, 0, 0});
    ManagerGame& mg = makeManager();
    mg.LuuTimeNow(12);
    // Kept now because the move below clears cell 12's key.
    const int wall = stored("wallstart12");
    EXPECT_EQ(wall, wallClockSeconds({2026, 3, 9, 14, 0, 0}));
    mg.changeData(12, 40);
    EXPECT_EQ(stored("wallstart40"), wall) << "a move carries it";
    EXPECT_EQ(stored("wallstart12"), 0);
    mg.clearStart(40);
    EXPECT_EQ(stored("wallstart40"), 0) << "a harvest clears it";
    EXPECT_EQ(stored("timestart40"), 0);
    // Starts the timer again; otherwise the key would already be 0 and the removal would prove
    // nothing.
    mg.LuuTimeNow(40);
    mg.RemotePos(40);
    EXPECT_EQ(stored("wallstart40"), 0) << "a removal clears it";
    EXPECT_EQ(mg.elapsedAt(40), 0);
}

}  // namespace
}  // namespace farm
