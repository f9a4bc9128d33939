// The feed mill on the farm built from the game's data: the recipe choice, the recipe kept in
// the cell's record, a run of the chosen recipe, its resume after a relaunch, the wheel, taps
// released over screen controls, and the tutorial steps the mill drives.
#include <string>
#include <vector>

#include "game/factories/NhaMayThucAn.h"
#include "game/tutorial/HuongDanbandau.h"
#include "kits/FarmFactoryTestKit.h"
#include "kits/TutorialTestKit.h"
#include "platform/render/SpriteAnimator.h"

namespace farm {
namespace {

constexpr int kCell = 40;

struct FeedMillTest : testkit::FarmFactoryTest {
    testkit::RecordingGuide guide;

    /// The tutorial at the factory steps: the cell-selection step is long done.
    /// The first part of the tutorial done, the feed mill's steps still ahead.
    void launchWithGuide() {
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 17}) store->setInt("kthd" + std::to_string(i), 1);
        launch();
        HuongDanbandau::Instance()->guide = &guide;
    }
    NhaMayThucAn& mill() { return on<NhaMayThucAn>(kCell); }
    const RecipeDef& recipe(int k) { return content.feedMillRecipes()[size_t(k)]; }
    void stockFor(int k) {
        for (const RecipeInput& in : recipe(k).inputs) {
            ASSERT_EQ(in.product.group, ProductGroup::Crop) << "the mill takes crops only";
            setStock(DaiLogMainHouse::kCrops, in.product.id, in.amount);
        }
    }
    int feed(int k) { return stock(DaiLogMainHouse::kFactoryGoods, k); }
    void tapMill() { tapCell(kCell); }
    /// Tap, recipe k, run.
    void runRecipe(int k) {
        stockFor(k);
        tapMill();
        ASSERT_TRUE(tapUi("NhaMayThucAn.chonloai[" + std::to_string(k) + "]"));
        ASSERT_TRUE(tapUi("NhaMayThucAn.btchay"));
    }
};

TEST_F(FeedMillTest, AFirstTapOpensOnlyTheRecipeChoice) {
    launch();
    build(kFeedMill, kCell);
    tapMill();
    EXPECT_TRUE(shown("NhaMayThucAn.dailogchon"));
    EXPECT_FALSE(shown("NhaMayThucAn.objchay"));
    for (size_t k = 0; k < content.feedMillRecipes().size(); ++k)
        EXPECT_TRUE(shown("NhaMayThucAn.chonloai[" + std::to_string(k) + "]"));
    advance(5.2);
    EXPECT_FALSE(shown("NhaMayThucAn.dailogchon")) << "hidden 5 s after it opened";
}

// Recipe 2 on cell 40: the choice is stored at once, and the run makes factory good 2 with
// that recipe's experience.
TEST_F(FeedMillTest, RecipeTwoIsStoredAtOnceAndItsRunMakesGoodTwo) {
    launch();
    build(kFeedMill, kCell);
    stockFor(2);
    tapMill();
    ASSERT_TRUE(tapUi("NhaMayThucAn.chonloai[2]"));
    EXPECT_EQ(stored("idcayruong40"), 2) << "before any run";
    EXPECT_FALSE(shown("NhaMayThucAn.dailogchon"));
    ASSERT_TRUE(shown("NhaMayThucAn.objchay"));
    EXPECT_EQ(text("NhaMayThucAn.showyeu1"),
              haveNeed(recipe(2).inputs[0].amount, recipe(2).inputs[0].amount));
    EXPECT_TRUE(runEnabled("NhaMayThucAn"));
    const int expBefore = exp();
    ASSERT_TRUE(tapUi("NhaMayThucAn.btchay"));
    EXPECT_EQ(stock(DaiLogMainHouse::kCrops, recipe(2).inputs[0].product.id), 0);
    EXPECT_EQ(stock(DaiLogMainHouse::kCrops, recipe(2).inputs[1].product.id), 0);
    EXPECT_EQ(stored("idgiaidoan40"), 1);
    EXPECT_TRUE(mill().wheel()->playing(FactoryBuilding::kWorkingClip)) << "the wheel turns while the mill produces";
    fastForward(recipe(2).seconds + 1);
    EXPECT_EQ(feed(2), 1);
    EXPECT_EQ(stored("nbnhamay2"), 1);
    EXPECT_EQ(feed(0) + feed(1), 0);
    EXPECT_EQ(exp() - expBefore, recipe(2).exp);
    EXPECT_EQ(stored("idgiaidoan40"), 0);
    EXPECT_FALSE(mill().wheel()->playing(FactoryBuilding::kWorkingClip));
}

TEST_F(FeedMillTest, AReloadedMillResumesTheStoredRecipe) {
    launch();
    build(kFeedMill, kCell);
    runRecipe(2);
    relaunchLater(40);
    launch();
    NhaMayThucAn& m = mill();
    EXPECT_EQ(m.idsp, 2);
    EXPECT_EQ(m.idgiaidoan, FactoryBuilding::kProducing);
    EXPECT_EQ(m.timeclock, recipe(2).seconds - 40);
    advance(1.1);
    EXPECT_TRUE(m.wheel()->playing(FactoryBuilding::kWorkingClip)) << "a resumed run turns the wheel too";
    fastForward(recipe(2).seconds - 40);
    EXPECT_EQ(feed(2), 1) << "nothing was chosen after the reload";
    EXPECT_EQ(feed(0), 0);
}

// The dialog can still be open when a run starts (opened again over the panel): a recipe
// chosen then must not change what the run delivers.
TEST_F(FeedMillTest, ARecipeChosenDuringARunLeavesTheRunItsRecipe) {
    launch();
    build(kFeedMill, kCell);
    stockFor(0);
    tapMill();
    ASSERT_TRUE(tapUi("NhaMayThucAn.chonloai[0]"));
    tapMill();
    EXPECT_FALSE(shown("NhaMayThucAn.objchay")) << "the dialog again hides the panel";
    ASSERT_TRUE(tapUi("NhaMayThucAn.chonloai[0]"));
    ASSERT_TRUE(tapUi("NhaMayThucAn.btchay"));
    ASSERT_EQ(mill().idgiaidoan, FactoryBuilding::kProducing);
    // A dialog that shows during a run all the same (a tap on the producing mill shows its
    // time instead).
    engine->findAny("NhaMayThucAn.dailogchon")->setActive(true);
    ASSERT_TRUE(tapUi("NhaMayThucAn.chonloai[2]"));
    EXPECT_FALSE(shown("NhaMayThucAn.dailogchon"));
    EXPECT_FALSE(shown("NhaMayThucAn.objchay"));
    EXPECT_EQ(stored("idcayruong40"), 0);
    fastForward(recipe(0).seconds + 1);
    EXPECT_EQ(feed(0), 1);
    EXPECT_EQ(feed(2), 0);
}

// A stored recipe the mill does not have is ignored: the mill is idle, in the save too, so
// the next launch does not warn again, and offers its recipes.
TEST_F(FeedMillTest, AnUnknownStoredRecipeLeavesTheMillIdle) {
    for (int bad : {-1, 3, 1000}) {
        SCOPED_TRACE(bad);
        wipeStore();
        store->setInt("id40", kFeedMill);
        store->setInt("idgiaidoan40", 1);
        store->setInt("timestart40", gameClockNow() - 10);
        store->setInt("idcayruong40", bad);
        launch();
        EXPECT_TRUE(logged("unknown feed recipe " + std::to_string(bad)));
        EXPECT_EQ(mill().idgiaidoan, FactoryBuilding::kIdle);
        EXPECT_FALSE(mill().counting());
        EXPECT_EQ(stored("idgiaidoan40"), FactoryBuilding::kIdle) << "idle in the save too";
        EXPECT_EQ(stored("timestart40"), 0);
        tapMill();
        EXPECT_TRUE(shown("NhaMayThucAn.dailogchon"));
        fastForward(200);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(feed(k), 0);
    }
}

// A release over a screen control after a held press is no release at all: the hold stays
// disarmed, the next tap only re-arms, the one after opens the dialog.
TEST_F(FeedMillTest, AReleaseOverAControlAfterAHeldPressLeavesTheMillDisarmed) {
    launch();
    build(kFeedMill, kCell);
    press(layout::cellCentre(kCell));
    advance(0.3);
    engine->input().pointerMove(centreOf(*shownControl("ShopCs.ClickBtShop")));
    frames(1);
    release();
    EXPECT_FALSE(mill().khoa);
    tapMill();
    EXPECT_TRUE(mill().khoa);
    EXPECT_FALSE(shown("NhaMayThucAn.dailogchon"));
    tapMill();
    EXPECT_TRUE(shown("NhaMayThucAn.dailogchon"));
}

// Flags 14, 10, 11 with 12, and 13 in the order the player meets them; set flags call nothing.
TEST_F(FeedMillTest, TheMillDrivesTheFeedMillStepsOfTheTutorial) {
    launchWithGuide();
    build(kFeedMill, kCell);
    EXPECT_EQ(stored("kthd14"), 1);
    stockFor(0);
    tapMill();
    EXPECT_EQ(stored("kthd10"), 1);
    EXPECT_EQ(stored("kthd11", 0), 0);
    ASSERT_TRUE(tapUi("NhaMayThucAn.chonloai[0]"));
    EXPECT_EQ(stored("kthd11"), 1);
    EXPECT_EQ(stored("kthd12"), 1) << "both in one call";
    EXPECT_EQ(stored("kthd13", 0), 0);
    ASSERT_TRUE(tapUi("NhaMayThucAn.btchay"));
    EXPECT_EQ(stored("kthd13"), 1);
    EXPECT_EQ(guide.calls, (std::vector<std::string>{"batdailoghdnhamay", "hdchonthucan",
                                                     "tathdchonthucan", "bathdsanxuat",
                                                     "tathdsanxuat"}));
    fastForward(recipe(0).seconds + 6);
    runRecipe(0);
    advance(6);
    EXPECT_EQ(guide.calls.size(), 5u) << "done steps are not entered again";
}

// The panels' 5-second timers close a pending step too.
TEST_F(FeedMillTest, TheAutoHideClosesTheChoiceAndProduceSteps) {
    store->setInt("kthd10", 1);
    launchWithGuide();
    build(kFeedMill, kCell);
    tapMill();
    advance(5.2);
    EXPECT_EQ(stored("kthd11"), 1) << "the dialog's timer closes the choice step";
    store->setInt("kthd12", 1);
    HuongDanbandau::Instance()->kthd[12] = 1;
    tapMill();
    ASSERT_TRUE(tapUi("NhaMayThucAn.chonloai[1]"));
    advance(5.2);
    EXPECT_EQ(stored("kthd13"), 1) << "the panel's timer closes the produce step";
}

TEST_F(FeedMillTest, AFailingTutorialStepDoesNotStopTheMill) {
    launchWithGuide();
    guide.failOn = "tathdsanxuat";
    build(kFeedMill, kCell);
    runRecipe(1);
    EXPECT_TRUE(logged("a tutorial step failed"));
    EXPECT_EQ(mill().idgiaidoan, FactoryBuilding::kProducing);
    EXPECT_TRUE(mill().wheel()->playing(FactoryBuilding::kWorkingClip));
    fastForward(recipe(1).seconds + 1);
    EXPECT_EQ(feed(1), 1);
}

}  // namespace
}  // namespace farm
