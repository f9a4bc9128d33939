// Decorations on the farm built from the game's data: the chosen one is written into its
// cell's record at placement and restored from it, a tap bounces it, the shovel digs it up
// (not when held), it moves with its record, and the first one ends the tutorial's first part.
#include "game/crops/ObjTrangTri.h"

#include <string>
#include <vector>

#include "game/core/MoveObjAll.h"
#include "kits/FarmSceneTestKit.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {
namespace {

constexpr int kDecorationKind = 3;

struct DecorationTest : testkit::FarmSceneTest {
    std::vector<std::string> sounds;

    void launch() {
        launchFarm();
        frames(2);
        farmHooks().sounds = &hooks;  // in the place of the scene's ControllerSound
        hooks.sound = [this](int channel, int clip) {
            sounds.push_back(std::to_string(channel) + "/" + std::to_string(clip));
        };
    }
    /// Chooses decoration `id` in the shop and places it on `cell`.
    void place(int id, int cell) {
        store->setInt("coinshow", 1000);
        CoinAddMinus::coincs()->Coin = 1000;
        mg->SelectTrangTri(id);
        placeOn(cell);
        advance(1.1);  // its click box is on
    }
    ObjTrangTri* decorationOn(int cell) {
        for (ObjTrangTri* d : live<ObjTrangTri>())
            if (d->idMe == cell) return d;
        return nullptr;
    }
    const std::string& look(ObjTrangTri& d) { return d.gameObject().get<SpriteRenderer>()->sprite; }
    int order(ObjTrangTri& d) { return d.gameObject().get<SpriteRenderer>()->order; }
    int cellOrder(int cell) { return cellObject(cell).get<SpriteRenderer>()->order; }
};

TEST_F(DecorationTest, TheChosenDecorationIsWrittenAtPlacementAndComesBackAfterAReload) {
    launch();
    place(4, 50);
    ObjTrangTri* d = decorationOn(50);
    ASSERT_TRUE(d);
    EXPECT_EQ(stored("id50"), kDecorationKind);
    EXPECT_EQ(stored("idgiaidoan50"), 4);
    EXPECT_EQ(d->idvattrangtri, 4);
    EXPECT_EQ(look(*d), content.decorations()[4].sprite);
    EXPECT_EQ(order(*d), cellOrder(50) + 1);
    EXPECT_FALSE(cellObject(50).activeSelf());

    relaunch();
    launch();
    d = decorationOn(50);
    ASSERT_TRUE(d) << "restored from its record";
    EXPECT_EQ(look(*d), content.decorations()[4].sprite);
    EXPECT_EQ(order(*d), cellOrder(50) + 1);
    EXPECT_EQ(stored("idgiaidoan50"), 4);
}

TEST_F(DecorationTest, ATapOutsideTheShovelModeOnlyBounces) {
    launch();
    place(2, 50);
    ObjTrangTri& d = *decorationOn(50);
    const std::vector<int> before = record(50);
    sounds.clear();
    press(layout::cellCentre(50));
    advance(0.1);
    EXPECT_NEAR(d.gameObject().localScale().x, ObjTrangTri::kTapBounce, 0.02) << "up";
    release();
    advance(0.3);
    EXPECT_NEAR(d.gameObject().localScale().x, ObjTrangTri::kRestScale, 1e-4) << "and back";
    EXPECT_EQ(sounds.front(), "2/0") << "the click";
    EXPECT_EQ(record(50), before) << "nothing is written";
    EXPECT_TRUE(decorationOn(50));
}

TEST_F(DecorationTest, TheShovelDigsUpOnAQuickTapButNotAfterAHold) {
    launch();
    place(1, 50);
    mg->selectmode(2);
    frames(1);
    ObjTrangTri* d = decorationOn(50);
    EXPECT_TRUE(d->shovelMarker->activeSelf()) << "the shovel mode marks what a tap removes";
    press(layout::cellCentre(50));
    advance(0.3);
    release();
    advance(1.5);
    ASSERT_TRUE(decorationOn(50)) << "a held press removes nothing";
    EXPECT_EQ(stored("idgiaidoan50"), 1);

    tapCell(50);
    advance(0.5);
    EXPECT_TRUE(decorationOn(50)) << "removed a second after the tap";
    advance(0.6);
    EXPECT_FALSE(decorationOn(50));
    EXPECT_EQ(record(50), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(cellObject(50).activeSelf());
}

TEST_F(DecorationTest, TheShovelMarkerShowsOnlyInTheShovelMode) {
    launch();
    place(0, 50);
    ObjTrangTri& d = *decorationOn(50);
    EXPECT_FALSE(d.shovelMarker->activeSelf());
    mg->selectmode(2);
    frames(1);
    EXPECT_TRUE(d.shovelMarker->activeSelf());
    mg->BackMacDinh();
    frames(1);
    EXPECT_FALSE(d.shovelMarker->activeSelf());
}

TEST_F(DecorationTest, AMovedDecorationTakesItsRecordAndIsDugUpFromItsNewCell) {
    launch();
    place(6, 50);
    ObjTrangTri& d = *decorationOn(50);
    press(layout::cellCentre(50));
    advance(1.05);
    moveTo(layout::cellCentre(55));
    moveTo(layout::cellCentre(61));
    release();
    advance(0.6);
    EXPECT_EQ(d.idMe, 61);
    EXPECT_EQ(record(61), (std::vector<int>{kDecorationKind, 0, 6, 0}));
    EXPECT_EQ(record(50), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(cellObject(50).activeSelf());

    mg->selectmode(2);
    tapCell(61);
    advance(1.1);
    EXPECT_EQ(live<ObjTrangTri>().size(), 0u);
    EXPECT_TRUE(cellObject(61).activeSelf());
    EXPECT_EQ(record(61), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(cellObject(50).activeSelf()) << "the old cell stays free";
    EXPECT_EQ(record(50), (std::vector<int>{0, 0, 0, 0}));
}

// A decoration's click box reaches over the cells behind it, where its art stands; it takes
// taps there, but an object may still be dropped on those cells.
TEST_F(DecorationTest, ItsClickBoxDoesNotRefuseADropOnTheCellBehindIt) {
    launch();
    place(5, 50);
    mg->selectmode(1);
    placeOn(20);
    ASSERT_EQ(stored("id20"), 1);
    const int behind = 33;  // up and to the left and right of 50 meet here
    press(layout::cellCentre(20));
    advance(1.05);
    moveTo(layout::cellCentre(behind));
    release();
    advance(0.6);
    EXPECT_EQ(stored("id" + std::to_string(behind)), 1) << "the plot moved behind the well";
    EXPECT_EQ(stored("id20", 0), 0);
}

TEST_F(DecorationTest, TheFirstDecorationEndsTheTutorialsFirstPart) {
    store->setInt("kthd17", 0);
    launch();
    place(0, 60);
    EXPECT_EQ(stored("kthd17"), 1);
}

TEST_F(DecorationTest, AnUnknownStoredDecorationIsLoggedAndKeptAsItIs) {
    store->setInt("id50", kDecorationKind);
    store->setInt("idgiaidoan50", 99);
    launch();
    ObjTrangTri* d = decorationOn(50);
    ASSERT_TRUE(d);
    EXPECT_TRUE(logged("holds unknown decoration 99"));
    EXPECT_EQ(look(*d), content.decorations()[0].sprite);
    EXPECT_EQ(stored("idgiaidoan50"), 99) << "the record is left for what wrote it";
}

}  // namespace
}  // namespace farm
