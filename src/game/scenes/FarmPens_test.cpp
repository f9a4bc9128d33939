// Animal pens on the farm built from the game's data: the four cells a pen claims, the refund
// of a pen that finds no room, the restore from its anchor, moving as a whole, the shovel, and
// the animals' feeding, production and collection, with the trough and the dragged bag.
#include "game/animals/ChuongCs.h"

#include <string>
#include <vector>

#include "game/animals/ConVat.h"
#include "game/animals/ObjThucAnChuong.h"
#include "game/core/DaiLogMainHouse.h"
#include "game/core/DongHoAllGame.h"
#include "kits/FarmSceneTestKit.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiGraphic.h"

namespace farm {
namespace {

// One number serves three uses: the mode that buys the coop, its index in the content's kinds, and
// the value stored under the anchor cell's id key.
constexpr int kCoop = 5;
// With 16 cells to a row, 7 * 16 + 8 = 120. One row up is 120 - 16 = 104, one further column back
// is 103, and the cell beside the anchor is 119.
constexpr int kAnchor = 120;  // row 7, column 8
// The anchor, then up-right, up and up-left of it.
const std::vector<int> kFootprint{120, 104, 103, 119};

struct PenTest : testkit::FarmSceneTest {
    // Each switch of the camera's touch control, in order; the last entry is its present state.
    // Read back() only after something has switched it.
    std::vector<bool> cameraTouch;

    void launch() {
        store->setInt("Level", 20);
        // Coins are given only to a new store, so a relaunch goes on with what the player had
        // left.
        if (!store->hasKey("coinshow")) store->setInt("coinshow", 5000);
        launchFarm();
        frames(2);
        // Must come after launchFarm(), since building the scene installs its own camera hook,
        // which would replace this one.
        farmHooks().camera = &hooks;  // in the place of the scene's TouchCamera
        hooks.setCameraTouch = [this](bool on) { cameraTouch.push_back(on); };
    }
    int price() { return content.kinds()[kCoop].price; }
    /// Buys a coop and places it on `anchor`.
    void buy(int anchor, int kind = kCoop) {
        mg->selectmode(kind);
        placeOn(anchor);
    }
    // Pens with checkbandau set are passed over. The result is null when no other pen has this
    // anchor, so tests that dereference it directly rely on the placement having worked.
    ChuongCs* penOn(int anchor) {
        for (ChuongCs* p : live<ChuongCs>())
            if (!p->checkbandau && p->idme[0] == anchor) return p;
        return nullptr;
    }
    // An animal's index is also the index of its cell in idme: animal 1 of a pen on 120 belongs to
    // cell 104, and its state is stored under that cell's keys.
    ConVat& animal(ChuongCs& pen, int i) { return *pen.ltBo[size_t(i)]->get<ConVat>(); }
    std::vector<int> footprint(ChuongCs& pen) { return {pen.idme.begin(), pen.idme.end()}; }
    bool shownCell(int c) { return cellObject(c).activeSelf(); }
    Vec3 animalAt(ChuongCs& pen, int i) { return pen.ltBo[size_t(i)]->position(); }
    // Reads the stored amount. The warehouse keeps its own list of the same counts while the farm
    // runs.
    int feed() { return stored("nbnhamay0", 0); }
    /// Presses the trough's bag picture and keeps the pointer down.
    void pressBag() {
        // A failed ASSERT here leaves only this helper, so the calling test carries on and reports
        // its own failures too.
        GameObject* bag = engine->find("ObjThucAnChuong.InsBao");
        ASSERT_TRUE(bag) << "the trough shows";
        auto r = engine->ui().screenRect(*bag);
        ASSERT_TRUE(r);
        engine->input().pointerDown({r->x + r->w / 2, r->y + r->h / 2});
        // The press needs a frame of its own, so that the bag is held before the pointer starts to
        // move.
        frames(1);
    }
    ObjThucAnChuong& trough(ChuongCs& pen) { return *pen.thucan->get<ObjThucAnChuong>(); }
    std::string troughText(ChuongCs& pen) {
        return trough(pen).txtshow->get<UiText>()->text;
    }
    /// A hungry animal is tapped, the bag dragged over `animals` in turn and released.
    void feedBy(ChuongCs& pen, std::vector<int> animals) {
        // The list must not be empty, and its first animal must be hungry, as the tap on it is
        // what opens the trough.
        tap(animalAt(pen, animals.front()));
        pressBag();
        for (int i : animals) {
            moveTo(animalAt(pen, i) + Vec3{0, 0.3f, 0});
            // Gives the bag time to meet this animal before the pointer goes on to the next.
            frames(2);
        }
        release();
    }
};

TEST_F(PenTest, APenClaimsItsAnchorAndTheThreeCellsBehindIt) {
    launch();
    buy(kAnchor);
    frames(2);
    ChuongCs* pen = penOn(kAnchor);
    ASSERT_TRUE(pen);
    EXPECT_EQ(footprint(*pen), kFootprint);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(shownCell(kFootprint[size_t(i)])) << "cell " << kFootprint[size_t(i)];
        EXPECT_EQ(animal(*pen, i).idme, kFootprint[size_t(i)]) << "animal i on cell i";
        EXPECT_EQ(stored("id" + std::to_string(kFootprint[size_t(i)]), 0), i == 0 ? kCoop : 0)
            << "only the anchor keeps the kind";
    }
    EXPECT_EQ(coins(), 5000 - price());
    // A tap at the centre of cell i reaches animal i: a hungry one shows the trough.
    tapCell(kFootprint[2]);
    EXPECT_TRUE(pen->thucan->activeSelf());
}

TEST_F(PenTest, APenThatMeetsAnotherObjectIsTakenBackWithItsPriceAfterASecond) {
    store->setInt("id0", 1);  // a plot on cell 0, which a careless refund would wipe
    store->setInt("idgiaidoan0", 1);
    launch();
    // The pen probes its cells in footprint order, so 120 and 104 are already claimed when it
    // meets the plot on 103. Both must be given back.
    mg->selectmode(1);
    placeOn(103);  // a plot where the pen's third probe goes
    // Taken after the plot is paid for, so that the difference below is the pen's price alone.
    const int before = coins();
    buy(kAnchor);
    frames(2);
    EXPECT_EQ(stored("id120", 0), 0) << "the anchor's record is cleared at once";
    EXPECT_EQ(coins(), before - price()) << "the pen shows for a second";
    advance(1.1);
    EXPECT_EQ(live<ChuongCs>().size(), 0u);
    EXPECT_EQ(coins(), before) << "its price is back";
    EXPECT_TRUE(shownCell(120));
    EXPECT_TRUE(shownCell(104));
    // The two ones are the values put in the store at the start; a refund that took 0 for a cell
    // number would have cleared them.
    EXPECT_EQ(record(0), (std::vector<int>{1, 0, 1, 0})) << "cell 0 untouched";
    EXPECT_EQ(stored("id103"), 1) << "the plot stays";
}

TEST_F(PenTest, APenOnTheGridsEdgeFindsNoRoomAndIsRefunded) {
    launch();
    const int before = coins();
    // One row up from cell 8 would be 8 - 16 = -8, which is no cell.
    buy(8);  // row 0: nothing above
    advance(1.2);
    EXPECT_EQ(live<ChuongCs>().size(), 0u);
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(shownCell(8));
    EXPECT_EQ(stored("id8", 0), 0);
}

TEST_F(PenTest, AReloadRebuildsThePenFromItsAnchorOnTheSameCells) {
    launch();
    buy(kAnchor);
    relaunch();
    launch();
    ChuongCs* pen = penOn(kAnchor);
    ASSERT_TRUE(pen);
    EXPECT_EQ(footprint(*pen), kFootprint);
    EXPECT_EQ(live<ChuongCs>().size(), 1u) << "only the anchor re-creates it";
}

TEST_F(PenTest, AMoveCarriesTheRecordsAndTheCountdownsGoOn) {
    launch();
    buy(kAnchor);
    ChuongCs& pen = *penOn(kAnchor);
    // The farm is already running, so the amount is set in both places: the store, and the
    // warehouse's list that was filled at launch.
    store->setInt("nbnhamay0", 5);
    DaiLogMainHouse::Instance()->ltnbnhamay[0] = 5;
    feedBy(pen, {1});
    ASSERT_EQ(animal(pen, 1).idgiaidoan, ConVat::kProducing);
    // Key 104 is animal 1's cell. The stored start must later turn up unchanged under 134, the
    // cell that animal has after the move.
    const int start = stored("timestart104");
    advance(2);
    const int left = animal(pen, 1).timeclock;

    const Vec3 grip = layout::cellCentre(kAnchor) + Vec3{0.9f, 0.3f, 0};  // the fence, no animal
    press(grip);
    // Just over the second for which a press must be held before the pen lifts.
    advance(1.05);
    // The pointer keeps the same offset from the anchor as at the press, so it is the anchor that
    // arrives on cell 150 and not the gripped fence.
    moveTo(layout::cellCentre(150) + (grip - layout::cellCentre(kAnchor)));  // row 9, col 6
    release();
    advance(0.6);
    // The same pattern from the new anchor: 150, 150 - 16 = 134, 150 - 17 = 133 and 150 - 1 = 149.
    // No cell is shared with the old place, so all four old records must end empty.
    const std::vector<int> moved{150, 134, 133, 149};
    EXPECT_EQ(footprint(pen), moved);
    EXPECT_EQ(record(150), (std::vector<int>{kCoop, 0, 0, 0}));
    EXPECT_EQ(stored("timestart134"), start) << "animal 1's cycle went with it";
    EXPECT_EQ(stored("idgiaidoan134"), ConVat::kProducing);
    for (int c : kFootprint) {
        EXPECT_EQ(record(c), (std::vector<int>{0, 0, 0, 0})) << c;
        EXPECT_TRUE(shownCell(c)) << c;
    }
    for (int c : moved) EXPECT_FALSE(shownCell(c)) << c;
    EXPECT_EQ(animal(pen, 1).idme, 134);
    EXPECT_LT(animal(pen, 1).timeclock, left) << "the countdown went on";
    EXPECT_EQ(cameraTouch.back(), true) << "the camera is free again";
}

TEST_F(PenTest, AMoveWhereNotAllFourCellsAreFreeChangesNothing) {
    struct Case {
        const char* what;
        int dropOn;
        int taken;  // a plot stands here, -1 none
    };
    // Dropped on 152 the pen would need 152, 136, 135 and 151, and the plot holds 135. Dropped on
    // 121 it would need 121, 105, 104 and 120, of which 104 and 120 are its own.
    for (const Case& c : {Case{"a plot behind the new place", 152, 135},
                          Case{"overlapping its own cells", 121, -1}}) {
        SCOPED_TRACE(c.what);
        wipeStore();
        // Emptied for each case, so that the last entry cannot be one left by the case before.
        cameraTouch.clear();
        launch();
        if (c.taken >= 0) {
            mg->selectmode(1);
            placeOn(c.taken);
        }
        buy(kAnchor);
        ChuongCs& pen = *penOn(kAnchor);
        // Taken once the pen and the plot stand, so their cells are already hidden in it. The
        // whole grid is compared afterwards because the drag also crosses cells outside either
        // footprint.
        std::vector<bool> shownBefore;
        for (int cell = 0; cell < layout::kCellCount; ++cell) shownBefore.push_back(shownCell(cell));
        const Vec3 grip = layout::cellCentre(kAnchor) + Vec3{0.9f, 0.3f, 0};
        press(grip);
        advance(1.05);
        moveTo(layout::cellCentre(c.dropOn) + (grip - layout::cellCentre(kAnchor)));
        release();
        advance(0.7);
        EXPECT_EQ(footprint(pen), kFootprint);
        EXPECT_EQ(stored("id120"), kCoop);
        EXPECT_EQ(pen.gameObject().position(), layout::cellCentre(kAnchor)) << "back home";
        for (int cell = 0; cell < layout::kCellCount; ++cell)
            EXPECT_EQ(shownCell(cell), shownBefore[size_t(cell)]) << "no cell stays hidden: " << cell;
        EXPECT_EQ(cameraTouch.back(), true);
    }
}

TEST_F(PenTest, AReleaseOverAScreenControlStillEndsTheLift) {
    launch();
    buy(kAnchor);
    ChuongCs& pen = *penOn(kAnchor);
    press(layout::cellCentre(kAnchor) + Vec3{0.9f, 0.3f, 0});
    advance(1.05);
    // Without this the test could pass on a pen that never left the ground.
    ASSERT_TRUE(pen.checkMove);
    GameObject* shop = engine->find("ShopCs.ClickBtShop");
    auto r = engine->ui().screenRect(*shop);
    // The pointer goes to the input directly in screen pixels, since the button is a screen
    // control and has no place on the map.
    engine->input().pointerMove({r->x + r->w / 2, r->y + r->h / 2});
    frames(1);
    engine->input().pointerUp();
    frames(1);
    advance(0.7);
    EXPECT_FALSE(pen.checkMove);
    EXPECT_EQ(footprint(pen), kFootprint);
    EXPECT_TRUE(pen.ltBo[0]->get<Collider>()->enabled()) << "its areas are back on";
    EXPECT_EQ(cameraTouch.back(), true);
}

TEST_F(PenTest, TheShovelOnThePenOrOnAnAnimalFreesAllFourCellsAndRefundsNothing) {
    for (bool onAnimal : {false, true}) {
        SCOPED_TRACE(onAnimal ? "on an animal" : "on the pen");
        wipeStore();
        launch();
        buy(kAnchor);
        ChuongCs& pen = *penOn(kAnchor);
        // Read after the purchase, so an equal amount at the end means that nothing was paid back.
        const int before = coins();
        mg->selectmode(2);
        tap(onAnimal ? animalAt(pen, 2) + Vec3{0, 0.2f, 0}
                     : layout::cellCentre(kAnchor) + Vec3{0.9f, 0.3f, 0});
        advance(1.2);
        EXPECT_EQ(live<ChuongCs>().size(), 0u);
        EXPECT_EQ(live<ConVat>().size(), 0u) << "its animals go with it";
        for (int c : kFootprint) {
            EXPECT_TRUE(shownCell(c)) << c;
            EXPECT_EQ(record(c), (std::vector<int>{0, 0, 0, 0})) << c;
        }
        EXPECT_EQ(coins(), before);
        // findAny also finds hidden objects, so a null result means the trough is gone and not
        // merely out of sight.
        EXPECT_EQ(engine->findAny("ConVat.thucan"), nullptr) << "and its trough";
    }
}

// Fed at T with a 300 s cycle: the restore counts the time away from the stored start, which
// a restore never moves.
TEST_F(PenTest, AnAnimalRestoresItsCycleFromTheStore) {
    // The pen is built from stored keys instead of being played: its kind on the anchor, and each
    // animal's state on that animal's own cell, 104 for animal 1 and 103 for animal 2.
    const int fed = gameClockNow();
    store->setInt("id120", kCoop);
    store->setInt("idgiaidoan104", ConVat::kProducing);
    store->setInt("timestart104", fed);
    store->setInt("idgiaidoan103", 7);  // damaged
    // 400 seconds away from a cycle of 300 puts the end 100 seconds in the past, so the animal is
    // ready straight away.
    clock.advance(400);
    launch();
    ChuongCs& pen = *penOn(kAnchor);
    EXPECT_EQ(animal(pen, 1).idgiaidoan, ConVat::kReady) << "ripe at once: 100 s past its end";
    EXPECT_EQ(stored("idgiaidoan104"), ConVat::kReady);
    EXPECT_EQ(animal(pen, 2).idgiaidoan, ConVat::kHungry);
    EXPECT_TRUE(logged("holds animal state 7; taken as hungry"));

    // The time left is the cycle less the time away: 300 - 100 = 200 and 300 - 250 = 50.
    for (auto [later, left] : {std::pair{100, 200}, std::pair{250, 50}}) {
        wipeStore();
        // Back to the common start, because the case before has moved the clock on.
        clock.set(kStart);
        store->setInt("id120", kCoop);
        store->setInt("idgiaidoan104", ConVat::kProducing);
        store->setInt("timestart104", gameClockNow());
        // The first part of this test restores without a wall-clock start; here one is stored as
        // well, so both forms of the record are covered.
        store->setInt("wallstart104", wallClockSeconds(clock.now()));
        clock.advance(later);
        launch();
        EXPECT_EQ(animal(*penOn(kAnchor), 1).timeclock, left) << later << " s later";
        EXPECT_EQ(stored("timestart104"), gameClockSeconds(kStart)) << "the start stays";
    }
}

TEST_F(PenTest, OneBagFeedsEveryHungryAnimalItTouchesWhileTheStockLasts) {
    struct Case {
        int stock;
        std::vector<int> fed;  // of animals 0 and 1, dragged over in that order
        int left;
    };
    // Each animal takes one portion. A stock of 1 feeds animal 0 and leaves nothing for animal 1,
    // a stock of 3 feeds both and keeps 1, and a stock of 0 feeds neither.
    for (const Case& c : {Case{1, {1, 0}, 0}, Case{3, {1, 1}, 1}, Case{0, {0, 0}, 0}}) {
        SCOPED_TRACE("stock " + std::to_string(c.stock));
        wipeStore();
        // Stored before the launch, which is when the warehouse takes its counts in.
        store->setInt("nbnhamay0", c.stock);
        launch();
        buy(kAnchor);
        ChuongCs& pen = *penOn(kAnchor);
        tap(animalAt(pen, 0));
        EXPECT_EQ(troughText(pen), std::to_string(c.stock));
        pressBag();
        for (int i : {0, 1}) {
            moveTo(animalAt(pen, i) + Vec3{0, 0.3f, 0});
            frames(2);
        }
        // Checked while the bag is still held: the number falls with each feeding, not at the
        // release.
        EXPECT_EQ(troughText(pen), std::to_string(c.left));
        release();
        for (int i : {0, 1})
            EXPECT_EQ(animal(pen, i).idgiaidoan == ConVat::kProducing, c.fed[size_t(i)] == 1)
                << "animal " << i;
        EXPECT_EQ(feed(), c.left);
        EXPECT_FALSE(pen.thucan->activeSelf()) << "the release hides the trough";
        EXPECT_EQ(engine->findAny("baocam"), nullptr) << "and ends the bag";
        EXPECT_EQ(cameraTouch.back(), true);
    }
}

TEST_F(PenTest, FeedMilledWhileTheTroughShowsIsNotLost) {
    store->setInt("nbnhamay0", 3);
    launch();
    buy(kAnchor);
    ChuongCs& pen = *penOn(kAnchor);
    tap(animalAt(pen, 0));
    ASSERT_EQ(troughText(pen), "3");
    // Three in stock, two milled and one eaten make 3 + 2 - 1 = 4. A trough that wrote back the
    // count it had when it opened would leave 2 and lose the milled feed.
    DaiLogMainHouse::Instance()->changeCount(DaiLogMainHouse::kFactoryGoods, 0, 2);  // the mill
    pressBag();
    moveTo(animalAt(pen, 0) + Vec3{0, 0.3f, 0});
    frames(2);
    release();
    EXPECT_EQ(feed(), 4);
}

TEST_F(PenTest, TheTroughHidesAfterFiveSecondsWhileItsBagStillFeeds) {
    store->setInt("nbnhamay0", 2);
    launch();
    buy(kAnchor);
    ChuongCs& pen = *penOn(kAnchor);
    tap(animalAt(pen, 3));
    pressBag();
    // Past the five seconds while the pointer is still down, so the trough goes but the bag must
    // not go with it.
    advance(5.2);
    EXPECT_FALSE(pen.thucan->activeSelf());
    moveTo(animalAt(pen, 3) + Vec3{0, 0.3f, 0});
    frames(2);
    release();
    EXPECT_EQ(animal(pen, 3).idgiaidoan, ConVat::kProducing);
    EXPECT_EQ(feed(), 1);
}

TEST_F(PenTest, AFedAnimalProducesShowsItsTimeAndIsCollectedOnce) {
    store->setInt("nbnhamay0", 1);
    launch();
    buy(kAnchor);
    ChuongCs& pen = *penOn(kAnchor);
    feedBy(pen, {2});
    ConVat& hen = animal(pen, 2);
    EXPECT_EQ(stored("idgiaidoan103"), ConVat::kProducing);
    EXPECT_EQ(stored("timestart103"), gameClockNow());
    // The animation names are indexed by what the animal is doing: entry 1 plays while it produces
    // and entry 2 once it is ready.
    EXPECT_EQ(pen.ltBo[2]->get<SpriteAnimator>()->playing(), hen.nameani[1]);
    tap(animalAt(pen, 2));
    EXPECT_TRUE(hen.dongho->get<DongHoAllGame>()->on()) << "a producing animal shows its time";
    // timept is the length of the cycle in seconds; one more makes sure its end has passed.
    fastForward(hen.timept + 1);
    EXPECT_EQ(hen.idgiaidoan, ConVat::kReady);
    EXPECT_EQ(pen.ltBo[2]->get<SpriteAnimator>()->playing(), hen.nameani[2]);
    ASSERT_TRUE(hen.readyMarker->activeSelf()) << "a bubble tells it is ready";
    EXPECT_EQ(hen.readyMarker->child(0)->get<SpriteRenderer>()->sprite,
              content.animalProducts()[0].icon);
    const int exp = stored("expnow", 0);
    tap(animalAt(pen, 2));
    EXPECT_EQ(stored("nbchuong0"), 1) << "one egg";
    EXPECT_FALSE(hen.readyMarker->activeSelf()) << "and goes with the egg";
    EXPECT_EQ(stored("expnow", 0), exp + content.animals()[0].exp);
    EXPECT_EQ(stored("idgiaidoan103"), ConVat::kHungry);
    // Collecting made the animal hungry again, so a second tap finds no product and the count has
    // to stay at one.
    tap(animalAt(pen, 2));
    EXPECT_EQ(stored("nbchuong0"), 1) << "collected once";
}

TEST_F(PenTest, ATapOnAnAnimalOfALiftedPenDoesNothing) {
    store->setInt("id120", kCoop);
    // Cell 120 is both the pen's anchor and animal 0's cell, so id120 holds the pen's kind while
    // idgiaidoan120 holds the animal's state.
    store->setInt("idgiaidoan120", ConVat::kReady);
    launch();
    ChuongCs& pen = *penOn(kAnchor);
    pen.BatTatCacBox(false);  // as while lifted
    tap(animalAt(pen, 0));
    EXPECT_EQ(stored("nbchuong0", 0), 0);
    pen.BatTatCacBox(true);
    // The same tap now collects, which shows that the earlier one neither took the egg nor changed
    // the animal's state.
    tap(animalAt(pen, 0));
    EXPECT_EQ(stored("nbchuong0", 0), 1);
}

}  // namespace
}  // namespace farm
