// The first-play guide on the assembled farm: the opening and its blocking, each step's
// panels, hands and camera moves as the player's own taps reach them, the later guides by
// their operations, and panels that keep clear of what they point at on every screen.
#include <algorithm>
#include <string>
#include <vector>

#include "game/core/DaiLogMainHouse.h"
#include "game/core/ShopCs.h"
#include "game/core/TouchCamera.h"
#include "game/core/Until.h"
#include "kits/FarmSceneTestKit.h"
#include "game/tutorial/FirstPlayGuide.h"
#include "game/tutorial/GuideHint.h"
#include "game/tutorial/GuideMapHand.h"
#include "game/tutorial/HuongDanbandau.h"
#include "platform/physics/Collider.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiRect.h"

namespace farm {
namespace {

// Plays the first-play guide on a running farm, by taps through the pointer path or by calling the
// guide's operations directly, then reads which hints show, where the camera stands, which cells
// answer and which kthd flags are set. The scene tests first put flags in the store, launch, and
// advance past the opening before going on, because the opening blocks the map about one second
// in. Steps within a launch build on each other, so the order of taps and waits matters. The
// layout tests repeat their steps over several screen and text sizes, starting again from a wiped
// store for each. The placement test needs no scene: it feeds rectangles straight to placeHint.
constexpr int kTutorialCell = HuongDanbandau::kTutorialCell;

// The helpers hold no pointers of their own: each looks its object up by name or through
// Instance() when called, so they can be used again after a relaunch within the same test.
struct FirstPlayGuideTest : testkit::FarmSceneTest {
    // Flag 17 stands for the finished first part. It has to be cleared in the store before the
    // launch: with a plain launchFarm the opening only parts its clouds and blocks nothing.
    void launchFirstPlay() {
        store->setInt("kthd17", 0);
        launchFarm();
    }
    /// A first play on a fresh save, in a window of `screen` at `textScale`.
    void firstPlayAt(Vec2 screen, float textScale = 1) {
        // The wipe comes first because launchFirstPlay writes flag 17, which a later wipe would
        // remove. Size and text scale are set before the launch so that the hints are laid out for
        // them from the start.
        wipeStore();
        engine->ui().setScreenSize(screen);
        engine->ui().setControlScale(textScale);
        launchFirstPlay();
    }
    // Names the loop's round in a failure trace: 800 by 600 at 1.5 gives "800x600 text 1.500000",
    // since to_string writes a float with six decimals.
    static std::string at(Vec2 screen, float textScale) {
        return std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)) + " text " +
               std::to_string(textScale);
    }
    HuongDanbandau& hd() { return *HuongDanbandau::Instance(); }
    FirstPlayGuide& guide() { return *engine->findAny("HuongDanbandau")->get<FirstPlayGuide>(); }
    // Throws on an unknown name, so a misspelt or renamed object fails the test with that name in
    // the message instead of a null pointer further on.
    GameObject& object(const std::string& name) {
        GameObject* o = engine->findAny(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    // Takes the bare field name and adds the "HuongDanbandau." prefix. Objects named under another
    // owner, such as FirstPlayGuide.wellDone, have to go through object() instead.
    bool shown(const char* field) { return object(std::string("HuongDanbandau.") + field).shown(); }
    /// The fields of `names` that are not shown (expected: none).
    std::vector<std::string> notShown(const std::vector<const char*>& names) {
        // Returning the offending names rather than a bool lets a comparison with an empty list
        // print which hints were wrong, not just that one was.
        std::vector<std::string> out;
        for (const char* n : names)
            if (!shown(n)) out.emplace_back(n);
        return out;
    }
    std::vector<std::string> notHidden(const std::vector<const char*>& names) {
        std::vector<std::string> out;
        for (const char* n : names)
            if (shown(n)) out.emplace_back(n);
        return out;
    }
    // A true khoa means the player may move the camera. The instance is read unchecked, so call
    // this only once a farm has been launched.
    bool cameraFree() { return TouchCamera::hjhe->khoa; }
    GameObject& cameraObject() { return object("Main Camera"); }
    bool cellReacts(int i) { return cellObject(i).get<Collider>()->enabled(); }
    // The house has a list of touch areas, and one switched off is enough for false. An empty list
    // also gives false, so a house with no areas cannot pass as one that answers.
    bool houseReacts() {
        for (const auto& area : guide().mboxnhachinh)
            if (!area->enabled()) return false;
        return !guide().mboxnhachinh.empty();
    }
    /// A tap at the centre of screen control `name`, through the real pointer path.
    void tapUi(const std::string& name) {
        // The press goes to whatever lies on top at the control's centre, so a covered control
        // does not get it. One frame runs between press and release. A failed ASSERT here ends
        // this helper alone; the calling test carries on with its next line.
        const auto r = engine->ui().screenRect(object(name));
        ASSERT_TRUE(r) << name << " is not on screen";
        engine->input().pointerDown({r->x + r->w / 2, r->y + r->h / 2});
        frames(1);
        release();
    }
    // The house object's own position is the place the camera travels to, while taps and overlap
    // checks need the middle of the house, which lies kHouseMiddle away from it.
    Vec3 houseMiddle() { return object("HuongDanbandau.nhachinh").position() + FirstPlayGuide::kHouseMiddle; }
    /// Where a hint's part lies on screen now, in screen pixels.
    Rect rectOf(GameObject& part) { return *engine->ui().screenRect(part); }
};

// Follows the opening along one clock, with looks at 0.9, 1.2, 1.7 and 2.7 s: free, blocked with
// the cover up, dialog out, clouds gone. Each wait adds to the last, so changing one moves the
// later looks too.
TEST_F(FirstPlayGuideTest, FirstPlayOpeningBlocksAllButTheTutorialCellThenShowsTheFirstDialog) {
    launchFirstPlay();
    advance(0.9);
    EXPECT_TRUE(cellReacts(0) && cellReacts(253) && houseReacts()) << "nothing blocked for 1 s";
    EXPECT_TRUE(shown("listMay[0]"));
    advance(0.3);
    EXPECT_TRUE(cellReacts(kTutorialCell));
    for (int cell : {0, 100, 253, 255}) EXPECT_FALSE(cellReacts(cell)) << "cell " << cell;
    EXPECT_FALSE(houseReacts());
    EXPECT_FALSE(cameraFree());
    EXPECT_EQ(notShown({"nganButton", "hd1"}), std::vector<std::string>{});
    EXPECT_EQ(notHidden({"dailog1", "effecthdRuong"}), std::vector<std::string>{});
    const Rect shop = rectOf(object("ShopCs.ClickBtShop"));
    // Asks what a tap at the shop button's centre would reach. The answer must be a child of
    // nganButton, which shows that the cover lies above the button and not merely that it is
    // active.
    GameObject* hit = engine->ui().hitTest({shop.x + shop.w / 2, shop.y + shop.h / 2});
    EXPECT_TRUE(hit && hit->parent() == &object("HuongDanbandau.nganButton"))
        << "the shop button is covered";
    // At 1.7 s the dialog and the chest's effect are out while the first cloud is still up, so the
    // dialog does not wait for the clouds to leave.
    advance(0.5);
    EXPECT_EQ(notShown({"dailog1", "effecthdRuong", "listMay[0]"}), std::vector<std::string>{});
    advance(1);
    EXPECT_EQ(notHidden({"listMay[0]", "listMay[1]"}), std::vector<std::string>{});
    EXPECT_EQ(guide().cacodat.size(), size_t(256)) << "every cell, the glow after them is not one";
}

// Launches without clearing flag 17, the one difference from a first play. The looks at 1.9 and
// 2.1 s bracket the end of the clouds' move, about 2 s after the launch.
TEST_F(FirstPlayGuideTest, AfterTheFirstPartTheOpeningOnlyPartsTheCloudsAndBlocksNothing) {
    launchFarm();
    // The clouds' goal is copied at the start and compared after the move, when the cloud is
    // already hidden but still has its position.
    const Vec3 to = object("HuongDanbandau.listpos[0]").position();
    advance(1.9);
    EXPECT_TRUE(shown("listMay[0]"));
    advance(0.2);
    EXPECT_NEAR(object("HuongDanbandau.listMay[0]").position().x, to.x, 1e-3);
    EXPECT_EQ(notHidden({"listMay[0]", "listMay[1]", "nganButton", "hd1", "dailog1",
                         "effecthdRuong"}),
              std::vector<std::string>{});
    for (int cell : {0, 100, 253, 254, 255}) EXPECT_TRUE(cellReacts(cell)) << "cell " << cell;
    EXPECT_TRUE(houseReacts());
    EXPECT_TRUE(cameraFree());
}

// The whole first part as one chain, in which each tap needs the state the one before it left. The
// flags do not fill in number order: they are checked as 0, 2, 5, 1, 3, 4 and finally 17.
TEST_F(FirstPlayGuideTest, TheFirstPartThroughThePlayersOwnTaps) {
    launchFirstPlay();
    // Long enough for the block at 1 s and for the first dialog, which is out by 1.7 s. An earlier
    // tap would meet an opening still under way.
    advance(2.6);
    tapCell(kTutorialCell);
    EXPECT_EQ(notHidden({"dailog1", "hd1"}), std::vector<std::string>{});
    EXPECT_EQ(hd().kthd[0], 1);
    placeOn(kTutorialCell);  // the cell is selected already: the first tap places
    advance(0.2);
    tapCell(kTutorialCell);  // tills
    advance(1.1);
    // The field's place is kept as a copy, to compare first with the hand and, after the crop has
    // grown, with where the camera comes to rest.
    const Vec3 field = cellObject(kTutorialCell).position();
    EXPECT_EQ(notShown({"dailongbuoc4", "hd1"}), std::vector<std::string>{});
    EXPECT_NEAR(object("HuongDanbandau.hd1").position().x, field.x, 1e-4);
    EXPECT_FALSE(cameraFree());

    tapUi("HuongDanbandau.clickDat");
    EXPECT_EQ(notHidden({"dailongbuoc4"}), std::vector<std::string>{});
    EXPECT_EQ(notShown({"hdlaytrongshop", "effecthdRuong"}), std::vector<std::string>{});
    // The hint is already up here but its hand waits until the seed list gives it a card to point
    // at, so the hint and its hand have to be checked apart.
    GuideHint& pick = *object("HuongDanbandau.hdlaytrongshop").get<GuideHint>();
    EXPECT_FALSE(pick.hand->activeSelf()) << "nothing to point at while the shop is closed";
    tapCell(kTutorialCell);  // the seed list
    EXPECT_TRUE(pick.hand->activeSelf()) << "the hand points at the first seed";
    // Choosing the seed sets flag 2 and takes the cover away in the same tap, while the camera is
    // given 0.4 s more to come free.
    tapUi("ShopCs.SelectTree[0]");
    EXPECT_EQ(hd().kthd[2], 1);
    EXPECT_EQ(notHidden({"nganButton", "hd1", "hdlaytrongshop"}), std::vector<std::string>{});
    advance(0.4);
    EXPECT_TRUE(cameraFree());

    advance(5);  // the tutorial's crop grows in 5 s
    Camera& camera = *cameraObject().get<Camera>();
    // The close-up size is checked before the glide to the field is over; the camera's place is
    // checked 1.1 s later, once it has arrived.
    EXPECT_FLOAT_EQ(camera.size(), FirstPlayGuide::kCloseUpHalfHeight);
    EXPECT_FALSE(cameraFree());
    advance(1.1);
    EXPECT_NEAR(cameraObject().position().x, field.x, 1e-3);
    EXPECT_NEAR(cameraObject().position().y, field.y, 1e-3);
    // The glide takes x and y from the field, but the camera keeps its own depth of -10.
    EXPECT_FLOAT_EQ(cameraObject().position().z, -10);
    EXPECT_EQ(notShown({"hd1", "hdthuhoach", "TouchManHinh"}), std::vector<std::string>{});

    tapCell(kTutorialCell);  // harvests through the ring, which lets the tap through
    EXPECT_EQ(hd().kthd[5], 1);
    EXPECT_EQ(notHidden({"hd1", "hdthuhoach", "TouchManHinh", "hdlaytrongshop"}),
              std::vector<std::string>{});
    // The harvest sends the camera on to the house, and the selling hint is looked for when it
    // gets there. The tap on the house further down counts on this view.
    advance(1.1);
    const Vec3 house = object("HuongDanbandau.nhachinh").position();
    EXPECT_NEAR(cameraObject().position().x, house.x, 1e-3);
    EXPECT_NEAR(cameraObject().position().y, house.y, 1e-3);
    EXPECT_EQ(notShown({"hdBan", "TouchManHinh"}), std::vector<std::string>{});

    EXPECT_TRUE(houseReacts()) << "the hint asks for the house: it answers";
    tap(houseMiddle());  // through the ring, which stands for the house
    EXPECT_TRUE(Until::checkShowPanel) << "the warehouse opened";
    EXPECT_EQ(hd().kthd[1], 1) << "opened from the hint, as the house's press";
    EXPECT_EQ(notHidden({"hdBan", "TouchManHinh", "hdbamNhaHang"}), std::vector<std::string>{});
    advance(0.6);  // the dialog slides in
    // Selling comes before closing because hd2 follows from a panel closed after a sale. The two
    // taps together leave flag 3 set.
    tapUi("DaiLogMainHouse.btSell");
    tapUi("DaiLogMainHouse.BtX");
    EXPECT_TRUE(shown("hd2")) << "sold once: closing leads on";
    EXPECT_EQ(hd().kthd[3], 1);

    tapUi("HuongDanbandau.tathd2di");
    EXPECT_EQ(notShown({"hdbamshop"}), std::vector<std::string>{});
    EXPECT_FALSE(shown("hd2"));
    tapUi("ShopCs.ClickBtShop");
    EXPECT_EQ(hd().kthd[4], 1);
    EXPECT_EQ(notShown({"hdlaytrongshop", "hddatvattrangtri"}), std::vector<std::string>{});
    EXPECT_FALSE(shown("hddatvattrangtri.panel")) << "in the shop, the hand alone";
    EXPECT_FALSE(shown("hdbamshop"));
    // The cells blocked by the opening have to answer again by now, since the decoration chosen
    // next is placed on one of them, cell 200.
    for (int cell : {0, 100, 253}) EXPECT_TRUE(cellReacts(cell)) << "cell " << cell;
    tapUi("ManagerGame.SelectTrangTri[0]");
    advance(0.4);
    EXPECT_TRUE(shown("hddatvattrangtri.panel")) << "on the map, the words of the next taps";
    placeOn(200);
    // Placing the decoration completes the first part: flag 17 is the one that decides at a launch
    // whether the blocking opening plays.
    EXPECT_EQ(hd().kthd[17], 1);
    EXPECT_EQ(notHidden({"hdlaytrongshop", "hddatvattrangtri"}), std::vector<std::string>{});
    EXPECT_TRUE(object("ManagerGame.btback").shown());
    EXPECT_TRUE(object("FirstPlayGuide.wellDone").shown()) << "the end says so";
    // The closing message still holds the camera; it comes free when the message is closed, not
    // when the decoration is placed.
    EXPECT_FALSE(cameraFree());
    tapUi("FirstPlayGuide.closeWellDone");
    EXPECT_FALSE(object("FirstPlayGuide.wellDone").shown());
    EXPECT_TRUE(cameraFree());
}

// Two fields ripen three seconds apart with neither harvested, to show that the camera moves on to
// the second instead of staying with the first.
TEST_F(FirstPlayGuideTest, EveryFieldRipeningBeforeTheFirstHarvestTakesTheCameraToItself) {
    // First part done, first harvest not: the flags are kept and flag 5 is clear.
    store->setInt("kthd17", 1);
    for (int cell : {40, 120}) {
        const std::string n = std::to_string(cell);
        store->setInt("id" + n, 1);
        store->setInt("idgiaidoan" + n, 2);
        store->setInt("idcayruong" + n, 0);
    }
    launchFarm();
    // The growing time is read from a running farm, which is why the test launches once before it
    // writes the start times and then launches again with them.
    const int wheat = mg->timepttungcay[0];
    // A start of now minus the growing time plus 1 ripens one second later. With a time of 30 and
    // a clock at 1000, cell 40 starts at 971 and ripens at 1001, cell 120 starts at 974 and ripens
    // at 1004.
    store->setInt("timestart40", gameClockNow() - wheat + 1);
    store->setInt("timestart120", gameClockNow() - wheat + 4);
    relaunchLater(0);
    launchFarm();
    for (int cell : {40, 120}) {
        // Ripe at about 1 s plus a glide of about 1.1 s puts the camera on cell 40 before 2.5 s.
        // Three more seconds make 5.5, past cell 120's 4 plus 1.1.
        advance(cell == 40 ? 2.5 : 3);
        const Vec3 at = cellObject(cell).position();
        EXPECT_NEAR(cameraObject().position().x, at.x, 1e-3) << "cell " << cell;
        EXPECT_NEAR(cameraObject().position().y, at.y, 1e-3) << "cell " << cell;
        EXPECT_FLOAT_EQ(cameraObject().get<Camera>()->size(), FirstPlayGuide::kCloseUpHalfHeight);
        EXPECT_NEAR(object("HuongDanbandau.hd1").position().x, at.x, 1e-4) << "cell " << cell;
    }
}

// One launch serves the whole table, so its order matters: several steps hide the hint an earlier
// one showed. HdMuaNhaMay brings up hdbamshop, for instance, and TatHdMaythucan must take it down
// again.
TEST_F(FirstPlayGuideTest, LaterGuidesShowAndHideWithTheirStepsAndControls) {
    store->setInt("kthd17", 1);  // the first part done, the later steps not
    launchFarm();
    advance(2.5);
    // The lists name just the hints a step should change, not the whole screen. cameraFree is
    // false for the three dialogs that hold the map still until they are closed, and true for
    // hints that merely point.
    struct Case {
        const char* step;
        std::function<void()> run;
        std::vector<const char*> shown, hidden;
        bool cameraFree;
    };
    const std::vector<Case> cases{
        {"HdMuaNhaMay", [&] { hd().HdMuaNhaMay(); }, {"hdbamshop"}, {}, true},
        {"TatHdMaythucan", [&] { hd().TatHdMaythucan(); }, {"hd3"}, {"hdbamshop"}, true},
        {"tathdbamchonnhamay", [&] { hd().tathdbamchonnhamay(); }, {"hdlaytrongshop"}, {"hd3"}, true},
        {"tathdchonnhamay", [&] { hd().tathdchonnhamay(); }, {}, {"hdlaytrongshop"}, true},
        {"batdailoghdnhamay", [&] { hd().batdailoghdnhamay(); }, {"hdnhamaythucan"}, {}, false},
        {"Tathddailognhamay", [&] { tapUi("HuongDanbandau.Tathddailognhamay"); }, {},
         {"hdnhamaythucan"}, true},
        {"BatHDChuong", [&] { hd().BatHDChuong(); }, {"hdchuong"}, {}, false},
        {"TatHdChuong", [&] { tapUi("HuongDanbandau.TatHdChuong"); }, {}, {"hdchuong"}, true},
        {"bathuongdangietthu", [&] { tapUi("HuongDanbandau.bathuongdangietthu"); },
         {"hdgietthu"}, {}, false},
        {"tathuongdangietthu", [&] { tapUi("HuongDanbandau.tathuongdangietthu"); }, {},
         {"hdgietthu"}, true},
    };
    for (const Case& c : cases) {
        c.run();
        EXPECT_EQ(notShown(c.shown), std::vector<std::string>{}) << c.step;
        EXPECT_EQ(notHidden(c.hidden), std::vector<std::string>{}) << c.step;
        EXPECT_EQ(cameraFree(), c.cameraFree) << c.step;
    }
    // Looked at once after the table, so this proves that the steps together set these flags, not
    // which step set which.
    for (int f : {6, 7, 8, 9, 14, 15, 16}) EXPECT_EQ(hd().kthd[size_t(f)], 1) << "flag " << f;
}

// The choice of a feed ends one hint and starts the next in the same call, so no time may be
// needed between them.
TEST_F(FirstPlayGuideTest, ChoosingAFeedAfterTheHintShowsTheProduceHintAtOnce) {
    store->setInt("kthd17", 1);  // the first part done, the later steps not
    launchFarm();
    // A bare object is enough as the mill, because the hint only needs something to hang under.
    // Its place at x = 2 shows that the hint follows the mill it was given.
    GameObject& mill = engine->create("mill");
    mill.setPosition({2, 1, 0});
    hd().hdchonthucan(mill);
    FirstPlayGuide& g = guide();
    ASSERT_TRUE(g.Objchonloaithucan);
    EXPECT_EQ(g.Objchonloaithucan->parent(), &mill);
    EXPECT_NEAR(g.Objchonloaithucan->position().x, 2, 1e-5);
    EXPECT_TRUE(g.HandClickSelect->shown());
    EXPECT_FALSE(g.bamsanxuat->shown());
    // What the mill's choice does while flag 10 is set and 11 clear, in one call.
    ASSERT_TRUE(HuongDanbandau::flag(10) == 1 && HuongDanbandau::flag(11) == 0);
    // No frame runs between these two calls and the checks after them. A produce hint started with
    // a delay would still be hidden there.
    hd().tathdchonthucan();
    hd().bathdsanxuat();
    EXPECT_FALSE(g.HandClickSelect->shown());
    EXPECT_TRUE(g.bamsanxuat->shown()) << "no wait before the produce hint";
    hd().tathdsanxuat();
    EXPECT_FALSE(g.bamsanxuat->shown());
    for (int f : {10, 11, 12, 13}) EXPECT_EQ(hd().kthd[size_t(f)], 1) << "flag " << f;
}

// The first seven steps repeat the walkthrough up to the seed list, since the short tutorial time
// is in force only until the first seed is chosen.
TEST_F(FirstPlayGuideTest, TheSeedListShowsTheGrowingTimesInForceEachTimeItOpens) {
    launchFirstPlay();
    advance(2.6);
    tapCell(kTutorialCell);
    placeOn(kTutorialCell);
    advance(0.2);
    tapCell(kTutorialCell);
    advance(1.1);
    tapUi("HuongDanbandau.clickDat");
    // Finds the card's text anew at each call, so the second reading is what the reopened list
    // shows and not an old copy.
    auto wheatTime = [&] {
        return object("ShopCs.SelectTree[0]").findChild("grow")->findChild("text")->get<UiText>()->text;
    };
    tapCell(kTutorialCell);
    advance(0.1);
    EXPECT_EQ(wheatTime(), "5s");
    tapUi("ShopCs.SelectTree[0]");
    ShopCs::Instance()->ClickBtShop();  // any opening: the seed list's cards are read again
    ShopCs::Instance()->selectDailog(ShopCs::kSeedList);
    advance(0.1);
    EXPECT_EQ(wheatTime(), "30s") << "the first paid seed put the normal times back";
}

// Checks the placement rules by themselves, in canvas units with y growing downwards, so each
// awkward layout can be stated as numbers without a scene having to produce it.
TEST(HintPlacement, PanelsKeepClearOfTheTargetAndTheHandAndStayOnTheCanvas) {
    // handUp and handBeside are the expected choice of hand, with both false meaning that it
    // points down from above. panelOffHud is the answer placeHint should report about the panel,
    // not a setting passed to it.
    struct Case {
        const char* what;
        Rect clear;
        Vec2 tip, canvas;
        bool handUp, handBeside;
        std::vector<Rect> hud;  // controls the hand keeps off
        bool panelOffHud = true;  // and the panel too: false where no place is free of them
    };
    const Vec2 hand{150, 190}, panel{1040, 300};
    // The 190-high hand drives the cases. With the tip at y 50 it would start at -140, so it
    // points up. With the tip at 540 it would span 350 to 540 and cover the control at 340 to 490.
    // For the upright shop, the tip at 1812 gives 1622 to 1812 above, across the board that ends
    // at 1714, and 1812 to 2002 below, past the canvas at 1920, so the hand goes beside.
    const Case cases[] = {
        {"low on a wide screen", {600, 800, 150, 80}, {675, 840}, {1920, 1080}, false, false, {}},
        {"high: the panel goes below", {900, 250, 150, 80}, {975, 290}, {1920, 1080}, false, false,
         {}},
        {"at the top: the hand points up", {900, 10, 150, 80}, {975, 50}, {1920, 1080}, true, false,
         {}},
        {"in a corner", {1780, 950, 120, 110}, {1840, 1000}, {1920, 1080}, false, false, {}},
        {"on a tall screen", {700, 3000, 300, 160}, {850, 3080}, {1920, 3413}, false, false, {}},
        {"a house on a 4:3 screen", {700, 500, 400, 500}, {900, 750}, {1920, 1440}, false, false,
         {}},
        {"a button under another: the hand points up", {900, 500, 150, 80}, {975, 540},
         {1920, 1080}, true, false, {{900, 340, 150, 150}}},
        {"the shop under the order board, upright: the hand beside", {894, 1734, 156, 156},
         {972, 1812}, {1080, 1920}, false, true, {{894, 1558, 156, 156}}, false},
        {"no room above, a bar below: the panel beside, clear of the bar", {100, 400, 150, 80},
         {175, 440}, {1920, 1080}, false, false, {{0, 540, 1920, 200}}},
    };
    for (const Case& c : cases) {
        const HintPlacement p = placeHint(c.clear, c.tip, hand, panel, c.canvas, c.hud);
        EXPECT_EQ(p.handUp, c.handUp) << c.what;
        EXPECT_EQ(p.handBeside, c.handBeside) << c.what;
        // placeHint gives the panel's centre, so half its size is taken off to get the corner: a
        // centre of 960, 500 with a 1040 by 300 panel starts at 440, 350.
        const Rect placed{p.panelCentre.x - panel.x / 2, p.panelCentre.y - panel.y / 2, panel.x,
                          panel.y};
        const Rect& handRect = p.handRect;
        EXPECT_TRUE(c.tip.x >= handRect.x && c.tip.x <= handRect.x + handRect.w &&
                    c.tip.y >= handRect.y && c.tip.y <= handRect.y + handRect.h)
            << c.what << ": the hand stands on the tip";
        for (const Rect& control : c.hud) {
            EXPECT_FALSE(handRect.overlaps(control)) << c.what << ": the hand covers a control";
            // Where no free place exists the panel may lie over a control, and the result must
            // then say so through panelOffHud. The hand gets no such allowance.
            if (c.panelOffHud) {
                EXPECT_FALSE(placed.overlaps(control)) << c.what << ": the panel covers a control";
            }
        }
        EXPECT_EQ(p.panelOffHud, c.panelOffHud) << c.what;
        // From here on no case is excused: target, hand and canvas edges are respected even when
        // the panel has to give way on the HUD's controls.
        EXPECT_FALSE(placed.overlaps(c.clear)) << c.what << ": covers the target";
        EXPECT_FALSE(placed.overlaps(handRect)) << c.what << ": covers the hand";
        EXPECT_GE(placed.x, 0) << c.what;
        EXPECT_GE(placed.y, 0) << c.what;
        EXPECT_LE(placed.x + placed.w, c.canvas.x) << c.what;
        EXPECT_LE(placed.y + placed.h, c.canvas.y) << c.what;
    }
}

// Covers a wide, a 4:3 and an upright screen, because the room left around the same target differs
// with the shape.
TEST_F(FirstPlayGuideTest, GuidePanelsNeverCoverWhatTheyPointAtOnAnyScreen) {
    for (Vec2 screen : {Vec2{1280, 720}, Vec2{800, 600}, Vec2{720, 1280}}) {
        wipeStore();
        engine->ui().setScreenSize(screen);
        launchFirstPlay();
        advance(2.6);
        const std::string size = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
        Camera& camera = *cameraObject().get<Camera>();
        const float ppu = camera.pixelsPerUnit();
        // Turns a place and a size in world units into a pixel rectangle centred on that place. At
        // 100 pixels a unit, 1.45 by 0.73 becomes 145 by 73, starting 72.5 to the left of the
        // centre.
        auto mapRect = [&](Vec3 at, Vec2 extent) {
            const Vec2 c = camera.worldToScreen(at);
            return Rect{c.x - extent.x * ppu / 2, c.y - extent.y * ppu / 2, extent.x * ppu,
                        extent.y * ppu};
        };
        auto panelOf = [&](const char* field) {
            return rectOf(*object(std::string("HuongDanbandau.") + field).get<GuideHint>()->panel.get());
        };
        const Vec3 cell = cellObject(kTutorialCell).position();
        const Rect cellRect = mapRect(cell, {1.45f, 0.73f});
        EXPECT_FALSE(panelOf("dailog1").overlaps(cellRect)) << size;
        // The map hand stands on the cell at its share of the screen's shorter side.
        const float handH = GuideMapHand::kScreenShare * std::min(screen.x, screen.y);
        const float handW = handH * 150 / 190;
        const Vec2 tip = camera.worldToScreen(cell);
        // The fingertip is the bottom middle of the hand, so its rectangle reaches up from the tip
        // by the full height and half the width to each side.
        EXPECT_FALSE(panelOf("dailog1").overlaps({tip.x - handW / 2, tip.y - handH, handW, handH}))
            << size << ": covers the hand";
        // Calls the harvest step directly, with no crop grown. The wait lets the camera's glide,
        // over within 1.1 s in the walkthrough, finish before anything is measured.
        hd().HdThuHoach(cell);
        advance(1.2);
        EXPECT_FALSE(panelOf("hdthuhoach").overlaps(mapRect(cell, {1.45f, 0.73f}))) << size;
        hd().tathdthuhoach();
        advance(1.2);
        const Rect house = mapRect(houseMiddle(), {2.5f, 3.0f});
        EXPECT_FALSE(panelOf("hdBan").overlaps(house)) << size;
        const Rect screenRect{0, 0, screen.x, screen.y};
        const Rect p = panelOf("hdBan");
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x + p.w <= screenRect.w && p.y + p.h <= screenRect.h)
            << size << ": on screen";
    }
}

// Twelve launches, four screens by three text sizes, since larger text makes for larger panels
// with less free room between the controls.
TEST_F(FirstPlayGuideTest, GuidePanelsKeepOffTheHudsControlsAtEverySizeAndTextSize) {
    for (Vec2 screen : {Vec2{800, 600}, Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{720, 1280}})
        for (float textScale : {1.f, 1.25f, 1.5f}) {
            SCOPED_TRACE(at(screen, textScale));
            firstPlayAt(screen, textScale);
            advance(6);  // the gift's video is ready: its button shows too
            ASSERT_TRUE(object("ControlAdvertisement.GiftButton").shown());
            std::vector<std::pair<std::string, Rect>> hud;
            // The list is built from what the HUD shows at the time, so a control added to it
            // later is checked without a change here. The two below are added by name.
            for (GameObject* c : object("HUD").children())
                if (c->shown() && c->get<UiRect>()) hud.emplace_back(c->name(), rectOf(*c));
            for (const char* other : {"BtSetting.click", "HuongDanbandau.bathuongdangietthu"})
                hud.emplace_back(other, rectOf(object(other)));
            // Requires the panel to be shown first, as a hidden one would prove nothing about
            // overlap. The ASSERT leaves only this lambda, so the remaining steps still run.
            auto keepsOff = [&](const char* field) {
                GameObject& panel = *object(std::string("HuongDanbandau.") + field)
                                         .get<GuideHint>()->panel.get();
                ASSERT_TRUE(panel.shown()) << field;
                const Rect r = rectOf(panel);
                for (const auto& [name, control] : hud)
                    EXPECT_FALSE(r.overlaps(control)) << field << " covers " << name;
            };
            keepsOff("dailog1");
            const Vec3 cell = cellObject(kTutorialCell).position();
            // The steps are called directly with the cell's position, which skips the tilling,
            // growing and harvesting that would otherwise come between the panels.
            hd().Sangbuocchoncay(cell);
            frames(1);
            keepsOff("dailongbuoc4");
            hd().HdThuHoach(cell);
            advance(1.2);
            keepsOff("hdthuhoach");
            hd().tathdthuhoach();
            advance(1.2);
            keepsOff("hdBan");
            relaunch();
        }
}

TEST_F(FirstPlayGuideTest, TheFactoryHintInTheShopKeepsOffTheShopsOtherControls) {
    for (Vec2 screen : {Vec2{1280, 720}, Vec2{800, 600}, Vec2{1920, 1080}, Vec2{720, 1280}})
        for (float textScale : {1.f, 1.5f}) {
            SCOPED_TRACE(at(screen, textScale));
            wipeStore();
            // Flags 0 to 6 and 17 are set and the others written as 0, so the guide stands just
            // before the factory's steps. The store was wiped, so flags and level both have to be
            // in place before the launch.
            for (int f = 0; f < HuongDanbandau::kFlagCount; ++f)  // level 25 reached: the mill
                store->setInt("kthd" + std::to_string(f), f <= 6 || f == 17 ? 1 : 0);
            store->setInt("Level", 25);
            engine->ui().setScreenSize(screen);
            engine->ui().setControlScale(textScale);
            launchFarm();
            frames(2);
            ShopCs::Instance()->ClickBtShop();
            advance(0.8);
            GuideHint& factory = *object("HuongDanbandau.hd3").get<GuideHint>();
            ASSERT_TRUE(factory.gameObject().shown());
            const Rect hand = rectOf(*factory.hand.get()), panel = rectOf(*factory.panel.get());
            // The hand has to touch the factory tab while staying off the two tabs beside it, so
            // both a hand too far away and one too wide fail.
            EXPECT_TRUE(hand.overlaps(rectOf(object("ShopCs.bttab[2]")))) << "on the factory tab";
            for (const char* other : {"ShopCs.bttab[0]", "ShopCs.bttab[1]", "ShopCs.BtX"}) {
                EXPECT_FALSE(hand.overlaps(rectOf(object(other)))) << "the hand covers " << other;
                EXPECT_FALSE(panel.overlaps(rectOf(object(other)))) << "the words cover " << other;
            }
            relaunch();
        }
}

// Measures how far the hand's picture travels on each axis over 60 frames. The screen's shape
// decides whether the hand points down or sideways, and so which axis should move.
TEST_F(FirstPlayGuideTest, AGuideHandBobsAlongTheWayItPointsAndStandsStillWithLessMotion) {
    struct Case {
        const char* what;
        Vec2 screen;
        bool reducedMotion;
        bool beside;  // the hand points sideways at the shop button
    };
    const Case cases[] = {
        {"pointing down", {1280, 720}, false, false},
        {"pointing sideways, upright", {720, 1280}, false, true},
        {"sideways with less motion", {720, 1280}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        firstPlayAt(c.screen);
        engine->services().reducedMotion = c.reducedMotion;
        advance(2.6);
        // Setting flags 0 to 3 by hand stands for the field, harvest and sale already done, so
        // tathd2di leads straight to the hint at the shop button.
        for (size_t f = 0; f < 4; ++f) hd().kthd[f] = 1;  // sold once: the decoration step
        hd().tathd2di();
        frames(1);
        GameObject& art = *object("HuongDanbandau.hdbamshop").get<GuideHint>()->hand->child(0);
        // Makes sure the screen really gave the expected hand. With the other picture the checks
        // below would look at the wrong axis.
        ASSERT_EQ(art.get<UiImage>()->sprite == std::string("ui/guide_hand_side"), c.beside);
        // The limits start inside out so that the first sample sets both ends. The spread is taken
        // instead of start against end, because a bob can finish where it began.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (int i = 0; i < 60; ++i) {
            frames(1);
            const Vec3 at = art.localPosition();
            minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
            minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
        }
        const float alongX = maxX - minX, alongY = maxY - minY;
        if (c.reducedMotion) {
            // Neither spread can be negative, so a sum of zero means that both axes stood still.
            EXPECT_EQ(alongX + alongY, 0) << "still";
        } else {
            EXPECT_GT(c.beside ? alongX : alongY, 10) << "bobs towards the target";
            EXPECT_EQ(c.beside ? alongY : alongX, 0) << "and not across";
        }
        relaunch();
    }
}

// Follows the hand through two places, the shop button on the HUD and then the first decoration's
// card in the open shop, at eight combinations of screen and text size.
TEST_F(FirstPlayGuideTest, ShopHandsCoverNoOtherControlNorTheCardsName) {
    // The HUD's controls around the shop button, the board's level ribbon among them.
    const char* const others[] = {"OrderBoard.open", "OrderBoard.lockTag",
                                  "ManagerGame.toggleShovel", "modePanel",
                                  "coinPill", "BtSetting.click",
                                  "HuongDanbandau.bathuongdangietthu"};
    for (Vec2 screen : {Vec2{1280, 720}, Vec2{800, 600}, Vec2{1920, 1080}, Vec2{720, 1280}})
        for (float textScale : {1.f, 1.5f}) {
            SCOPED_TRACE(at(screen, textScale));
            firstPlayAt(screen, textScale);
            advance(2.6);
            for (size_t f = 0; f < 4; ++f) hd().kthd[f] = 1;  // sold once: the decoration step
            hd().tathd2di();
            frames(1);
            GuideHint& shop = *object("HuongDanbandau.hdbamshop").get<GuideHint>();
            const Rect button = rectOf(object("ShopCs.ClickBtShop"));
            const Rect hand = rectOf(*shop.hand.get()), tag = rectOf(*shop.tag.get());
            // The hand's pivot is its fingertip.
            const float scale = engine->ui().canvasScale();
            // The anchored position is in canvas units and the rectangles are in pixels, hence the
            // factor: at a scale of 0.5, a point at 1800, 900 lies at pixel 900, 450.
            const Vec2 tip = shop.hand->get<UiRect>()->anchoredPosition() * scale;
            EXPECT_TRUE(tip.x >= button.x && tip.x <= button.x + button.w && tip.y >= button.y &&
                        tip.y <= button.y + button.h)
                << "the hand points at the shop";
            for (const char* other : others) {
                const Rect r = rectOf(object(other));
                EXPECT_FALSE(hand.overlaps(r)) << "the hand covers " << other;
                EXPECT_FALSE(tag.overlaps(r)) << "the tag covers " << other;
            }
            EXPECT_TRUE(tag.x >= 0 && tag.x + tag.w <= screen.x) << "the tag on screen";

            ShopCs::Instance()->ClickBtShop();  // as its tap does, under the opening's blocker
            advance(0.6);                        // the shop grows open
            GuideHint& pick = *object("HuongDanbandau.hdlaytrongshop").get<GuideHint>();
            GameObject& card = object("ManagerGame.SelectTrangTri[0]");
            const Rect cardRect = rectOf(card), pickHand = rectOf(*pick.hand.get());
            // Overlapping the card is wanted, overlapping its title is not: the hand must point at
            // the card and leave the name readable.
            EXPECT_FALSE(pickHand.overlaps(rectOf(*card.findChild("title")))) << "covers the name";
            EXPECT_TRUE(pickHand.overlaps(cardRect)) << "points at the card";
            const Vec2 pickTip = pick.hand->get<UiRect>()->anchoredPosition() * scale;
            // Half a pixel of slack allows for rounding when the canvas position is turned into
            // pixels.
            EXPECT_LE(pickTip.y, cardRect.y + cardRect.h + 0.5f) << "the tip on the card";
            relaunch();
        }
}

}  // namespace
}  // namespace farm
