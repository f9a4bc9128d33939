// The tutorial's step flags: loading, the first-play reset, marking, and the data effects of
// the step operations.
#include "game/tutorial/HuongDanbandau.h"

#include <string>
#include <vector>

#include "kits/FarmTestKit.h"
#include "game/tutorial/BtBackHd.h"
#include "kits/TutorialTestKit.h"

namespace farm {
namespace {

// Fixture for the step-flag tests. A test may prefill the store, then calls launch(), runs step
// operations on the returned tutorial and compares three things: the flags in memory, their stored
// copies and the guide's recorded calls. The guide belongs to the fixture, so its record carries
// over from one launch to the next within a test.
struct TutorialTest : testkit::FarmTest {
    testkit::RecordingGuide guide;

    /// ManagerGame first, the tutorial after it, as the farm scene builds them.
    HuongDanbandau& launch() {
        // The tutorial must not start before its guide is set: hd.guide is assigned after add(),
        // yet the tests still see the opening call, so the start has to wait for this scope to
        // close.
        Engine::BuildScope scope(*engine);
        makeManager();
        GameObject& o = engine->create("HuongDanbandau");
        HuongDanbandau& hd = o.add<HuongDanbandau>();
        hd.guide = &guide;
        return hd;
    }
    // Fills the four saved values of cell 254 ("id254", "timestart254" and so on) with 3, a
    // non-zero mark that shows whether a launch emptied the cell or left it alone.
    void storeTutorialCell() {
        for (const char* prefix : {"id", "timestart", "idgiaidoan", "idcayruong"})
            store->setInt(std::string(prefix) + "254", 3);
    }
};

TEST_F(TutorialTest, FirstPlayClearsEveryFlagAndTheTutorialCell) {
    // Stops at flag 16: with flag 17 stored as well, the launch would count as finished and clear
    // nothing.
    for (int i = 0; i < 17; ++i) store->setInt("kthd" + std::to_string(i), 1);
    storeTutorialCell();
    HuongDanbandau& hd = launch();
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(hd.kthd[size_t(i)], 0) << "flag " << i;
        EXPECT_EQ(stored("kthd" + std::to_string(i)), 0) << "flag " << i;
    }
    for (const char* prefix : {"id", "timestart", "idgiaidoan", "idcayruong"})
        EXPECT_EQ(stored(std::string(prefix) + "254"), 0) << prefix;
    // ManagerGame is built first and holds its own copy of the cell, so the reset has to empty
    // that copy as well as the store.
    EXPECT_EQ(ManagerGame::Instance()->ListIdLuoi[254], 0);
    // Reads one entry past the quick crops: 0-3 take 5 seconds, while crop 4 keeps its 60.
    EXPECT_EQ(std::vector<int>(ManagerGame::Instance()->timepttungcay.begin(),
                               ManagerGame::Instance()->timepttungcay.begin() + 5),
              (std::vector<int>{5, 5, 5, 5, 60}));
    EXPECT_EQ(guide.calls, std::vector<std::string>{"opening:first"});
    EXPECT_EQ(HuongDanbandau::Instance(), &hd);
}

TEST_F(TutorialTest, FinishedFirstPartKeepsFlagsCellAndGrowthTimes) {
    store->setInt("kthd17", 1);
    store->setInt("kthd5", 1);
    storeTutorialCell();
    HuongDanbandau& hd = launch();
    EXPECT_EQ(hd.kthd[5], 1);
    EXPECT_EQ(hd.kthd[17], 1);
    EXPECT_EQ(ManagerGame::Instance()->ListIdLuoi[254], 3);
    EXPECT_EQ(stored("id254"), 3);
    // 20 is crop 0's time when the tutorial leaves the times alone; a first play would give 5, and
    // the seed step 30.
    EXPECT_EQ(ManagerGame::Instance()->timepttungcay[0], 20);
    EXPECT_EQ(guide.calls, std::vector<std::string>{"opening"});
}

TEST_F(TutorialTest, QuittingBeforeTheDecorationStartsOverOnTheNextLaunch) {
    {
        // The block ends this reference's life before relaunch(), so nothing below can use the
        // earlier tutorial by mistake.
        HuongDanbandau& hd = launch();
        hd.xongbuoc1({});
        hd.xongbuocchoncaycanvas();
        hd.tathdthuhoach();
    }
    // The first launch already emptied the cell, so it is filled again; otherwise the last check
    // would pass without the second launch doing anything.
    storeTutorialCell();
    relaunch();
    HuongDanbandau& again = launch();
    for (int i : {0, 2, 5}) EXPECT_EQ(again.kthd[size_t(i)], 0) << "flag " << i;
    EXPECT_EQ(stored("id254"), 0);
}

// Runs the operations in table order on one tutorial, so flags pile up from case to case. Each of
// the flags 0-17 appears in exactly one row and therefore is still clear when its turn comes. The
// order matters: tathdban must precede tathdbanhang, because once flag 1 is set it no longer calls
// the guide.
TEST_F(TutorialTest, OperationsMarkTheirFlags) {
    struct Case {
        const char* op;
        // A plain function pointer, so the lambdas can capture nothing; the mill is passed to
        // every case although only hdchonthucan takes it.
        void (*call)(HuongDanbandau&, GameObject&);
        int flag;  // -1: marks none
    };
    const Case cases[] = {
        {"xongbuoc1", [](HuongDanbandau& h, GameObject&) { h.xongbuoc1({}); }, 0},
        {"Sangbuocchoncay", [](HuongDanbandau& h, GameObject&) { h.Sangbuocchoncay({}); }, -1},
        {"clickDat", [](HuongDanbandau& h, GameObject&) { h.clickDat(); }, -1},
        {"xongbuocchoncaycanvas", [](HuongDanbandau& h, GameObject&) { h.xongbuocchoncaycanvas(); }, 2},
        {"HdThuHoach", [](HuongDanbandau& h, GameObject&) { h.HdThuHoach({}); }, -1},
        {"tathdthuhoach", [](HuongDanbandau& h, GameObject&) { h.tathdthuhoach(); }, 5},
        {"tathdban", [](HuongDanbandau& h, GameObject&) { h.tathdban(); }, -1},
        {"tathdbanhang", [](HuongDanbandau& h, GameObject&) { h.tathdbanhang(); }, 1},
        {"HuongDanMuaDoTrangTri", [](HuongDanbandau& h, GameObject&) { h.HuongDanMuaDoTrangTri(); }, 3},
        {"tathd2di", [](HuongDanbandau& h, GameObject&) { h.tathd2di(); }, -1},
        {"tathdlayvattrangtri", [](HuongDanbandau& h, GameObject&) { h.tathdlayvattrangtri(); }, 4},
        {"TatHdDatvatTrangTri", [](HuongDanbandau& h, GameObject&) { h.TatHdDatvatTrangTri(); }, 17},
        {"HdMuaNhaMay", [](HuongDanbandau& h, GameObject&) { h.HdMuaNhaMay(); }, 6},
        {"TatHdMaythucan", [](HuongDanbandau& h, GameObject&) { h.TatHdMaythucan(); }, 7},
        {"tathdbamchonnhamay", [](HuongDanbandau& h, GameObject&) { h.tathdbamchonnhamay(); }, 8},
        {"tathdchonnhamay", [](HuongDanbandau& h, GameObject&) { h.tathdchonnhamay(); }, 9},
        {"batdailoghdnhamay", [](HuongDanbandau& h, GameObject&) { h.batdailoghdnhamay(); }, 14},
        {"Tathddailognhamay", [](HuongDanbandau& h, GameObject&) { h.Tathddailognhamay(); }, -1},
        {"hdchonthucan", [](HuongDanbandau& h, GameObject& mill) { h.hdchonthucan(mill); }, 10},
        {"tathdchonthucan", [](HuongDanbandau& h, GameObject&) { h.tathdchonthucan(); }, 11},
        {"bathdsanxuat", [](HuongDanbandau& h, GameObject&) { h.bathdsanxuat(); }, 12},
        {"tathdsanxuat", [](HuongDanbandau& h, GameObject&) { h.tathdsanxuat(); }, 13},
        {"BatHDChuong", [](HuongDanbandau& h, GameObject&) { h.BatHDChuong(); }, -1},
        {"TatHdChuong", [](HuongDanbandau& h, GameObject&) { h.TatHdChuong(); }, 16},
        {"bathuongdangietthu", [](HuongDanbandau& h, GameObject&) { h.bathuongdangietthu(); }, 15},
        {"tathuongdangietthu", [](HuongDanbandau& h, GameObject&) { h.tathuongdangietthu(); }, -1},
    };
    HuongDanbandau& hd = launch();
    GameObject& mill = engine->create("mill");
    for (const Case& c : cases) {
        const std::vector<int> before = hd.kthd;
        guide.calls.clear();
        c.call(hd, mill);
        std::vector<int> expected = before;
        if (c.flag >= 0) expected[size_t(c.flag)] = 1;
        // Compares the whole array, so an operation that marks a second flag, or one with -1 that
        // marks any, fails here.
        EXPECT_EQ(hd.kthd, expected) << c.op;
        if (c.flag >= 0) {
            EXPECT_EQ(stored("kthd" + std::to_string(c.flag)), 1) << c.op;
        }
        // Exactly one guide call, recorded under the operation's own name; the clear above removed
        // the opening and earlier cases' calls.
        EXPECT_EQ(guide.calls, std::vector<std::string>{c.op}) << c.op;
    }
}

TEST_F(TutorialTest, SeedStepPutsTheNormalQuickCropTimesBack) {
    HuongDanbandau& hd = launch();
    hd.xongbuocchoncaycanvas();
    const auto& t = ManagerGame::Instance()->timepttungcay;
    // Crops 0-3 go from 5 seconds each to 30, 40, 50 and 60; crop 4 stays at 60.
    EXPECT_EQ(std::vector<int>(t.begin(), t.begin() + 5), (std::vector<int>{30, 40, 50, 60, 60}));
}

TEST_F(TutorialTest, SellingHintDoesNothingOnceThePlayerHasSold) {
    HuongDanbandau& hd = launch();
    hd.tathdbanhang();
    // Drops the opening and the tathdbanhang call, so that the list stays empty only if tathdban
    // shows nothing.
    guide.calls.clear();
    hd.tathdban();
    EXPECT_TRUE(guide.calls.empty());
}

TEST_F(TutorialTest, FlagReadsZeroWithoutTutorialOrOutsideTheArray) {
    // Asked before launch(), while no tutorial exists.
    EXPECT_EQ(HuongDanbandau::flag(0), 0);
    HuongDanbandau& hd = launch();
    hd.xongbuoc1({});
    EXPECT_EQ(HuongDanbandau::flag(0), 1);
    EXPECT_EQ(HuongDanbandau::flag(-1), 0);
    // 18 is one past the last flag, 17.
    EXPECT_EQ(HuongDanbandau::flag(18), 0);
    // An id outside the array is logged instead of being written.
    hd.checkcheck(40);
    EXPECT_TRUE(logged("no step flag 40"));
}

// Fixture for the back button's hint. The hand is a child of the button and the panel stands apart
// from it, so hiding the button does not hide the panel with it.
struct BackButtonHintTest : testkit::FarmTest {
    GameObject* button = nullptr;
    GameObject* hand = nullptr;
    GameObject* panel = nullptr;
    BtBackHd& make() {
        Engine::BuildScope scope(*engine);
        button = &engine->create("ManagerGame.btback");
        hand = &engine->create("BtBackHd.bantay", button);
        panel = &engine->create("BtBackHd.hddungxeng");
        // Both start hidden, so a hand that is active after make() was switched on by the hint
        // itself.
        hand->setActive(false);
        panel->setActive(false);
        BtBackHd& hint = button->add<BtBackHd>();
        hint.bantay = hand;
        hint.hddungxeng = panel;
        return hint;
    }
};

TEST_F(BackButtonHintTest, HandUntilFirstPressWhichOpensTheGuideOnce) {
    BtBackHd& hint = make();
    EXPECT_TRUE(hand->activeSelf());
    hint.click();
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(stored("hdback"), 1);
    hint.tathd();
    EXPECT_FALSE(panel->activeSelf());
    hint.click();
    EXPECT_FALSE(panel->activeSelf()) << "the guide panel shows on the first press only";
    // Hiding and showing the button gives the hint another chance to raise the hand; the stored
    // "hdback" of 1 must prevent it.
    button->setActive(false);
    button->setActive(true);
    EXPECT_FALSE(hand->activeSelf()) << "no hand once pressed";
}

TEST_F(BackButtonHintTest, CoinsShortHintPointsOnlyWhileTheButtonShows) {
    // Starts as if the button had been pressed in an earlier session, so the hand is hidden until
    // hd() asks for it.
    store->setInt("hdback", 1);
    BtBackHd& hint = make();
    EXPECT_FALSE(hand->activeSelf());
    hint.hd();
    EXPECT_TRUE(hand->activeSelf());
    // activeSelf() reads the hand's own switch, which hiding its parent leaves on. Without this
    // reset the last check would see the state left by the first hd().
    hand->setActive(false);
    button->setActive(false);
    hint.hd();
    EXPECT_FALSE(hand->activeSelf());
}

}  // namespace
}  // namespace farm
