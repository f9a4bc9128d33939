// The farm scene built from the game's own data: its wiring, and placing a plot that comes
// back on the next launch.
#include "game/scenes/FarmScene.h"

#include "game/content/GameContent.h"
#include "game/core/CoinAddMinus.h"
#include "game/core/FarmLayout.h"
#include "kits/FarmTestKit.h"
#include "game/core/LuoiCS.h"
#include "game/crops/RuongCS.h"
#include "game/tutorial/HuongDanbandau.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/UiGraphic.h"

namespace farm {
namespace {

// Runs the real scene on the game's own data. Each launch() registers the scene and loads it, then
// runs two frames so that its objects have started; a test that calls relaunch() must call
// launch() again to get a farm back.
struct FarmSceneTest : testkit::FarmTest {
    GameContent content = GameContent::load(FARM_DATA_DIR);

    void launch() {
        engine->registerScene("Farm", [this](Engine& e) { buildFarmScene(e, content); });
        // A failed ASSERT leaves only launch(), not the test that called it.
        ASSERT_TRUE(engine->loadScene("Farm"));
        frames(2);
    }
    GameObject& cell(int i) {
        // findAny also reaches inactive cells, which the tests need for cells under the house or a
        // plot.
        GameObject* o = engine->findAny("CodeInsMap.luoi[" + std::to_string(i) + "]");
        if (!o) throw std::runtime_error("no cell " + std::to_string(i));
        return *o;
    }
    void tapCell(int i) {
        // Goes through the camera like a real tap, so the cell must be in view. Press and release
        // fall in separate frames.
        const Vec2 px = engine->ui().mainCamera()->worldToScreen(cell(i).position());
        engine->input().pointerDown(px);
        frames(1);
        engine->input().pointerUp(px);
        frames(1);
    }
};

TEST_F(FarmSceneTest, ControllersComeFirstAndCellsAreNumberedInOrder) {
    launch();
    const auto objects = engine->objects();
    ASSERT_GE(objects.size(), 2u);
    EXPECT_EQ(objects[0]->name(), "ManagerGame");
    EXPECT_EQ(objects[1]->name(), "HuongDanbandau");
    for (int i = 0; i < layout::kCellCount; ++i) {
        ASSERT_EQ(cell(i).get<LuoiCS>()->idluoi, i);
        ASSERT_TRUE(cell(i).compareTag("luoi"));
    }
    EXPECT_EQ(ManagerGame::Instance()->cellCount(), 256);
    EXPECT_EQ(engine->find("CoinAddMinus")->get<UiText>()->text, "200");
    EXPECT_EQ(engine->find("Level")->get<UiText>()->text, "1");
}

TEST_F(FarmSceneTest, TheHouseHidesItsFourCellsAndTheTutorialCellIsNextToIt) {
    launch();
    const int row = layout::kHouseRow, col = layout::kHouseColumn;
    for (int i = 0; i < layout::kCellCount; ++i) {
        const int r = layout::cellRow(i), c = layout::cellColumn(i);
        // The house covers two rows and two columns, starting at its own row and column.
        const bool underHouse = (r == row || r == row + 1) && (c == col || c == col + 1);
        ASSERT_EQ(cell(i).activeSelf(), !underHouse) << "cell " << i;
    }
    const int tutorialCell = HuongDanbandau::kTutorialCell;
    // Rows row and row + 1 are under the house, so row + 2 is the first free row beyond it.
    EXPECT_EQ(layout::cellRow(tutorialCell), row + 2);
    EXPECT_EQ(layout::cellColumn(tutorialCell), col);
}

TEST_F(FarmSceneTest, APlacedPlotComesBackOnTheNextLaunch) {
    launch();
    tapCell(200);
    tapCell(200);
    frames(2);
    // The plot is stored under its cell's number, and the coins still stand at the opening 200, so
    // this placement cost nothing.
    EXPECT_EQ(stored("id200"), 1);
    EXPECT_EQ(CoinAddMinus::coincs()->Coin, 200);
    EXPECT_FALSE(cell(200).activeSelf());
    relaunch();
    launch();
    // No tap was made since the relaunch, so this plot can only come from the stored record.
    GameObject* plot = engine->find("FieldPlot");
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->position(), layout::cellCentre(200));
    EXPECT_EQ(plot->get<RuongCS>()->idme, 200);
    EXPECT_FALSE(cell(200).activeSelf());
    EXPECT_EQ(CoinAddMinus::coincs()->Coin, 200);
}

}  // namespace
}  // namespace farm
