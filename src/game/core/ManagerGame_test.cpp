// Cell records, their store keys and the game clock of ManagerGame.
#include "game/core/ManagerGame.h"

#include <array>
#include <string>

#include "game/core/FarmTestKit.h"
#include "game/core/GameClock.h"

namespace farm {
namespace {

struct ManagerGameTest : testkit::FarmTest {
    static constexpr int kNine = 9 * 86400 + 14 * 3600 + 3 * 60 + 7;  // the kit's start time

    void storeRecord(int c, int kind, int start, int stage, int item) {
        store->setInt("id" + std::to_string(c), kind);
        store->setInt("timestart" + std::to_string(c), start);
        store->setInt("idgiaidoan" + std::to_string(c), stage);
        store->setInt("idcayruong" + std::to_string(c), item);
    }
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
        Engine::BuildScope scope(*engine);
        mg = &o.add<ManagerGame>();
        mg->ListIdLuoi.assign(256, 0);
        mg->timeStartLuoi.assign(10, 0);
    }
    ASSERT_EQ(mg->timeStartLuoi.size(), 256u);
    ASSERT_EQ(mg->idcayruong.size(), 256u);
    expectRecord(*mg, 200, {1, 5, 6, 7});
}

TEST_F(ManagerGameTest, LuuTimeNowStartsTheCellsTimer) {
    ManagerGame& mg = makeManager();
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
    store->commit();
    ManagerGame& mg = makeManager();
    mg.LuuTimeNow(-1);
    mg.LuuTimeNow(256);
    mg.RemotePos(1 << 30);
    mg.changeData(12, 999);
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
    mg.changeData(12, 12);
    expectRecord(mg, 12, {1, 100, 2, 3});
}

TEST_F(ManagerGameTest, ElapsedTimeAcrossTheEndOfTheMonth) {
    // Stored on the 31st at 23:00, read back on the 1st at 01:00: two hours, not minus 30 days.
    clock.set({2026, 2, 1, 1, 0, 0});
    ManagerGame& mg = makeManager();
    const int start = gameClockSeconds({2026, 1, 31, 23, 0, 0});
    EXPECT_EQ(mg.TimeNow - start, -(30 * 86400 + 22 * 3600)) << "the raw difference";
    EXPECT_EQ(mg.elapsedSince(start), 7200);
    clock.set({2026, 2, 1, 0, 30, 0});
    mg.LuuTimeNow(9000);
    EXPECT_EQ(mg.elapsedSince(gameClockSeconds({2026, 2, 1, 0, 45, 0})), 0)
        << "a start in the future: the clock was set back";
}

}  // namespace
}  // namespace farm
