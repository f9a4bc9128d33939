// Fruit trees on the farm built from the game's data: placing one starts its random cycle,
// the looks follow the thirds of the cycle, a quick tap on a ripe tree picks the fruit for
// experience and coins, and the cycle survives closing the game, across a month too.
#include "game/crops/CayAnQua.h"

#include <string>
#include <vector>

#include "game/core/ConTrollerExpLv.h"
#include "game/core/DongHoAllGame.h"
#include "game/crops/GocCayAnQua.h"
#include "kits/FarmSceneTestKit.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {
namespace {

constexpr int kApple = 4;
// Several checks spell this cell out in their keys, such as "id30" and "timestart30", so a new
// value must be changed there too.
constexpr int kCell = 30;

struct TreeTest : testkit::FarmSceneTest {
    const KindDef& kind(int k) { return content.kinds()[size_t(k)]; }
    /// Stores a tree record on `cell` before the launch.
    void storeTree(int cell, int start, int cycle, int k = kApple) {
        // For a tree, "idgiaidoan" holds the length of the cycle in seconds, not a growth stage as
        // it does for a field plot.
        const std::string n = std::to_string(cell);
        store->setInt("id" + n, k);
        store->setInt("timestart" + n, start);
        store->setInt("idgiaidoan" + n, cycle);
    }
    void launch() {
        launchFarm();
        frames(2);
    }
    /// Buys a tree of kind k and plants it on `cell`.
    void plant(int cell, int k = kApple) {
        store->setInt("coinshow", 1000);
        // The running game keeps its own coin count beside the stored one, so both are set to make
        // the purchase affordable.
        CoinAddMinus::coincs()->Coin = 1000;
        mg->selectmode(k);
        placeOn(cell);
    }
    CayAnQua& treeOn(int cell) {
        for (CayAnQua* t : live<CayAnQua>())
            if (t->idme == cell) return *t;
        throw std::runtime_error("no tree on cell " + std::to_string(cell));
    }
    // The tree hangs under its base object, which carries the tag, the upper collider and the
    // ready marker.
    GocCayAnQua& base(CayAnQua& t) { return *t.gameObject().parent()->get<GocCayAnQua>(); }
    // Ripe means four signs together: the tag, the enabled upper box, the marker and the third
    // look. A false result says only that at least one is absent.
    bool ripeShown(CayAnQua& t) {
        GocCayAnQua& b = base(t);
        return b.gameObject().compareTag("boxclick") && b.boxtren->enabled() &&
               b.readyMarker->activeSelf() && t.look() == t.ImgCay[2];
    }
    int exp() { return stored("expnow", 0); }
    /// A tap at the tree's foot, as a player taps it.
    void tapTree(int cell) { tapCell(cell); }
};

TEST_F(TreeTest, APlantedTreeDrawsItsCycleStampsItsStartAndShowsTheThirds) {
    launch();
    plant(kCell);
    CayAnQua& tree = treeOn(kCell);
    const int cycle = stored("idgiaidoan30");
    // The cycle is drawn at random, so the test checks its bounds and derives the later times from
    // the value stored.
    EXPECT_GE(cycle, 1800);
    EXPECT_LE(cycle, 3598);
    EXPECT_EQ(tree.timept, cycle);
    EXPECT_EQ(stored("id30"), kApple);
    EXPECT_EQ(stored("timestart30"), gameClockNow());
    EXPECT_EQ(mg->idGiaidoan[kCell], 0) << "the cycle goes to the key only";
    EXPECT_EQ(tree.look(), kind(kApple).looks[0]);
    EXPECT_FALSE(cellObject(kCell).activeSelf());

    // One chain of growth steps: a second one would count down twice as fast.
    const int before = tree.timeclock;
    fastForward(100);
    EXPECT_NEAR(before - tree.timeclock, 100, 1) << "one step a second";
    // `timeclock` counts down, so two thirds left means one third has passed: a cycle of 3000
    // changes its look at about 2000. The loop below stops just short of that point.
    const int middle = (2 * cycle) / 3;
    while (tree.timeclock > middle + 1) fastForward(0.5);
    EXPECT_EQ(tree.look(), kind(kApple).looks[0]) << "before a third of the cycle";
    fastForward(1.5);
    EXPECT_EQ(tree.look(), kind(kApple).looks[1]) << "after a third of the cycle";
    EXPECT_FALSE(ripeShown(tree));
    // At most `middle` seconds should remain here, so one more than that brings the countdown to
    // its end.
    fastForward(middle + 1);
    EXPECT_TRUE(ripeShown(tree)) << "fruit at the end of the cycle";
    EXPECT_TRUE(tree.dem);
}

TEST_F(TreeTest, EveryTreeKindPlantsWithItsOwnLooks) {
    launch();
    int cell = 40;
    for (size_t k = 0; k < content.kinds().size(); ++k) {
        // Picks the trees by class, not by number, so a new fruit tree kind is planted too, and
        // the count of 3 below must then be raised.
        if (content.kinds()[k].kindClass != KindClass::FruitTree) continue;
        plant(cell, int(k));
        CayAnQua& tree = treeOn(cell);
        EXPECT_EQ(tree.look(), kind(int(k)).looks[0]) << kind(int(k)).name.en;
        EXPECT_EQ(tree.ImgCay[2], kind(int(k)).looks[2]);
        // Every tree needs a free cell of its own; the three stand on 40, 42 and 44.
        cell += 2;
    }
    EXPECT_EQ(live<CayAnQua>().size(), 3u) << "the apple, orange and plum trees";
}

TEST_F(TreeTest, ATapOnARipeTreePicksForExperienceAndCoinsOnly) {
    // Started 4000 seconds ago with a cycle of 2000, the fruit has been ready for 2000 seconds.
    storeTree(kCell, gameClockNow() - 4000, 2000);
    launch();
    CayAnQua& tree = treeOn(kCell);
    ASSERT_TRUE(ripeShown(tree)) << "a start older than its cycle is ripe at once after the load";
    clock.advance(60);  // the picking's start differs from the planting's
    const int coinsBefore = coins(), expBefore = exp();
    tapTree(kCell);
    // The rewards are random, so only their ranges can be checked: 10 to 14 coins and 10 to 19
    // experience.
    EXPECT_GE(coins() - coinsBefore, 10);
    EXPECT_LE(coins() - coinsBefore, 14);
    EXPECT_GE(exp() - expBefore, 10);
    EXPECT_LE(exp() - expBefore, 19);
    EXPECT_FALSE(tree.dem);
    EXPECT_FALSE(ripeShown(tree));
    EXPECT_EQ(tree.look(), kind(kApple).looks[0]);
    EXPECT_TRUE(base(tree).gameObject().compareTag("Untagged"));
    EXPECT_EQ(stored("timestart30"), gameClockNow()) << "the picking starts the next cycle";
    EXPECT_EQ(stored("idgiaidoan30"), tree.timept);
    EXPECT_GE(tree.timept, 1800);
    EXPECT_LE(tree.timept, 3598);
    EXPECT_EQ(tree.timeclock, tree.timept);
    // Checks that the keys are absent, which is stricter than a count of 0: picking must not even
    // write a stock entry.
    for (int c = 0; c < kCropCount; ++c)
        EXPECT_FALSE(store->hasKey("nbcay" + std::to_string(c))) << "nothing goes to the warehouse";
    for (const char* key : {"nbchuong0", "nbnhamay0"}) EXPECT_FALSE(store->hasKey(key));
}

TEST_F(TreeTest, AHeldPressPicksNothingAndTheNextQuickTapPicks) {
    storeTree(kCell, gameClockNow() - 4000, 2000);
    launch();
    CayAnQua& tree = treeOn(kCell);
    const int coinsBefore = coins();
    press(layout::cellCentre(kCell));
    // Holding for 0.3 seconds is already too long for a tap, so the release must leave the fruit
    // on the tree.
    advance(0.3);
    release();
    EXPECT_TRUE(tree.dem) << "a held press picks nothing";
    EXPECT_EQ(coins(), coinsBefore);
    tapTree(kCell);
    EXPECT_FALSE(tree.dem) << "the next quick tap picks";
    EXPECT_GT(coins(), coinsBefore);
}

TEST_F(TreeTest, TheShovelPicksRipeFruitAndNeverRemovesATree) {
    storeTree(kCell, gameClockNow() - 4000, 2000);
    launch();
    CayAnQua& tree = treeOn(kCell);
    // Mode 2 is the shovel. The first tap meets ripe fruit and picks it; the second meets a
    // growing tree, which must keep both its object and its record.
    mg->selectmode(2);
    tapTree(kCell);
    advance(1.5);
    EXPECT_FALSE(tree.dem) << "picked";
    tapTree(kCell);
    advance(1.5);
    EXPECT_EQ(live<CayAnQua>().size(), 1u);
    EXPECT_EQ(stored("id30"), kApple);
    EXPECT_FALSE(cellObject(kCell).activeSelf());
}

TEST_F(TreeTest, ATapOnAGrowingTreeShowsItsTimeLeftAndChangesNothing) {
    storeTree(kCell, gameClockNow() - 100, 2000);
    launch();
    CayAnQua& tree = treeOn(kCell);
    // The whole stored record is compared, so a tap that restarts the cycle or stamps a new start
    // would show.
    const std::vector<int> before = record(kCell);
    const int coinsBefore = coins();
    tapTree(kCell);
    auto* clockShown = tree.Clock->get<DongHoAllGame>();
    EXPECT_TRUE(clockShown->on());
    EXPECT_EQ(record(kCell), before);
    EXPECT_EQ(coins(), coinsBefore);
    EXPECT_EQ(tree.timeclock, 1900);
}

// Restores by the stored start and cycle, including a start stored last month, a clock set
// back, and a damaged cycle length.
TEST_F(TreeTest, ARestoredTreeContinuesItsCycleFromTheStore) {
    struct Case {
        const char* what;
        LocalTime now;
        LocalTime start;
        int cycle;
        int left;  // seconds until the fruit is ready after the load
        bool redrawn;
    };
    const LocalTime march1{2026, 3, 1, 0, 10, 0};
    // The first two cases both have 1200 seconds behind them, the second across the end of
    // February, which leaves 3000 - 1200 = 1800. A start one hour ahead counts as no time passed,
    // so the full 3000 remain. Two hours against a cycle of 2000 give 2000 - 7200 = -5200: the
    // overdue time is kept, not cut to 0.
    for (const Case& c : {
             Case{"same month", {2026, 3, 9, 14, 0, 0}, {2026, 3, 9, 13, 40, 0}, 3000, 1800, false},
             Case{"started last month", march1, {2026, 2, 28, 23, 50, 0}, 3000, 1800, false},
             Case{"clock set back", {2026, 3, 9, 14, 0, 0}, {2026, 3, 9, 15, 0, 0}, 3000, 3000,
                  false},
             Case{"ripe while closed", {2026, 3, 9, 14, 0, 0}, {2026, 3, 9, 12, 0, 0}, 2000, -5200,
                  false},
             Case{"damaged cycle", {2026, 3, 9, 14, 0, 0}, {2026, 3, 9, 13, 40, 0}, 99999, 0, true},
         }) {
        // The store is emptied and the clock set before the record is written, so each launch
        // restores just this case's tree.
        wipeStore();
        clock.set(c.now);
        storeTree(kCell, gameClockSeconds(c.start), c.cycle);
        launch();
        CayAnQua& tree = treeOn(kCell);
        if (c.redrawn) {
            EXPECT_TRUE(logged("holds fruit cycle 99999")) << c.what;
            EXPECT_GE(tree.timept, 1800) << c.what;
            EXPECT_LE(tree.timept, 3598) << c.what;
            EXPECT_EQ(stored("idgiaidoan30"), tree.timept) << c.what;
            // Only the cycle length is drawn anew. The stored start still counts, so the 20
            // minutes since 13:40 come off the new length.
            EXPECT_EQ(tree.timeclock, tree.timept - 1200) << c.what;
        } else {
            EXPECT_EQ(tree.timept, c.cycle) << c.what;
            EXPECT_EQ(tree.timeclock, c.left) << c.what;
            EXPECT_LE(tree.timeclock, tree.timept) << c.what << ": never longer than its cycle";
            // `dem` is the ripe flag, and a countdown of exactly 0 already counts as ripe.
            EXPECT_EQ(tree.dem, c.left <= 0) << c.what;
        }
    }
}

}  // namespace
}  // namespace farm
