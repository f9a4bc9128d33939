// Field plots in the farm scene built from the game's data: tilling, growing through the
// looks, restoring after a relaunch, harvesting, the shovel and moving by hold and drag.
#include "game/crops/RuongCS.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/ConTrollerExpLv.h"
#include "game/core/DaiLogMainHouse.h"
#include "game/core/DongHoAllGame.h"
#include "game/core/ShopCs.h"
#include "kits/FarmSceneTestKit.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace farm {
namespace {

struct PlotTest : testkit::FarmSceneTest {
    /// Stores a plot record on `cell` before the launch: kind 1 and the given fields.
    void storePlot(int cell, int stage, int crop = 0, int start = 0) {
        const std::string n = std::to_string(cell);
        store->setInt("id" + n, 1);
        store->setInt("idgiaidoan" + n, stage);
        store->setInt("idcayruong" + n, crop);
        store->setInt("timestart" + n, start);
    }
    /// Launches the farm; `growth` overrides crops' growth times before any plot restores.
    void launch(std::map<int, int> growth = {}) {
        launchFarm();
        for (auto [crop, seconds] : growth) mg->timepttungcay[size_t(crop)] = seconds;
        frames(2);
    }
    /// The plot standing on cell i; fails the test when there is none.
    RuongCS& plotOn(int i) {
        for (RuongCS* p : live<RuongCS>())
            if (p->cell() == &cellObject(i)) return *p;
        throw std::runtime_error("no plot on cell " + std::to_string(i));
    }
    int plotCount() { return int(live<RuongCS>().size()); }
    std::string soil(RuongCS& p) { return p.gameObject().get<SpriteRenderer>()->sprite; }
    std::string crop(RuongCS& p) { return p.gameObject().child(0)->get<SpriteRenderer>()->sprite; }
    const CropDef& cropDef(int c) { return content.crops()[size_t(c)]; }
};

TEST_F(PlotTest, TwoTapsInTheTillingSecondTillOnceForExactlyOneCoin) {
    storePlot(12, RuongCS::kBare);
    launch();
    RuongCS& plot = plotOn(12);
    GameObject& load = *plot.load.get();
    tapCell(12);
    EXPECT_TRUE(load.activeSelf()) << "the tilling indicator shows";
    advance(0.4);
    tapCell(12);
    EXPECT_TRUE(load.activeSelf());
    advance(0.6);  // the first tilling's second is over
    EXPECT_EQ(plot.idgiaidoan, RuongCS::kTilled);
    EXPECT_EQ(stored("idgiaidoan12"), 1);
    EXPECT_EQ(soil(plot), "plots/tilled");
    EXPECT_EQ(coins(), 201);
    advance(0.5);  // and the second one's
    EXPECT_EQ(coins(), 201);
    EXPECT_EQ(stored("coinshow"), 201);
    EXPECT_FALSE(load.activeSelf());
}

TEST_F(PlotTest, AHeldPressIsNotATapButTheNextQuickTapIs) {
    storePlot(12, RuongCS::kBare);
    launch();
    RuongCS& plot = plotOn(12);
    press(layout::cellCentre(12));
    advance(0.3);
    release();
    advance(1.2);
    EXPECT_EQ(plot.idgiaidoan, RuongCS::kBare);
    EXPECT_FALSE(plot.load->activeSelf());
    tapCell(12);
    advance(1.1);
    EXPECT_EQ(plot.idgiaidoan, RuongCS::kTilled);
}

TEST_F(PlotTest, WhileAPanelIsOpenTapsAreIgnored) {
    storePlot(12, RuongCS::kBare);
    launch();
    Until::checkShowPanel = true;
    tapCell(12);
    advance(1.2);
    Until::checkShowPanel = false;
    EXPECT_EQ(plotOn(12).idgiaidoan, RuongCS::kBare);
    EXPECT_EQ(coins(), 200);
}

TEST_F(PlotTest, ATilledPlotOpensTheSeedListAndABoughtSeedPlantsIt) {
    storePlot(12, RuongCS::kTilled);
    launch();
    RuongCS& plot = plotOn(12);
    EXPECT_EQ(soil(plot), "plots/tilled");
    tapCell(12);
    ShopCs* shop = ShopCs::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->plot(), &plot.gameObject());
    EXPECT_TRUE(Until::checkShowPanel);
    shop->SelectTree(3);
    EXPECT_EQ(coins(), 200 - cropDef(3).seedPrice);
    EXPECT_EQ(plot.idgiaidoan, RuongCS::kGrowing);
    EXPECT_EQ(record(12), (std::vector<int>{1, gameClockNow(), 2, 3}));
    EXPECT_EQ(crop(plot), cropDef(3).looks[0]);
    EXPECT_EQ(plot.expTree, cropDef(3).harvestExp);
}

// Planted at game clock G: the start is G, the middle look comes when a third of the time has
// passed (timeclock ≤ 2T/3) and the crop is ripe after T seconds.
TEST_F(PlotTest, ACropGrowsThroughItsLooksOnAOnceASecondCountdown) {
    struct Case {
        int growth;
        int middleAfter;  // seconds after planting
    };
    for (Case c : {Case{30, 10}, Case{5, 2}, Case{60, 20}}) {
        SCOPED_TRACE("growth " + std::to_string(c.growth));
        wipeStore();
        storePlot(12, RuongCS::kTilled);
        launch({{1, c.growth}});
        RuongCS& plot = plotOn(12);
        const int planted = gameClockNow();
        plot.StartTreePt(1);
        EXPECT_EQ(stored("timestart12"), planted);
        EXPECT_EQ(plot.timeclock, c.growth);
        const auto& looks = cropDef(1).looks;
        EXPECT_EQ(crop(plot), looks[0]);
        advance(c.middleAfter - 0.5);
        EXPECT_EQ(crop(plot), looks[0]);
        advance(1);
        EXPECT_EQ(crop(plot), looks[1]);
        EXPECT_EQ(plot.timeclock, c.growth - c.middleAfter);
        EXPECT_LE(plot.timeclock, 2 * c.growth / 3);
        advance(c.growth - c.middleAfter - 1);  // half a second before ripe
        EXPECT_EQ(stored("idgiaidoan12"), 2);
        EXPECT_FALSE(plot.readyMarker->activeSelf());
        advance(1);
        EXPECT_EQ(crop(plot), looks[2]);
        EXPECT_TRUE(plot.readyMarker->activeSelf()) << "ripeness shows as a bubble too";
        EXPECT_EQ(plot.readyMarker->child(0)->get<SpriteRenderer>()->sprite, looks[2]);
        EXPECT_EQ(plot.idgiaidoan, RuongCS::kRipe);
        EXPECT_EQ(stored("idgiaidoan12"), 3);
        EXPECT_EQ(stored("timestart12"), planted) << "the start stays until the harvest";
    }
}

TEST_F(PlotTest, ATapOnAGrowingPlotShowsTheSecondsLeft) {
    storePlot(12, RuongCS::kTilled);
    launch({{0, 30}});
    RuongCS& plot = plotOn(12);
    plot.StartTreePt(0);
    advance(10.5);
    tapCell(12);
    GameObject* time = plot.Clock->findChild("DongHoAllGame.txtShow");
    ASSERT_NE(time, nullptr);
    EXPECT_TRUE(time->shown());
    EXPECT_EQ(time->get<WorldText>()->text, "0m20s");
    advance(4.2);
    EXPECT_FALSE(time->shown());
}

// Neighbouring plots' clocks overlap: the clock tapped last draws in front, each clock's
// time right after its own badge, so none prints over another's badge.
TEST_F(PlotTest, TheClockTappedLastDrawsInFrontWithItsTime) {
    SpriteCatalog art = SpriteCatalog::load(FARM_DATA_DIR "/art");
    engine->ui().setCatalog(&art);
    storePlot(12, RuongCS::kTilled);
    storePlot(13, RuongCS::kTilled);
    launch({{0, 200}, {1, 400}});  // different times tell the clocks apart
    plotOn(12).StartTreePt(0);
    plotOn(13).StartTreePt(1);
    auto timeOn = [&](int cell) {
        return plotOn(cell).Clock->findChild("DongHoAllGame.txtShow")->get<WorldText>()->text;
    };
    // The clock badges and times in drawing order, times as the cell they belong to.
    auto clockDraws = [&] {
        std::vector<std::string> out;
        for (const DrawCommand& c : buildDrawList(*engine, art).commands) {
            if (auto* s = std::get_if<SpriteDraw>(&c.item)) {
                if (s->sprite == "ui/clock_badge") out.push_back("badge");
            } else if (const std::string& t = std::get<TextDraw>(c.item).text; t == timeOn(12)) {
                out.push_back("12");
            } else if (t == timeOn(13)) {
                out.push_back("13");
            }
        }
        return out;
    };
    struct Case {
        std::vector<int> taps;  // cells, in this order
        std::vector<std::string> want;
    } cases[] = {
        {{13, 12}, {"badge", "13", "badge", "12"}},
        {{12, 13}, {"badge", "12", "badge", "13"}},
    };
    for (const Case& c : cases) {
        for (int cell : c.taps) {
            tapCell(cell);
            advance(0.5);
        }
        EXPECT_EQ(clockDraws(), c.want) << "tapped " << c.taps[0] << " then " << c.taps[1];
        advance(4);  // both clocks off again
        EXPECT_TRUE(clockDraws().empty());
    }
}

// The map draws no text below the smallest text size: far out, or at a large text size, the
// clock's badge grows with its time rather than the time running past the badge.
TEST_F(PlotTest, TheClockBadgeGrowsWithItsTimeAtEveryZoomAndTextSize) {
    SpriteCatalog art = SpriteCatalog::load(FARM_DATA_DIR "/art");
    struct Case {
        float textScale;
        float cameraSize;  // half-height in world units: 2 close up, 6.4 the farthest out
    };
    std::optional<float> ownRatio;  // time px over badge px where nothing is raised
    for (Case c : {Case{1, 2}, Case{1, 6.4f}, Case{1.5f, 2}, Case{1.5f, 6.4f}}) {
        SCOPED_TRACE("text " + std::to_string(c.textScale) + ", camera " +
                     std::to_string(c.cameraSize));
        engine->ui().setCatalog(&art);
        engine->ui().setControlScale(c.textScale);
        storePlot(12, RuongCS::kTilled);
        launch({{0, 200}});
        plotOn(12).StartTreePt(0);
        tapCell(12);
        Camera& camera = *engine->ui().mainCamera();
        camera.setSize(c.cameraSize);
        const Vec3 at = plotOn(12).gameObject().position();
        camera.gameObject().setPosition({at.x, at.y, camera.gameObject().position().z});
        frames(2);
        const std::string time =
            plotOn(12).Clock->findChild("DongHoAllGame.txtShow")->get<WorldText>()->text;
        std::optional<Rect> badge;
        std::optional<float> timePx;
        for (const DrawCommand& d : buildDrawList(*engine, art).commands) {
            if (auto* s = std::get_if<SpriteDraw>(&d.item); s && s->sprite == "ui/clock_badge")
                badge = s->dest;
            else if (auto* t = std::get_if<TextDraw>(&d.item); t && t->text == time)
                timePx = t->fontPx;
        }
        ASSERT_TRUE(badge && timePx);
        EXPECT_GE(*timePx + 0.5f, Ui::kMinTextPx * engine->ui().canvasScale());
        const float ratio = *timePx / badge->h;
        if (!ownRatio) ownRatio = ratio;
        EXPECT_NEAR(ratio, *ownRatio, 0.01f * *ownRatio) << "the time keeps its size on the badge";
        relaunch();
    }
}

// A growing crop of growth time 60 restored some time after planting continues from its
// stored start: the first look, the middle look or ripe at once, and ripe when its time is up.
TEST_F(PlotTest, ARestoredCropContinuesFromItsStoredStart) {
    struct Case {
        const char* what;
        LocalTime now;
        int plantedAgo;       // seconds, on the calendar
        const char* lookNow;  // "first", "middle" or "ripe"
        int timeclock;        // right after the restore
    };
    const LocalTime march9 = kStart;
    const LocalTime march1{2026, 3, 1, 1, 0, 0};
    for (Case c : {Case{"10 s ago", march9, 10, "first", 50},
                   Case{"40 s ago", march9, 40, "middle", 20},
                   Case{"100 s ago", march9, 100, "ripe", 0},
                   // Planted on 28 February at 23:00: the game clock restarted with March,
                   // but only the two hours that really passed count.
                   Case{"across the change of month", march1, 2 * 3600, "ripe", 0}}) {
        SCOPED_TRACE(c.what);
        wipeStore();
        clock.set(c.now);
        const int nowClock = gameClockNow();
        const int start = c.now.day == 1 ? 28 * kSecondsPerDay + 23 * 3600 : nowClock - c.plantedAgo;
        storePlot(12, RuongCS::kGrowing, 3, start);
        launch({{3, 60}});
        RuongCS& plot = plotOn(12);
        EXPECT_EQ(plot.timedachay, c.lookNow == std::string("ripe") ? 0 : c.plantedAgo);
        const auto& looks = cropDef(3).looks;
        const std::map<std::string, std::string> look{{"first", looks[0]}, {"middle", looks[1]}, {"ripe", looks[2]}};
        EXPECT_EQ(crop(plot), look.at(c.lookNow));
        EXPECT_EQ(stored("timestart12"), start) << "a restore keeps the stored start";
        if (c.lookNow != std::string("ripe")) {
            EXPECT_EQ(plot.timeclock, c.timeclock);
            advance(c.timeclock - 0.5);
            EXPECT_EQ(stored("idgiaidoan12"), 2);
            advance(1);
        }
        EXPECT_EQ(stored("idgiaidoan12"), 3);
        EXPECT_EQ(crop(plot), looks[2]);
        clock.set(kStart);
    }
}

// The game clock alone cannot tell a year from a minute, nor a clock set back from a month
// gone by: a record's wall-clock start can.
TEST_F(PlotTest, ACropSownBeforeAnyAbsenceIsMeasuredByItsWallClockStart) {
    struct Case {
        const char* what;
        LocalTime reopened;
        bool ripe;
    };
    const LocalTime sown{2026, 3, 9, 14, 0, 0};
    for (const Case& c : {Case{"40 days later", {2026, 4, 18, 14, 0, 0}, true},
                          Case{"a year later, the same day and time", {2027, 3, 9, 14, 0, 0}, true},
                          Case{"the clock set back 8 days", {2026, 3, 1, 14, 0, 0}, false}}) {
        SCOPED_TRACE(c.what);
        wipeStore();
        storePlot(12, RuongCS::kGrowing, 3, gameClockSeconds(sown));
        store->setInt("wallstart12", wallClockSeconds(sown));
        clock.set(c.reopened);
        launch({{3, 60}});
        RuongCS& plot = plotOn(12);
        EXPECT_EQ(plot.idgiaidoan, c.ripe ? RuongCS::kRipe : RuongCS::kGrowing);
        if (!c.ripe) {
            EXPECT_EQ(plot.timeclock, 60) << "the whole growing time is still ahead";
        }
        clock.set(kStart);
    }
}

TEST_F(PlotTest, AGrowingRecordWithoutAStartIsPlantedAgainFromNow) {
    storePlot(12, RuongCS::kGrowing, 3, 0);
    launch({{3, 60}});
    RuongCS& plot = plotOn(12);
    EXPECT_EQ(stored("timestart12"), gameClockNow());
    EXPECT_EQ(plot.timeclock, 60);
    EXPECT_EQ(crop(plot), cropDef(3).looks[0]);
}

TEST_F(PlotTest, ARestoredRipePlotKeepsItsRipeLookUntilHarvested) {
    storePlot(12, RuongCS::kRipe, 5, 90000);
    launch();
    RuongCS& plot = plotOn(12);
    EXPECT_EQ(soil(plot), "plots/tilled");
    EXPECT_EQ(crop(plot), cropDef(5).looks[2]);
    EXPECT_TRUE(plot.readyMarker->activeSelf()) << "the bubble of a restored ripe crop";
    EXPECT_EQ(plot.expTree, cropDef(5).harvestExp);
    advance(5);
    EXPECT_EQ(crop(plot), cropDef(5).looks[2]);
    EXPECT_EQ(record(12), (std::vector<int>{1, 90000, 3, 5}));
}

TEST_F(PlotTest, HarvestingCrop8OnCell12) {
    storePlot(12, RuongCS::kRipe, 8, 90000);
    store->setInt("nbcay8", 4);
    store->setInt("exptarget", 1000);
    store->setInt("kthd5", 0);
    launch();
    RuongCS& plot = plotOn(12);
    tapCell(12);
    EXPECT_EQ(stored("nbcay8"), 5);
    EXPECT_EQ(DaiLogMainHouse::Instance()->count(DaiLogMainHouse::kCrops, 8), 5);
    EXPECT_EQ(coins(), 280);
    EXPECT_EQ(stored("coinshow"), 280);
    EXPECT_EQ(stored("expnow"), ShopCs::Instance()->expList[8]);
    EXPECT_EQ(ShopCs::Instance()->expList[8], cropDef(8).harvestExp);
    EXPECT_EQ(record(12), (std::vector<int>{1, 0, 0, 8})) << "the crop id is kept";
    EXPECT_EQ(plot.idgiaidoan, RuongCS::kBare);
    EXPECT_EQ(soil(plot), "plots/bare");
    EXPECT_EQ(crop(plot), "");
    EXPECT_FALSE(plot.readyMarker->activeSelf()) << "the bubble goes with the harvest";
    EXPECT_NE(engine->find("HarvestEffect"), nullptr);
    EXPECT_EQ(stored("kthd5"), 1) << "the tutorial's first harvest is done";
    // Tapped again, the bare plot tills instead of harvesting twice.
    tapCell(12);
    advance(1.1);
    EXPECT_EQ(stored("nbcay8"), 5);
    EXPECT_EQ(coins(), 281);
}

TEST_F(PlotTest, TheShovelRemovesAPlotInAnyStage) {
    for (int stage : {0, 1, 2, 3}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        wipeStore();
        storePlot(12, stage, 3, stage >= 2 ? gameClockNow() - 59 : 0);
        launch({{3, 60}});
        mg->selectmode(2);
        tapCell(12);
        EXPECT_NE(engine->find("ShovelEffect"), nullptr);
        advance(0.9);
        EXPECT_EQ(plotCount(), 1);
        advance(0.2);
        EXPECT_EQ(plotCount(), 0);
        EXPECT_TRUE(cellObject(12).activeSelf());
        EXPECT_EQ(record(12), (std::vector<int>{0, 0, 0, 0}));
        advance(2);  // a growth step would have ripened it by now
        EXPECT_EQ(record(12), (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(engine->find("ShovelEffect"), nullptr);
    }
}

// Hold, drag, release with the real pointer: the plot and its record go to the new cell, its
// crop keeps growing there, and the shovel then clears the new cell.
TEST_F(PlotTest, AMovedPlotKeepsGrowingOnItsNewCellAndIsRemovedFromThere) {
    const int start = gameClockNow() - 50;
    storePlot(12, RuongCS::kGrowing, 3, start);
    launch({{3, 60}});
    RuongCS& plot = plotOn(12);
    press(layout::cellCentre(12));
    advance(1.05);
    moveTo(layout::cellCentre(28));
    moveTo(layout::cellCentre(40));
    release();
    advance(0.6);
    EXPECT_EQ(plot.idme, 40);
    EXPECT_EQ(plot.cell(), &cellObject(40));
    EXPECT_EQ(record(40), (std::vector<int>{1, start, 2, 3}));
    EXPECT_EQ(record(12), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(cellObject(12).activeSelf());
    EXPECT_FALSE(cellObject(40).activeSelf());
    EXPECT_EQ(plot.idgiaidoan, RuongCS::kGrowing) << "held: no tap on release";
    advance(9);
    EXPECT_EQ(stored("idgiaidoan40"), 3);
    EXPECT_EQ(stored("idgiaidoan12", 0), 0) << "the old cell's record stays clear";

    mg->selectmode(2);
    tapCell(40);
    advance(1.1);
    EXPECT_EQ(plotCount(), 0);
    EXPECT_TRUE(cellObject(40).activeSelf());
    EXPECT_EQ(record(40), (std::vector<int>{0, 0, 0, 0}));
}

// The cell contact is ignored while a panel is open; a plot that arrives then still takes the
// cell under it at its start-up instead of acting on cell 0's record.
TEST_F(PlotTest, APlotArrivingWhileAPanelIsOpenStillTakesItsOwnCell) {
    storePlot(0, RuongCS::kTilled);
    storePlot(12, RuongCS::kRipe, 5, 90000);
    Until::checkShowPanel = true;
    launch();
    Until::checkShowPanel = false;
    RuongCS& plot = plotOn(12);
    EXPECT_EQ(plot.idme, 12);
    EXPECT_FALSE(cellObject(12).activeSelf());
    EXPECT_EQ(plot.idgiaidoan, RuongCS::kRipe);
    tapCell(12);
    EXPECT_EQ(record(12), (std::vector<int>{1, 0, 0, 5}));
    EXPECT_EQ(record(0), (std::vector<int>{1, 0, 1, 0})) << "cell 0 untouched";
}

TEST_F(PlotTest, UnknownStoredCropsAndStagesAreLoggedAndShownSafely) {
    struct Case {
        int stage, crop;
        int shownStage;
        const char* soilLook;
    };
    for (Case c : {Case{2, 99, 1, "plots/tilled"}, Case{3, -4, 1, "plots/tilled"},
                   Case{7, 0, 0, "plots/bare"}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " crop " + std::to_string(c.crop));
        wipeStore();
        logLines.clear();
        storePlot(12, c.stage, c.crop, 90000);
        launch();
        RuongCS& plot = plotOn(12);
        EXPECT_EQ(plot.idgiaidoan, c.shownStage);
        EXPECT_EQ(soil(plot), c.soilLook);
        EXPECT_EQ(crop(plot), "");
        EXPECT_TRUE(logged("cell 12 holds unknown"));
        EXPECT_EQ(record(12), (std::vector<int>{1, 90000, c.stage, c.crop})) << "nothing lost";
    }
}

}  // namespace
}  // namespace farm
