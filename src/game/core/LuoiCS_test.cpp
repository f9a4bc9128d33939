// The tap protocol of grid cells and the placing operations of ManagerGame.
#include "game/core/LuoiCS.h"

#include <string>
#include <vector>

#include "game/core/CellOccupant.h"
#include "game/core/CodeInsMap.h"
#include "game/core/CoinAddMinus.h"
#include "game/core/ConTrollerExpLv.h"
#include "kits/FarmTestKit.h"
#include "kits/TutorialRecorder.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiGraphic.h"

namespace farm {
namespace {

// A small farm for the tap tests: the manager keeps records for 256 cells, while only the first
// few exist as objects. Message ids sent through the hook collect in messages, so a refused
// placing can be told from a silent one. Taps call the pointer handlers directly, without a
// pointer position.
struct PlacingTest : testkit::FarmTest {
    static constexpr int kCells = 256;
    ManagerGame* mg = nullptr;
    CoinAddMinus* coins = nullptr;
    std::vector<LuoiCS*> cells;
    std::vector<int> messages;
    GameObject* back = nullptr;

    // The circle of radius 0.1 sits at the centre of a cell, and the cells stand 3 units apart, so
    // a plot touches just the cell it was placed on and hides no neighbour.
    static Template plot(std::string name) {
        return {std::move(name), [](GameObject& root) {
                    root.add<SpriteRenderer>("plots/bare");
                    root.add<Collider>(CircleShape{0.1f, {}}, true);
                    root.add<CellOccupant>();
                }};
    }

    /// A scene of `cellsBuilt` cells (the first ones of a 256-cell map) one cell apart.
    void build(int coinBalance = 200, int cellsBuilt = 4) {
        // The balance goes into the store before the scene is built, because the coin counter
        // takes its starting value from there.
        store->setInt("coinshow", coinBalance);
        hooks.showTxt = [this](int id) { messages.push_back(id); };
        Engine::BuildScope scope(*engine);
        mg = &makeManager(kCells);
        // These lists are indexed by object kind: 1 is the field plot at 20 coins, 3 a decoration
        // at 10 and 4 the tree at 150. Kinds 0 and 2 have empty templates, so nothing can be
        // created from them. The decoration lists below have their own index, starting at 0.
        mg->ListImgStt = {"modes/none", "modes/plot", "modes/shovel", "modes/decoration", "modes/kind4"};
        mg->giaSanPham = {0, 20, 0, 10, 150};
        mg->giavattrangtri = {10, 50};
        mg->expvattrangtri = {4, 12};
        mg->ListVatTrangTri = {"decor/flower_bed", "decor/scarecrow"};
        mg->sp = {Template{}, plot("FieldPlot"), Template{}, Template{}, plot("Tree")};
        mg->datngoai = &engine->create("datngoai");
        mg->datngoai->add<SpriteRenderer>();
        back = &engine->create("btback");
        back->setActive(false);
        mg->btback = back;
        GameObject& coinObject = engine->create("CoinAddMinus");
        coinObject.add<UiText>();
        coins = &coinObject.add<CoinAddMinus>();
        CodeInsMap& map = engine->create("CodeInsMap").add<CodeInsMap>();
        for (int i = 0; i < cellsBuilt; ++i) {
            GameObject& cell = engine->create("cell" + std::to_string(i));
            cell.setTag("luoi");
            cell.setPosition({float(i) * 3, 0, 0});
            cell.add<SpriteRenderer>().order = 100 + i;
            cell.add<Collider>(BoxShape{{1, 0.5f}, {}}, true);
            cells.push_back(&cell.add<LuoiCS>());
            map.luoi.emplace_back(&cell);
        }
    }
    void press(LuoiCS& c) { c.OnPointerDown({}); }
    void release(LuoiCS& c) { c.OnPointerUp({}); }
    void tap(LuoiCS& c) {
        press(c);
        frames(1);
        release(c);
        frames(1);
    }
    SpriteRenderer& spriteOf(LuoiCS& c) { return *c.gameObject().get<SpriteRenderer>(); }
    // Objects already marked for destruction are left out, since they can still be in the engine's
    // list until they are removed.
    int count(std::string_view name) {
        int n = 0;
        for (GameObject* o : engine->objects()) n += o->name() == name && !o->destroyPending();
        return n;
    }
};

TEST_F(PlacingTest, FirstTapSelectsSecondPlacesAFreeFieldPlot) {
    build();
    frames(1);
    LuoiCS& cell = *cells[2];
    tap(cell);
    EXPECT_TRUE(cell.check);
    EXPECT_EQ(spriteOf(cell).sprite, "modes/plot");
    // -12345 is what stored() gives for a key that has no value, so this tells an unwritten record
    // from a stored 0.
    EXPECT_EQ(stored("id2"), -12345) << "selecting writes nothing";
    tap(cell);
    EXPECT_EQ(mg->ListIdLuoi[2], 1);
    EXPECT_EQ(stored("id2"), 1);
    EXPECT_EQ(coins->Coin, 200) << "before any selectmode the price is 0";
    EXPECT_EQ(count("FieldPlot"), 1);
    // The further frame lets the plot's CellOccupant switch the cell off. That runs OnDisable,
    // which resets check, turns the renderer off and clears the sprite, as checked below.
    frames(1);
    EXPECT_FALSE(cell.gameObject().activeSelf()) << "the plot hides its cell";
    EXPECT_FALSE(cell.check);
    EXPECT_FALSE(spriteOf(cell).enabled());
    EXPECT_TRUE(spriteOf(cell).sprite.empty());
}

// InsSp refuses when the balance is below the price, so 20 coins against a price of 20 still buy
// and leave 0. With 19 the balance stays as it was, no record is written and message 0 is sent.
TEST_F(PlacingTest, PlacingPaysThePriceOfTheMode) {
    struct Case {
        const char* what;
        int balance;
        bool placed;
        int after;
    };
    for (Case c : {Case{"plenty", 200, true, 180}, {"exactly the price", 20, true, 0},
                   {"one short", 19, false, 19}}) {
        SCOPED_TRACE(c.what);
        cells.clear();
        messages.clear();
        wipeStore();
        build(c.balance);
        frames(1);
        // The manager starts in mode 1 but with a price of 0; selecting the mode is what loads the
        // 20 from giaSanPham.
        mg->selectmode(1);
        EXPECT_EQ(mg->GiaTarGet, 20);
        tap(*cells[1]);
        tap(*cells[1]);
        EXPECT_EQ(coins->Coin, c.after);
        EXPECT_EQ(stored("coinshow"), c.after);
        EXPECT_EQ(stored("id1", 0), c.placed ? 1 : 0);
        EXPECT_EQ(count("FieldPlot"), c.placed ? 1 : 0);
        EXPECT_EQ(messages, c.placed ? std::vector<int>{} : std::vector<int>{0});
        if (!c.placed) {
            EXPECT_TRUE(cells[1]->check) << "the cell stays selected for another try";
            // One more coin makes 19 + 1 = 20. A single tap is enough now, because the refused one
            // left the cell selected.
            coins->addCoin(1);
            tap(*cells[1]);
            EXPECT_EQ(stored("id1", 0), 1) << "the next tap tries again";
        }
    }
}

// At 60 frames a second, 13 frames are about 0.217 s, just past the 0.2 s timer. The late release
// arms the cell again and returns before the selecting code, so the following tap counts in full.
TEST_F(PlacingTest, HeldPressDisarmsTheTapAndTheNextQuickTapSelects) {
    build();
    frames(1);
    LuoiCS& cell = *cells[0];
    press(cell);
    frames(13);  // a little over 0.2 s
    release(cell);
    EXPECT_FALSE(cell.check);
    tap(cell);
    EXPECT_TRUE(cell.check);
}

// The two cases stop at different places: in shovel mode the release returns once it sees mode 2,
// while an open panel makes both the press and the release return at once.
TEST_F(PlacingTest, ShovelModeAndOpenPanelIgnoreTaps) {
    build();
    frames(1);
    mg->selectmode(2);
    tap(*cells[0]);
    EXPECT_FALSE(cells[0]->check);
    mg->selectmode(1);
    Until::checkShowPanel = true;
    tap(*cells[0]);
    EXPECT_FALSE(cells[0]->check);
}

// The first cell is reset by selectObj, which remembers the previous selection and clears its
// sprite and its check flag.
TEST_F(PlacingTest, SelectingAnotherCellClearsTheFirst) {
    build();
    frames(1);
    tap(*cells[0]);
    tap(*cells[1]);
    EXPECT_FALSE(cells[0]->check);
    EXPECT_TRUE(spriteOf(*cells[0]).sprite.empty());
    EXPECT_TRUE(cells[1]->check);
    EXPECT_EQ(spriteOf(*cells[1]).sprite, "modes/plot");
}

// Switching a cell off also turns its renderer off, so OnEnable must turn it on again or a later
// highlight would stay invisible. The sprite itself comes back only with the next selection.
TEST_F(PlacingTest, FreedCellIsHighlightedAgainWhenSelected) {
    build();
    frames(1);
    GameObject& cell = cells[3]->gameObject();
    cell.setActive(false);  // an object arrived
    cell.setActive(true);   // and was moved away
    EXPECT_TRUE(spriteOf(*cells[3]).enabled());
    EXPECT_TRUE(spriteOf(*cells[3]).sprite.empty()) << "clear until selected";
    tap(*cells[3]);
    EXPECT_EQ(spriteOf(*cells[3]).sprite, "modes/plot");
}

// Loading charges nothing: the tree costs 150 and comes back with a balance of 50 that stays 50.
// Kind 42 lies past the end of the template list and kind 2 is refused by its number, so both
// leave their cells visible.
TEST_F(PlacingTest, StoredObjectsComeBackFreeAndBadKindsAreLogged) {
    store->setInt("id1", 4);
    store->setInt("id2", 42);
    store->setInt("id3", 2);
    build(50);
    frames(2);
    EXPECT_EQ(count("Tree"), 1);
    EXPECT_EQ(coins->Coin, 50);
    EXPECT_FALSE(cells[1]->gameObject().activeSelf());
    EXPECT_TRUE(cells[2]->gameObject().activeSelf());
    EXPECT_TRUE(logged("object kind 42 has no template"));
    EXPECT_TRUE(logged("object kind 2 has no template"));
    EXPECT_EQ(stored("id2"), 42) << "an unknown kind is left in the store, not lost";
}

TEST_F(PlacingTest, ModesSetPriceIndicatorAndBackButton) {
    build();
    frames(1);
    struct Case {
        int mode;
        int price;
        bool back;
    };
    // The button is hidden before each case because selectmode can show it but does not hide it.
    // Mode 3 leaves it hidden here since tutorial flag 17 is not set. The order matters as well:
    // ending on mode 3 leaves the price of 10 that the shovel check below expects.
    for (Case c : {Case{4, 150, true}, {1, 20, false}, {3, 10, false}}) {
        back->setActive(false);
        mg->selectmode(c.mode);
        EXPECT_EQ(mg->idstt, c.mode);
        EXPECT_EQ(mg->GiaTarGet, c.price) << "mode " << c.mode;
        EXPECT_EQ(back->activeSelf(), c.back) << "mode " << c.mode;
    }
    mg->selectmode(2);
    EXPECT_EQ(mg->idstt, 2);
    EXPECT_EQ(mg->GiaTarGet, 10) << "the shovel leaves the price";
    mg->selectmode(77);
    EXPECT_EQ(mg->idstt, 2);
    EXPECT_TRUE(logged("selectmode: no object kind 77"));
}

// Choosing pays no coins, it only compares the balance with the price, so 30 coins allow the
// 10-coin decoration twice. Each choice adds 4 experience, which makes 8.
TEST_F(PlacingTest, ChoosingADecorationGrantsItsExperienceEachTime) {
    build(30);
    GameObject& lvObject = engine->create("ConTrollerExpLv");
    ConTrollerExpLv& lv = lvObject.add<ConTrollerExpLv>();
    frames(1);
    mg->SelectTrangTri(0);
    mg->SelectTrangTri(0);
    EXPECT_EQ(lv.number[1], 8);
    EXPECT_EQ(mg->idstt, 3);
    EXPECT_EQ(mg->GiaTarGet, 10);
    EXPECT_EQ(mg->ListImgStt[3], "decor/flower_bed");
    // The refusal comes before any change, so experience, price and chosen decoration all keep the
    // values of the earlier choice.
    mg->SelectTrangTri(1);  // 50 coins, only 30 held
    EXPECT_EQ(messages, std::vector<int>{0});
    EXPECT_EQ(lv.number[1], 8);
    EXPECT_EQ(mg->GiaTarGet, 10);
    EXPECT_EQ(mg->idvattragtridcchon, 0);
}

TEST_F(PlacingTest, SelectingMarksTheTutorialsFirstStep) {
    build();
    auto& hd = engine->create("HuongDanbandau").add<testkit::TutorialRecorder>();
    frames(1);
    tap(*cells[0]);
    EXPECT_EQ(hd.calls, (std::vector<std::string>{"xongbuoc1"}));
    // Setting the recorder's entry 0 marks the step as done, and the cell then selects without
    // reporting it again.
    hd.kthd[0] = 1;
    tap(*cells[1]);
    EXPECT_EQ(hd.calls.size(), 1u) << "once the step is done";
}

}  // namespace
}  // namespace farm
