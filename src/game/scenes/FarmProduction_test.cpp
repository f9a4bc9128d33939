// The three production buildings on the farm built from the game's data: the panel with its
// have/need texts and run button, a run taking its inputs and putting its good into the
// warehouse, the run surviving a relaunch, taps and holds, moving and the shovel.
#include <string>
#include <vector>

#include "game/factories/NhaMaySanXuat.h"
#include "game/factories/NhaMaySanXuat1.h"
#include "game/factories/NhaMaySanXuat2.h"
#include "game/factories/NhaMaySanXuat3.h"
#include "kits/FarmFactoryTestKit.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {
namespace {

constexpr int kCell = 40;

// The three buildings and the input groups their classes take from.
struct Kind {
    int kind;
    const char* cls;
    int group1, group2;
};
const Kind kKinds[] = {
    {6, "NhaMaySanXuat1", DaiLogMainHouse::kCrops, DaiLogMainHouse::kCrops},
    {7, "NhaMaySanXuat2", DaiLogMainHouse::kCrops, DaiLogMainHouse::kAnimalProducts},
    {8, "NhaMaySanXuat3", DaiLogMainHouse::kAnimalProducts, DaiLogMainHouse::kAnimalProducts},
};

struct ProductionTest : testkit::FarmFactoryTest {
    const RecipeDef& recipeOf(int kind) {
        return content.productionRecipes()[size_t(content.kinds()[size_t(kind)].recipe)];
    }
    NhaMaySanXuat& building(int cell = kCell) { return on<NhaMaySanXuat>(cell); }
    /// Exactly enough of both inputs of `kind`'s recipe, plus `extra1` and `extra2`.
    void stockFor(int kind, int extra1 = 0, int extra2 = 0) {
        const RecipeDef& r = recipeOf(kind);
        setStock(int(r.inputs[0].product.group), r.inputs[0].product.id, r.inputs[0].amount + extra1);
        setStock(int(r.inputs[1].product.group), r.inputs[1].product.id, r.inputs[1].amount + extra2);
    }
    int input(int kind, int i) {
        const ProductRef p = recipeOf(kind).inputs[size_t(i)].product;
        return stock(int(p.group), p.id);
    }
    int output(int kind) { return stock(DaiLogMainHouse::kFactoryGoods, recipeOf(kind).output); }
    /// Builds `kind`, stocks its inputs and starts a run through the panel.
    void startRun(const Kind& k) {
        build(k.kind, kCell);
        stockFor(k.kind);
        tapCell(kCell);
        ASSERT_TRUE(tapUi(std::string(k.cls) + ".btchay"));
    }
};

TEST_F(ProductionTest, EachKindHasItsClassInputGroupsAndRecipe) {
    launch();
    int cell = 40;
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.cls);
        build(k.kind, cell);
        NhaMaySanXuat& b = building(cell);
        EXPECT_EQ(b.gameObject().name(), k.cls);
        EXPECT_EQ(b.group1(), k.group1);
        EXPECT_EQ(b.group2(), k.group2);
        const RecipeDef& r = recipeOf(k.kind);
        EXPECT_EQ(int(r.inputs[0].product.group), k.group1) << "the data agrees with the class";
        EXPECT_EQ(int(r.inputs[1].product.group), k.group2);
        EXPECT_EQ(b.idnow1, r.inputs[0].product.id);
        EXPECT_EQ(b.nbcanco2, r.inputs[1].amount);
        EXPECT_EQ(b.idsp, r.output);
        EXPECT_EQ(b.timeptsp, r.seconds);
        EXPECT_EQ(stored("id" + std::to_string(cell)), k.kind);
        EXPECT_FALSE(cellObject(cell).activeSelf());
        cell += 2;
    }
}

// The run button with exactly the need, and with one unit less of either input, for every
// class: class 2 and 3 read the animal products.
TEST_F(ProductionTest, TheRunButtonNeedsTheFullAmountOfBothInputs) {
    launch();
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.cls);
        const int cell = 40 + 2 * (k.kind - 6);
        build(k.kind, cell);
        const RecipeDef& r = recipeOf(k.kind);
        const std::string cls = k.cls;
        struct Case {
            int short1, short2;
        };
        for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}}) {
            SCOPED_TRACE("short " + std::to_string(c.short1) + "," + std::to_string(c.short2));
            stockFor(k.kind, -c.short1, -c.short2);
            tapCell(cell);
            const bool enough = c.short1 == 0 && c.short2 == 0;
            ASSERT_TRUE(shown(cls + ".objchay"));
            EXPECT_EQ(text(cls + ".showyeu1"),
                      haveNeed(r.inputs[0].amount - c.short1, r.inputs[0].amount));
            EXPECT_EQ(text(cls + ".showyeu2"),
                      haveNeed(r.inputs[1].amount - c.short2, r.inputs[1].amount));
            EXPECT_EQ(runEnabled(cls), enough);
            const Color want = enough ? Color{1, 1, 1, 1} : Color{0.392f, 0.392f, 0.392f, 1};
            EXPECT_EQ(runColour(cls).r, want.r);
            EXPECT_EQ(runColour(cls).a, 1);
            EXPECT_EQ(engine->find(cls + ".yeucau2")->get<UiImage>()->sprite,
                      content.findProduct(r.inputs[1].product)->icon);
            advance(5.2);  // the panel hides
            EXPECT_FALSE(shown(cls + ".objchay"));
        }
    }
}

// A run takes both inputs, counts down with the animation on, and then puts one unit into the
// warehouse with its experience; the smoke shows after it.
TEST_F(ProductionTest, ARunTakesItsInputsAndDeliversItsGoodWithExperience) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.cls);
        wipeStore();
        launch();
        startRun(k);
        NhaMaySanXuat& b = building();
        const RecipeDef& r = recipeOf(k.kind);
        EXPECT_EQ(input(k.kind, 0), 0);
        EXPECT_EQ(input(k.kind, 1), 0);
        EXPECT_EQ(stored("idgiaidoan40"), 1);
        EXPECT_EQ(stored("timestart40"), gameClockNow());
        EXPECT_FALSE(shown(std::string(k.cls) + ".objchay"));
        EXPECT_EQ(b.timeclock, r.seconds);
        const int expBefore = exp();
        advance(1.1);
        EXPECT_TRUE(b.animation()->playing(FactoryBuilding::kWorkingClip));
        EXPECT_FALSE(b.khoi->activeSelf());
        fastForward(r.seconds - 2);
        EXPECT_EQ(output(k.kind), 0) << "not before its time";
        fastForward(1.5);
        EXPECT_EQ(output(k.kind), 1);
        EXPECT_EQ(stored("nbnhamay" + std::to_string(r.output)), 1);
        EXPECT_EQ(exp() - expBefore, r.exp);
        EXPECT_EQ(stored("idgiaidoan40"), 0);
        EXPECT_EQ(b.idgiaidoan, FactoryBuilding::kIdle);
        EXPECT_FALSE(b.animation()->playing(FactoryBuilding::kWorkingClip));
        EXPECT_EQ(b.gameObject().get<SpriteRenderer>()->sprite, content.kinds()[size_t(k.kind)].looks[0]);
        EXPECT_TRUE(b.khoi->activeSelf());
        EXPECT_NE(engine->find("ProductionDoneEffect"), nullptr);
        fastForward(r.seconds + 5);
        EXPECT_EQ(output(k.kind), 1) << "one unit per run";
    }
}

// Closing the game 120 s into a run leaves the rest to count; closing it for longer than the
// run finishes it on arrival.
TEST_F(ProductionTest, ARunSurvivesARelaunchAndFinishesOnArrivalWhenItsTimeHasPassed) {
    const Kind& k = kKinds[1];
    const RecipeDef& r = recipeOf(k.kind);
    launch();
    startRun(k);
    relaunchLater(120);
    launch();
    EXPECT_EQ(building().idgiaidoan, FactoryBuilding::kProducing);
    EXPECT_EQ(building().timedachay, 120);
    EXPECT_EQ(building().timeclock, r.seconds - 120);
    EXPECT_TRUE(building().counting());

    relaunchLater(r.seconds + 100 - 120);
    const int expBefore = stored("expnow", 0);
    launch();
    EXPECT_EQ(output(k.kind), 1) << "finished on arrival";
    EXPECT_EQ(exp() - expBefore, r.exp);
    EXPECT_EQ(stored("idgiaidoan40"), 0);
    EXPECT_EQ(building().idgiaidoan, FactoryBuilding::kIdle);
    EXPECT_EQ(building().timedachay, 0);
    EXPECT_FALSE(building().counting());
}

// Every opening starts timers that are never cancelled: the panel hides 5 s after the first
// of two taps, and the second tap refreshes the texts.
TEST_F(ProductionTest, TwoTapsWithinFiveSecondsRefreshThePanelWhichHidesAfterTheFirst) {
    launch();
    build(kBakery, kCell);
    stockFor(kBakery);
    tapCell(kCell);
    EXPECT_EQ(text("NhaMaySanXuat1.showyeu1"), haveNeed(3, 3));
    advance(3);
    setStock(DaiLogMainHouse::kCrops, recipeOf(kBakery).inputs[0].product.id, 7);
    tapCell(kCell);
    EXPECT_EQ(text("NhaMaySanXuat1.showyeu1"), haveNeed(7, 3));
    advance(1.8);
    EXPECT_TRUE(shown("NhaMaySanXuat1.objchay"));
    advance(0.3);
    EXPECT_FALSE(shown("NhaMaySanXuat1.objchay")) << "5 s after the first tap";
}

TEST_F(ProductionTest, AHeldPressOpensNothingAndTheNextTapDoes) {
    launch();
    build(kBakery, kCell);
    press(layout::cellCentre(kCell));
    advance(0.3);
    release();
    EXPECT_FALSE(shown("NhaMaySanXuat1.objchay"));
    EXPECT_TRUE(building().khoa) << "re-armed by the release";
    tapCell(kCell);
    EXPECT_TRUE(shown("NhaMaySanXuat1.objchay"));
}

// A tap bounces the building up by 0.1 and back; quick taps never leave it resized.
TEST_F(ProductionTest, TapsBounceTheBuildingBackToItsScale) {
    launch();
    build(kBakery, kCell);
    GameObject& o = building().gameObject();
    tapCell(kCell);
    advance(0.08);
    EXPECT_GT(o.localScale().x, 1.05f);
    tapCell(kCell);
    tapCell(kCell);
    advance(0.5);
    EXPECT_FLOAT_EQ(o.localScale().x, 1);
    EXPECT_FLOAT_EQ(o.localScale().y, 1);
}

TEST_F(ProductionTest, ATapOnAProducingBuildingShowsTheTimeLeft) {
    launch();
    startRun(kKinds[0]);
    advance(2);
    tapCell(kCell);
    EXPECT_FALSE(shown("NhaMaySanXuat1.objchay"));
    GameObject* face = engine->find("DongHoAllGame.dongho");
    ASSERT_NE(face, nullptr) << "the countdown clock shows";
}

// The panel stays open up to 5 s, during which the warehouse can sell the inputs: the run
// button then starts nothing, takes nothing and greys.
TEST_F(ProductionTest, TheRunChecksTheStockAgainWhenItStarts) {
    launch();
    build(kPastryShop, kCell);
    stockFor(kPastryShop);
    tapCell(kCell);
    ASSERT_TRUE(runEnabled("NhaMaySanXuat2"));
    const ProductRef egg = recipeOf(kPastryShop).inputs[1].product;
    ASSERT_TRUE(house().changeCount(int(egg.group), egg.id, -1));  // sold meanwhile
    const int crop = input(kPastryShop, 0);
    ASSERT_TRUE(tapUi("NhaMaySanXuat2.btchay"));
    EXPECT_EQ(building().idgiaidoan, FactoryBuilding::kIdle);
    EXPECT_EQ(stored("idgiaidoan40", 0), 0);
    EXPECT_EQ(input(kPastryShop, 0), crop) << "nothing taken";
    EXPECT_EQ(input(kPastryShop, 1), recipeOf(kPastryShop).inputs[1].amount - 1);
    EXPECT_TRUE(shown("NhaMaySanXuat2.objchay"));
    EXPECT_FALSE(runEnabled("NhaMaySanXuat2"));
    EXPECT_EQ(text("NhaMaySanXuat2.showyeu2"), haveNeed(1, 2));
}

// A building moved while producing keeps counting and finishes into its new cell's record;
// the shovel then frees the new cell.
TEST_F(ProductionTest, AMovedBuildingFinishesOnItsNewCellAndIsRemovedFromThere) {
    launch();
    startRun(kKinds[0]);
    NhaMaySanXuat& b = building();
    press(layout::cellCentre(kCell));
    advance(1.05);
    moveTo(layout::cellCentre(56));
    moveTo(layout::cellCentre(72));
    release();
    advance(0.6);
    EXPECT_EQ(b.idme, 72);
    EXPECT_EQ(b.postarget.get(), &cellObject(72));
    EXPECT_EQ(stored("idgiaidoan72"), 1);
    EXPECT_EQ(record(kCell), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(shown("NhaMaySanXuat1.objchay")) << "held: no tap";
    fastForward(recipeOf(kBakery).seconds);
    EXPECT_EQ(output(kBakery), 1);
    EXPECT_EQ(stored("idgiaidoan72"), 0);
    EXPECT_EQ(stored("id72"), kBakery);

    mg->selectmode(2);
    tapCell(72);
    advance(1.1);
    EXPECT_TRUE(live<NhaMaySanXuat>().empty());
    EXPECT_TRUE(cellObject(72).activeSelf());
    EXPECT_EQ(record(72), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(ProductionTest, TheShovelLosesARunAndItsInputs) {
    launch();
    startRun(kKinds[2]);
    mg->selectmode(2);
    tapCell(kCell);
    EXPECT_NE(engine->find("ShovelEffect"), nullptr);
    advance(1.1);
    EXPECT_TRUE(live<NhaMaySanXuat>().empty());
    EXPECT_EQ(record(kCell), (std::vector<int>{0, 0, 0, 0}));
    fastForward(recipeOf(kDairy).seconds + 5);
    EXPECT_EQ(output(kDairy), 0);
    EXPECT_EQ(input(kDairy, 0), 0) << "nothing refunded";
}

// Off the grid the probe meets no cell: the building keeps no record, not even cell 0's.
TEST_F(ProductionTest, ABuildingThatFoundNoCellTouchesNoRecord) {
    launch();
    stockFor(kBakery);
    GameObject& o = engine->instantiate(mg->sp[kBakery], {60, 60, 0});
    frames(2);
    auto* b = o.get<NhaMaySanXuat>();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->onCell());
    EXPECT_TRUE(logged("stands on no grid cell"));
    b->ChaySanXuat();
    EXPECT_EQ(input(kBakery, 0), recipeOf(kBakery).inputs[0].amount) << "nothing taken";
    fastForward(recipeOf(kBakery).seconds + 2);
    EXPECT_EQ(output(kBakery), 0);
    EXPECT_EQ(record(0), (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace farm
