// The small panels over map objects (a building's recipe choice and production panel, a pen's
// trough) as a player meets them: one at a time, clear of the HUD wherever the object stands
// on screen, and a finished run that shows what it made.
#include <functional>
#include <string>
#include <vector>

#include "game/animals/ChuongCs.h"
#include "game/animals/ObjThucAnChuong.h"
#include "game/core/ObjectPanel.h"
#include "kits/FarmFactoryTestKit.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace farm {
namespace {

constexpr int kCoop = 5;
constexpr int kPenAnchor = 120;  // the pen stands on 120, 104, 103 and 119
constexpr int kMillCell = 122;   // two cells to the right of the pen's anchor

struct ObjectPanelsTest : testkit::FarmFactoryTest {
    void buildPenAndMill() {
        build(kCoop, kPenAnchor);
        build(kFeedMill, kMillCell);
    }
    /// Exactly enough crops for the mill's recipe k.
    void stockFor(int k) {
        for (const RecipeInput& in : content.feedMillRecipes()[size_t(k)].inputs)
            setStock(DaiLogMainHouse::kCrops, in.product.id, in.amount);
    }
    int feed(int k) { return stock(DaiLogMainHouse::kFactoryGoods, k); }
    Vec3 animalAt(int i) {
        for (ChuongCs* p : live<ChuongCs>())
            if (p->idme[0] == kPenAnchor) return p->ltBo[size_t(i)]->position();
        throw std::runtime_error("no pen");
    }
    /// Zooms in and puts the camera where `world` shows at `share` of the screen (0..1 each
    /// way, y down); its limits may keep it short of that.
    void showAt(Vec3 world, Vec2 share) {
        Camera& cam = *engine->ui().mainCamera();
        cam.setSize(3.5f);
        const Vec2 screen = engine->ui().screenSize();
        const float ppu = cam.pixelsPerUnit();
        cam.gameObject().setPosition({world.x - (share.x - 0.5f) * screen.x / ppu,
                                      world.y + (share.y - 0.5f) * screen.y / ppu, -10});
        frames(1);
    }
    std::vector<std::pair<std::string, Rect>> hudRects() {
        std::vector<std::pair<std::string, Rect>> out;
        for (GameObject* c : engine->findAny("HUD")->children())
            if (!c->get<ObjectPanel>())
                if (auto r = engine->ui().screenRect(*c)) out.emplace_back(c->name(), *r);
        return out;
    }
    bool underHud(Vec2 px) {
        for (const auto& [name, hud] : hudRects())
            if (hud.contains(px)) return true;
        return false;
    }
};

TEST_F(ObjectPanelsTest, OpeningOnePanelHidesTheOtherAndATapBesideAPanelReachesTheMap) {
    launch();
    buildPenAndMill();
    tap(animalAt(0));
    ASSERT_TRUE(shown("ConVat.thucan")) << "a hungry animal shows its trough";
    tapCell(kMillCell);
    EXPECT_TRUE(shown("NhaMayThucAn.dailogchon")) << "the mill beside the trough takes the tap";
    EXPECT_FALSE(shown("ConVat.thucan")) << "and the trough gives way";
    ASSERT_TRUE(tapUi("NhaMayThucAn.chonloai[0]"));
    ASSERT_TRUE(shown("NhaMayThucAn.objchay"));
    tap(animalAt(0));
    EXPECT_TRUE(shown("ConVat.thucan"));
    EXPECT_FALSE(shown("NhaMayThucAn.objchay"));
}

TEST_F(ObjectPanelsTest, PanelsKeepClearOfTheHudWhereverTheirObjectStandsOnScreen) {
    const Vec2 sizes[] = {{1280, 720}, {800, 600}, {1920, 1080}, {720, 1280}};
    // Just under the coins and the gift, under the experience bar, just over the mode panel
    // and the shop button, and in the middle.
    const Vec2 spots[] = {{0.85f, 0.33f}, {0.15f, 0.3f}, {0.12f, 0.72f}, {0.9f, 0.72f}, {0.5f, 0.5f}};
    for (int text : {100, 125, 150})
    for (Vec2 size : sizes) {
        engine->ui().setScreenSize(size);
        engine->ui().setControlScale(float(text) / 100);
        launch();
        buildPenAndMill();
        stockFor(0);
        for (Vec2 spot : spots) {
            SCOPED_TRACE(std::to_string(text) + "% text, " + std::to_string(int(size.x)) + "x" +
                         std::to_string(int(size.y)) + " at " +
                         std::to_string(spot.x) + "," + std::to_string(spot.y));
            struct Opening {
                const char* panel;
                std::function<void()> open;
            };
            const Opening openings[] = {
                {"NhaMayThucAn.dailogchon", [&] { tapCell(kMillCell); }},
                {"NhaMayThucAn.objchay", [&] { tapUi("NhaMayThucAn.chonloai[0]"); }},
                {"ConVat.thucan", [&] { tap(animalAt(0)); }},
            };
            while (farmHooks().closeTopPanel()) frames(1);  // none left over the objects
            for (const Opening& o : openings) {
                const Vec3 object = o.panel[0] == 'C' ? animalAt(0) : layout::cellCentre(kMillCell);
                showAt(object, spot);
                // An object under a HUD control cannot be tapped there (the tap is the
                // control's), so there is no panel to place.
                if (underHud(screenOf(object))) continue;
                o.open();
                GameObject* panel = engine->find(o.panel);
                ASSERT_TRUE(panel) << o.panel;
                const Rect r = *engine->ui().screenRect(*panel);
                for (const auto& [name, hud] : hudRects())
                    EXPECT_FALSE(r.overlaps(hud)) << o.panel << " over " << name;
            }
        }
        relaunch();
    }
}

TEST_F(ObjectPanelsTest, AFinishedRunShowsItsOutputRisingWithPlusOne) {
    launch();
    build(kFeedMill, kMillCell);
    stockFor(0);
    tapCell(kMillCell);
    ASSERT_TRUE(tapUi("NhaMayThucAn.chonloai[0]"));
    ASSERT_TRUE(tapUi("NhaMayThucAn.btchay"));
    fastForward(content.feedMillRecipes()[0].seconds + 0.5);
    GameObject* popup = engine->find("ProductPopup");
    ASSERT_TRUE(popup) << "the output rises from the mill";
    EXPECT_EQ(popup->child(0)->get<SpriteRenderer>()->sprite,
              content.factoryGoods()[0].icon);
    EXPECT_EQ(popup->child(0)->findChild("count")->get<WorldText>()->text, "+1");
    EXPECT_EQ(feed(0), 1);
    advance(1.1);
    EXPECT_FALSE(engine->find("ProductPopup")) << "gone a second later";
}

TEST_F(ObjectPanelsTest, AnEmptyTroughSaysWhereFeedComesFrom) {
    launch();
    build(kCoop, kPenAnchor);
    const std::string empty = content.text("trough.empty", Language::English);
    const std::string hint = content.text("trough.hint", Language::English);
    for (int stock : {0, 2}) {
        SCOPED_TRACE(stock);
        setStock(DaiLogMainHouse::kFactoryGoods, 0, stock);
        tap(animalAt(0));
        ASSERT_TRUE(shown("ConVat.thucan"));
        EXPECT_EQ(text("ObjThucAnChuong.hint"), stock == 0 ? empty : hint);
        advance(5.2);
    }
}

}  // namespace
}  // namespace farm
