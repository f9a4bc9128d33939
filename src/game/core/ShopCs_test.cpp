// The shop panel: its two ways of opening, tabs, buying seeds for the plot that asked, closing
// (also through ManagerGame's choices) and the tutorial steps it marks.
#include "game/core/ShopCs.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/core/CoinAddMinus.h"
#include "game/core/SeedBed.h"
#include "kits/FarmTestKit.h"
#include "kits/TutorialRecorder.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiGraphic.h"

namespace farm {
namespace {


// Stands in for a field plot: records what the shop sows into it.
struct SeedBedStub final : Component, SeedBed {
    // Crop ids in the order they were sown, so a seed planted twice would show as a second entry.
    std::vector<int> sown;
    void StartTreePt(int idcay) override { sown.push_back(idcay); }
};

// A test first stores any coins it needs, then calls build() and start(), and acts on the shop
// after that. build() is a separate step so that the store can be filled before the coin counter
// exists.
struct ShopTest : testkit::FarmTest {
    ManagerGame* mg = nullptr;
    ShopCs* shop = nullptr;
    CoinAddMinus* coins = nullptr;
    SeedBedStub* plot = nullptr;
    GameObject *overlay = nullptr, *panel = nullptr, *tabBar = nullptr, *close = nullptr;
    std::vector<GameObject*> lists, tabs;
    // Camera switches and sounds share one log, in the order they happen; messages are kept apart.
    std::vector<std::string> calls;
    std::vector<int> messages;

    void build() {
        testkit::HookRecorder& h = hooks;
        h.showTxt = [this](int id) { messages.push_back(id); };
        h.setCameraTouch = [this](bool on) { calls.push_back(on ? "camera on" : "camera off"); };
        h.sound = [this](int ch, int clip) {
            calls.push_back("sound" + std::to_string(ch) + "(" + std::to_string(clip) + ")");
        };
        mg = &makeManager();
        // Entry 6 is the 500 that the building test expects as GiaTarGet after selectmode(6).
        mg->giaSanPham = {0, 20, 0, 10, 150, 300, 500};
        mg->caymam = {"a1", "b1", "c1"};
        mg->caytrung = {"a2", "b2", "c2"};
        mg->caythuhoach = {"a3", "b3", "c3"};
        Engine::BuildScope scope(*engine);
        coins = &engine->create("coins").add<CoinAddMinus>();
        overlay = &engine->create("bhden");
        overlay->setActive(false);
        panel = &engine->create("dailog");
        panel->add<UiImage>("scene panel");
        // The panel starts as a closed shop leaves it: scaled to 0, with the overlay hidden.
        panel->setLocalScale({0, 0, 0});
        tabBar = &engine->create("tabbt", panel);
        close = &engine->create("btx", panel);
        close->setActive(false);
        GameObject& o = engine->create("ShopCs");
        shop = &o.add<ShopCs>();
        // These references are filled in after add<ShopCs>(), yet Awake reads dailog and bhden
        // once. The background checks can pass only if Awake runs after they are set.
        shop->bhden = overlay;
        shop->dailog = panel;
        shop->tabbt = tabBar;
        shop->btx = close;
        shop->imgbttab = {"tab", "tab chosen"};
        shop->imgdailog = {"shop look", "seed look"};
        // Three prices make 0 to 2 the valid crop ids; the tests use 7 and -1 as ids without a
        // price.
        shop->giamuacay = {5, 8, 10};
        shop->expList = {8, 10, 12};
        // A size other than 1 lets the tests tell a return to openScale from a return to plain
        // full size.
        shop->openScale = {0.9f, 0.9f, 1};
        // Four lists, so that index 3 exists for kSeedList; the tabs below are three because the
        // seed list has none.
        for (int i = 0; i < 4; ++i) {
            GameObject& list = engine->create("list" + std::to_string(i), panel);
            list.setActive(false);
            lists.push_back(&list);
            shop->ScrollDailog.emplace_back(&list);
        }
        for (int i = 0; i < 3; ++i) {
            GameObject& tab = engine->create("tab" + std::to_string(i), tabBar);
            tab.add<UiImage>("tab");
            tabs.push_back(&tab);
            shop->bttab.emplace_back(&tab);
        }
        GameObject& p = engine->create("FieldPlot");
        p.add<SpriteRenderer>("plots/tilled");
        engine->create("crop", &p).add<SpriteRenderer>();
        plot = &p.add<SeedBedStub>();
    }
    void start() {
        frames(1);
        // Whatever was recorded during creation and the first frame is dropped, so the checks see
        // just what the test itself causes.
        calls.clear();
    }
    int shownList() { return testkit::onlyActive(lists); }
    std::string tabLook(int i) { return tabs[size_t(i)]->get<UiImage>()->sprite; }
    std::string background() { return panel->get<UiImage>()->sprite; }
    // Sounds are ignored and an empty log passes too: the answer is false once a "camera on" is
    // found.
    bool cameraOffOnly() {
        for (const std::string& c : calls)
            if (c == "camera on") return false;
        return true;
    }
};

TEST_F(ShopTest, TheShopButtonAndAPlotOpenDifferentViews) {
    struct Case {
        bool fromPlot;
        int list;
        bool tabBarShown, closeShown;
        const char* background;
    };
    for (const Case& c : {Case{false, 0, true, false, "shop look"},
                          Case{true, ShopCs::kSeedList, false, true, "seed look"}}) {
        // Each case builds a fresh shop. build() appends to lists and tabs, so without clearing
        // them the first case's objects would stay at the front and be the ones checked.
        wipeStore();
        lists.clear();
        tabs.clear();
        build();
        start();
        if (c.fromPlot) shop->ShowSelectTree(plot->gameObject());
        else shop->ClickBtShop();
        const char* view = c.fromPlot ? "seed list" : "shop";
        EXPECT_EQ(shownList(), c.list) << view;
        EXPECT_EQ(tabBar->activeSelf(), c.tabBarShown) << view;
        EXPECT_EQ(close->activeSelf(), c.closeShown) << view;
        EXPECT_EQ(background(), c.background) << view;
        EXPECT_TRUE(overlay->activeSelf()) << view;
        EXPECT_TRUE(Until::checkShowPanel) << view;
        // The log is searched rather than compared whole, because opening also records the sound
        // and camera call that ShowScroll() makes.
        EXPECT_NE(std::find(calls.begin(), calls.end(), "sound1(2)"), calls.end()) << view;
        EXPECT_NE(std::find(calls.begin(), calls.end(), "camera off"), calls.end()) << view;
        // At 60 frames a second this is 0.5 s, longer than the 0.3 s pop-in, so the tween has
        // ended.
        frames(30);
        EXPECT_EQ(panel->localScale(), shop->openScale) << view << ": the panel is back to its size";
        EXPECT_EQ(shop->plot(), c.fromPlot ? &plot->gameObject() : nullptr) << view;
    }
}

TEST_F(ShopTest, BuyingWithExactlyThePricePlantsOnThePlotThatAsked) {
    // Crop 1 costs 8, so the balance just meets the price: 8 < 8 is false, the sale goes through
    // and 0 is left.
    store->setInt("coinshow", 8);
    build();
    start();
    shop->ShowSelectTree(plot->gameObject());
    shop->SelectTree(1);
    EXPECT_EQ(coins->Coin, 0);
    EXPECT_EQ(stored("coinshow"), 0);
    EXPECT_EQ(plot->sown, std::vector<int>{1}) << "the seed is sown into the plot that asked";
    EXPECT_FALSE(Until::checkShowPanel) << "the shop closes after a purchase";
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShopTest, TooFewCoinsShowMessageZeroAndCloseWithNothingPlanted) {
    // One coin short of crop 2's price of 10, the nearest balance that must be refused.
    store->setInt("coinshow", 9);
    build();
    start();
    shop->ShowSelectTree(plot->gameObject());
    shop->SelectTree(2);
    EXPECT_EQ(messages, std::vector<int>{0});
    EXPECT_EQ(coins->Coin, 9);
    EXPECT_TRUE(plot->sown.empty());
    EXPECT_FALSE(Until::checkShowPanel);
    EXPECT_EQ(panel->localScale(), (Vec3{0, 0, 0}));
}

// Each refusal closes the shop, so the list is opened again before the next id is tried. An
// unknown crop is tested with a valid plot, and a missing plot with a valid crop, so that one
// cause at a time is at work.
TEST_F(ShopTest, SeedsWithoutAPriceOrAPlotCostNothing) {
    build();
    start();
    shop->SelectTree(1);  // no plot asked
    // Nothing was stored, and the counter is expected to start at 200; the same figure after each
    // attempt shows that no coins were taken.
    EXPECT_EQ(coins->Coin, 200);
    EXPECT_TRUE(logged("bought with no plot"));
    shop->ShowSelectTree(plot->gameObject());
    shop->SelectTree(7);  // no such crop
    shop->ShowSelectTree(plot->gameObject());
    shop->SelectTree(-1);
    EXPECT_EQ(coins->Coin, 200);
    EXPECT_TRUE(plot->sown.empty());
    EXPECT_FALSE(Until::checkShowPanel);
}

TEST_F(ShopTest, ChoosingABuildingClosesTheShopAndTheCameraReturnsAfterAThirdOfASecond) {
    build();
    start();
    shop->ClickBtShop();
    shop->selectDailog(2);
    EXPECT_EQ(shownList(), 2);
    // The "camera off" entries from opening are dropped, so what follows belongs to the closing.
    calls.clear();
    // The choice goes through ManagerGame, not BtX(), to show that it closes the shop by itself.
    mg->selectmode(6);
    EXPECT_EQ(mg->idstt, 6);
    EXPECT_EQ(mg->GiaTarGet, 500);
    EXPECT_FALSE(Until::checkShowPanel);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(tabBar->activeSelf());
    EXPECT_EQ(panel->localScale(), (Vec3{0, 0, 0}));
    frames(17);  // 0.28 s
    EXPECT_TRUE(cameraOffOnly()) << "the camera waits 0.3 s";
    // Two more frames make 19, about 0.317 s, just past the 0.3 s wait.
    frames(2);
    EXPECT_EQ(calls.back(), "camera on");
}

TEST_F(ShopTest, ClosingDuringThePopInKeepsThePanelClosed) {
    build();
    start();
    shop->ClickBtShop();
    // Three frames are about 0.05 s, well inside the 0.3 s pop-in. The 30 frames after closing
    // would give a tween left running the time to grow the panel again.
    frames(3);
    shop->BtX();
    frames(30);
    EXPECT_EQ(panel->localScale(), (Vec3{0, 0, 0}));
}

TEST_F(ShopTest, TabsShowWhichListIsOpen) {
    build();
    start();
    shop->ClickBtShop();
    EXPECT_EQ(tabLook(0), "tab chosen");
    shop->selectDailog(2);
    EXPECT_EQ(shownList(), 2);
    EXPECT_EQ(tabLook(0), "tab");
    EXPECT_EQ(tabLook(1), "tab");
    EXPECT_EQ(tabLook(2), "tab chosen");
    // The shop is closed with tab 2 chosen, so the reopening has an old look to clear as well as a
    // new one to set.
    shop->BtX();
    shop->ClickBtShop();
    EXPECT_EQ(shownList(), 0);
    EXPECT_EQ(tabLook(0), "tab chosen") << "reopened on list 0, the first tab is the chosen one";
    EXPECT_EQ(tabLook(2), "tab");
}

// Each row sets some tutorial flags, does one thing in the shop and names the steps that must be
// marked. Rows that expect none guard the edges: a step not yet reached, one already done, or the
// wrong tab.
TEST_F(ShopTest, TutorialStepsMarkedByTheShop) {
    struct Case {
        const char* what;
        std::vector<int> setFlags;
        // The action is handed the fixture because shop and plot are built anew for each row.
        std::function<void(ShopTest&)> act;
        std::vector<std::string> steps;
    };
    auto open = [](ShopTest& t) { t.shop->ClickBtShop(); };
    auto tab = [](int i) { return [i](ShopTest& t) { t.shop->selectDailog(i); }; };
    auto close = [](ShopTest& t) { t.shop->BtX(); };
    // Crop 0 costs 5, which the starting coins cover, so the sale goes through. Buying also closes
    // the shop, but flag 8 is clear in these rows and the closing marks nothing.
    auto buy = [](ShopTest& t) {
        t.shop->ShowSelectTree(t.plot->gameObject());
        t.shop->SelectTree(0);
    };
    const std::vector<Case> cases{
        {"shop opened in the factory step", {6}, open, {"TatHdMaythucan"}},
        {"shop opened in the decoration step", {3}, open, {"tathdlayvattrangtri"}},
        {"shop opened before any step", {}, open, {}},
        {"shop opened once the factory step is done", {6, 7}, open, {}},
        {"buildings tab in the factory step", {7}, tab(2), {"tathdbamchonnhamay"}},
        {"another tab in the factory step", {7}, tab(1), {}},
        {"closed after the buildings tab", {8}, close, {"tathdchonnhamay"}},
        {"first seeds bought", {}, buy, {"xongbuocchoncaycanvas"}},
        {"seeds bought after the seed step", {2}, buy, {}},
    };
    for (const Case& c : cases) {
        wipeStore();
        lists.clear();
        tabs.clear();
        build();
        auto& hd = engine->create("HuongDanbandau").add<testkit::TutorialRecorder>();
        start();
        for (int f : c.setFlags) hd.kthd[size_t(f)] = 1;
        c.act(*this);
        // The whole list is compared, so an extra step or a repeated one fails as surely as a
        // missing one.
        EXPECT_EQ(hd.calls, c.steps) << c.what;
    }
}

}  // namespace
}  // namespace farm
