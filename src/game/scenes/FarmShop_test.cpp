// The shop and the warehouse dialog as the farm scene builds them from the game's data:
// prices with their coins, what is live or locked and when it opens, pictures at their own
// proportions, growing times, and the warehouse's groups and stock badges.
#include "game/core/ShopPanel.h"

#include <string>
#include <vector>

#include "game/content/GameContent.h"
#include "game/core/ConTrollerExpLv.h"
#include "game/core/DaiLogMainHouse.h"
#include "kits/FarmTestKit.h"
#include "game/core/ShopCardLook.h"
#include "game/core/ShopCs.h"
#include "game/scenes/FarmScene.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiRect.h"

namespace farm {
namespace {

// Each test gets a fresh fixture, so the content and art are loaded again from FARM_DATA_DIR. Most
// expected values are read from `content`, which lets the tests follow a change of prices or names
// in the data.
struct ShopPanelTest : testkit::FarmTest {
    GameContent content = GameContent::load(FARM_DATA_DIR);
    SpriteCatalog art = SpriteCatalog::load(std::string(FARM_DATA_DIR) + "/art");

    /// Launches the farm at `level` with the tutorial's first part done unless `firstPlay`.
    void launch(int level = 1, bool firstPlay = false) {
        // Level 1 writes no key, so the farm starts as it does on a save without a level. The
        // stored values must be set before loadScene, which runs buildFarmScene.
        if (level != 1) store->setInt("Level", level);
        if (!firstPlay) store->setInt("kthd17", 1);
        engine->ui().setCatalog(&art);
        engine->registerScene("Farm", [this](Engine& e) { buildFarmScene(e, content); });
        // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
        ASSERT_TRUE(engine->loadScene("Farm"));
        frames(2);
    }
    /// The cards of shop list `list`, in order.
    std::vector<GameObject*> cards(int list) {
        // The list is found by its control name, and the cards are the direct children of the
        // scroll content. The local `content` hides the fixture's game data here.
        GameObject* holder = engine->findAny("ShopCs.ScrollDailog[" + std::to_string(list) + "]");
        GameObject* content = holder->findChild("viewport")->findChild("content");
        return content->children();
    }
    /// The card of list `list` titled `title`; fails the test when there is none.
    GameObject& card(int list, const std::string& title) {
        // The first match wins, so a repeated title goes unnoticed here; tests that care about
        // duplicates also compare the number of cards.
        for (GameObject* c : cards(list))
            if (c->findChild("title")->get<UiText>()->text == title) return *c;
        // The function returns a reference and has no null to give back; GoogleTest reports the
        // exception as a failure of the running test.
        throw std::runtime_error("no card '" + title + "' in list " + std::to_string(list));
    }
    // The coin check is an EXPECT, so a card without a coin is reported and its price text is
    // still compared.
    static std::string price(GameObject& c) {
        GameObject* pill = c.findChild("price");
        EXPECT_TRUE(pill->findChild("coin")) << c.name() << " shows a coin";
        return pill->findChild("text")->get<UiText>()->text;
    }
    static bool open(GameObject& c) { return c.get<UiButton>()->interactable; }
    // A card that has no "level" child at all counts as showing no ribbon, the same as one whose
    // ribbon is inactive.
    static bool ribbonShown(GameObject& c) {
        GameObject* ribbon = c.findChild("level");
        return ribbon && ribbon->activeSelf();
    }
    // Opens the shop, switches to the list and runs one frame so that the cards are up to date
    // before a test reads them.
    void showList(int list) {
        ShopCs::Instance()->ClickBtShop();
        ShopCs::Instance()->selectDailog(list);
        frames(1);
    }
};

// The cards are read without opening the shop, so they must all exist once the scene has launched.
TEST_F(ShopPanelTest, EveryCardShowsItsPriceWithACoin) {
    launch();
    for (const CropDef& crop : content.crops())
        EXPECT_EQ(price(card(ShopCs::kSeedList, crop.name.en)), std::to_string(crop.seedPrice))
            << crop.name.en;
    for (const DecorationDef& d : content.decorations())
        EXPECT_EQ(price(card(0, d.name.en)), std::to_string(d.price)) << d.name.en;
    size_t offered = 0;
    for (const KindDef& k : content.kinds()) {
        // A negative shopTab marks a kind that is not for sale, and it must not be counted as
        // offered.
        if (k.shopTab < 0) continue;
        ++offered;
        EXPECT_EQ(price(card(k.shopTab, k.name.en)), std::to_string(k.price)) << k.name.en;
    }
    // The loop above proves that each offered kind has a card; the equal totals of lists 1 and 2
    // then rule out extra or doubled ones.
    EXPECT_EQ(cards(1).size() + cards(2).size(), offered) << "every kind for sale, once";
    EXPECT_EQ(cards(ShopCs::kSeedList).size(), content.crops().size());
}

TEST_F(ShopPanelTest, LevelLockedSeedsOpenWithTheirLevel) {
    struct Case {
        int level;
        const char* crop;
        bool open;
    };
    // Potato is tried on both sides of its limit, closed at level 1 and open at 2, while Cabbage
    // shows that level 2 does not open everything.
    for (const Case& c : {Case{1, "Wheat", true}, Case{1, "Potato", false}, Case{2, "Potato", true},
                          Case{2, "Cabbage", false}, Case{16, "Cotton", true}}) {
        // The cases share one store, and launch leaves "Level" untouched for level 1, so each case
        // has to start from an empty save.
        wipeStore();
        launch(c.level);
        showList(ShopCs::kSeedList);
        GameObject& seed = card(ShopCs::kSeedList, c.crop);
        EXPECT_EQ(open(seed), c.open) << c.crop << " at level " << c.level;
        EXPECT_EQ(ribbonShown(seed), !c.open) << c.crop << " at level " << c.level;
        GameObject* grow = seed.findChild("grow");
        EXPECT_EQ(grow->activeSelf(), c.open) << "the ribbon takes the growing time's place";
    }
}

// Level 20 has to be at or above the opening level of every kind with a shop tab; a kind added
// with a higher one fails here.
TEST_F(ShopPanelTest, EveryKindForSaleOpensWithItsLevel) {
    launch(20);
    for (const KindDef& k : content.kinds()) {
        if (k.shopTab < 0) continue;
        showList(k.shopTab);
        GameObject& c = card(k.shopTab, k.name.en);
        EXPECT_TRUE(open(c)) << k.name.en << " at level 20";
        // An enabled button could still do nothing, so the handler itself is checked too.
        EXPECT_TRUE(c.get<UiButton>()->onClick) << k.name.en;
    }
}

TEST_F(ShopPanelTest, EveryLockedCardOfEveryTabSaysWhy) {
    launch();
    // The loop includes kSeedList and relies on it being the highest list index.
    for (int list = 0; list <= ShopCs::kSeedList; ++list) {
        showList(list);
        for (GameObject* c : cards(list)) {
            if (open(*c)) continue;
            EXPECT_TRUE(ribbonShown(*c))
                << c->findChild("title")->get<UiText>()->text << " in list " << list;
        }
    }
}

TEST_F(ShopPanelTest, DecorationCardsChooseTheirDecorationAndShowItsExperience) {
    store->setInt("coinshow", 1000);
    launch();
    showList(0);
    const auto& decorations = content.decorations();
    // The equal count, together with the index in each card's name checked below, ties the cards
    // one to one to the content's order.
    ASSERT_EQ(cards(0).size(), decorations.size());
    for (size_t d = 0; d < decorations.size(); ++d) {
        GameObject& c = card(0, decorations[d].name.en);
        EXPECT_EQ(c.name(), "ManagerGame.SelectTrangTri[" + std::to_string(d) + "]");
        EXPECT_TRUE(open(c)) << decorations[d].name.en;
        EXPECT_EQ(c.findChild("exp")->findChild("text")->get<UiText>()->text,
                  "+" + std::to_string(decorations[d].exp));
    }
    // The handler is called directly, so this covers what choosing does, not the tap that leads to
    // it.
    card(0, decorations[4].name.en).get<UiButton>()->onClick();
    ManagerGame* mg = ManagerGame::Instance();
    // Choosing sets mode 3, the decoration's index in the content and its price as the target.
    // Index 4 differs from the mode, so mixing the two up would show.
    EXPECT_EQ(mg->idstt, 3);
    EXPECT_EQ(mg->idvattragtridcchon, 4);
    EXPECT_EQ(mg->GiaTarGet, decorations[4].price);
    EXPECT_FALSE(Until::checkShowPanel) << "choosing closes the shop";
}

// A control answers to every name the naming rules give it: the field that holds it and the
// operation it calls.
TEST_F(ShopPanelTest, ControlsAnswerToEachOfTheirNames) {
    launch();
    struct Case {
        const char* held;
        const char* calls;
    };
    // The two names of a control count separately: entry 1 of mokhoa is the button that calls
    // SelectTree with 4, and entry 2 the one that calls selectmode with 4.
    for (const Case& c : {Case{"ConTrollerExpLv.mokhoa[1]", "ShopCs.SelectTree[4]"},
                          Case{"ConTrollerExpLv.mokhoa[2]", "ManagerGame.selectmode[4]"},
                          Case{"ShopCs.bttab[2]", "ShopCs.selectDailog[2]"},
                          Case{"ManagerGame.btback", "ManagerGame.BackMacDinh"},
                          Case{"DaiLogMainHouse.btSell", "DaiLogMainHouse.ClickSell"}}) {
        GameObject* held = engine->findAny(c.held);
        // Without this stop, two names that are both unknown would each give null and compare as
        // equal.
        ASSERT_TRUE(held) << c.held;
        EXPECT_EQ(engine->findAny(c.calls), held) << c.calls;
    }
}

TEST_F(ShopPanelTest, PicturesKeepTheirProportionsAcrossTheUnlock) {
    launch();
    showList(ShopCs::kSeedList);
    // Child 0 of a card is its picture. Width over height is compared, so the picture may be
    // scaled to fit but not stretched.
    auto aspect = [](GameObject& c) {
        const Vec2 s = c.child(0)->get<UiRect>()->size;
        return s.x / s.y;
    };
    GameObject& potato = card(ShopCs::kSeedList, "Potato");
    const Vec2 lock = art.find("ui/icon_lock")->size;
    EXPECT_NEAR(aspect(potato), lock.x / lock.y, 1e-3) << "the padlock while locked";
    GameObject& field = card(1, "Field");
    showList(1);
    const Vec2 tilled = art.find("plots/tilled")->size;
    EXPECT_NEAR(aspect(field), tilled.x / tilled.y, 1e-3);
    ConTrollerExpLv::Instance()->addExp(100);  // level 2 opens the potato
    ConTrollerExpLv::Instance()->BtXClick();
    showList(ShopCs::kSeedList);
    const Vec2 icon = art.find("items/crop4")->size;
    // `potato` was taken before the level-up, so the same card object must change its picture in
    // place; rebuilding the cards would leave this reference dangling.
    EXPECT_EQ(potato.child(0)->get<UiImage>()->sprite, "items/crop4");
    EXPECT_NEAR(aspect(potato), icon.x / icon.y, 1e-3);
}

TEST_F(ShopPanelTest, SeedCardsShowTheGrowingTimeInForce) {
    struct Case {
        bool firstPlay;
        const char* wheat;
    };
    // A first play leaves "kthd17" unset, and wheat then takes 5 seconds instead of 30. Cotton
    // reads 4h in both cases, so the shortening must not reach it.
    for (const Case& c : {Case{true, "5s"}, Case{false, "30s"}}) {
        wipeStore();
        launch(1, c.firstPlay);
        showList(ShopCs::kSeedList);
        GameObject& wheat = card(ShopCs::kSeedList, "Wheat");
        EXPECT_EQ(wheat.findChild("grow")->findChild("text")->get<UiText>()->text, c.wheat)
            << (c.firstPlay ? "the tutorial's quick crops" : "the normal time");
        EXPECT_EQ(card(ShopCs::kSeedList, "Cotton").findChild("grow")->findChild("text")
                      ->get<UiText>()->text,
                  "4h");
    }
}

TEST_F(ShopPanelTest, DurationsAreShort) {
    // Parts that are zero are left out, so 3600 gives "1h" and 3661 gives "1h1m1s". Zero still
    // needs a text, and a negative time reads as "0s".
    const std::vector<std::pair<int, std::string>> cases{
        {5, "5s"}, {60, "1m"}, {90, "1m30s"}, {3600, "1h"}, {3661, "1h1m1s"}, {0, "0s"}, {-4, "0s"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(shortDuration(seconds), shown) << seconds;
}

TEST_F(ShopPanelTest, WarehouseGroupsComeFromTheContentWithLiveStockBadges) {
    // Stored before the launch so that the warehouse loads it: three pieces of crop 2, the product
    // behind ButtonCay[2] below.
    store->setInt("nbcay2", 3);
    launch();
    DaiLogMainHouse& d = *DaiLogMainHouse::Instance();
    for (int g = 0; g < DaiLogMainHouse::kGroupCount; ++g) {
        // The cast needs the dialog's group numbers to run in the same order as ProductGroup.
        const size_t n = content.productCount(ProductGroup(g));
        // Reads the last product of the group, so the counts must reach index n - 1; it is 0
        // because only crop 2 was stocked.
        EXPECT_EQ(d.count(g, int(n) - 1), 0) << "group " << g;
        GameObject* list = engine->findAny("DaiLogMainHouse.Scrollsp[" + std::to_string(g) + "]");
        EXPECT_EQ(list->findChild("viewport")->findChild("content")->children().size(), n);
    }
    EXPECT_EQ(d.ltgoldcay, content.sellCoins(ProductGroup::Crop));
    EXPECT_EQ(d.readnamenhamay, content.productNames(ProductGroup::FactoryGood, Language::English));
    EXPECT_EQ(d.stringReal, content.warehouseLabels(Language::English));
    d.showdailog();
    frames(1);
    GameObject* corn = engine->findAny("DaiLogMainHouse.ButtonCay[2]");
    GameObject* badge = corn->findChild("count");
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(badge->findChild("text")->get<UiText>()->text, "3");
    d.ShowThongTin(2);
    // Each click sells one piece of the product chosen by ShowThongTin, so three clicks take the
    // stock from 3 to 0.
    for (int i = 0; i < 3; ++i) d.ClickSell();
    frames(1);
    EXPECT_FALSE(badge->activeSelf()) << "no badge on an empty product";
    EXPECT_FALSE(corn->get<UiButton>()->interactable);
    EXPECT_EQ(corn->child(0)->get<UiImage>()->color, d.noneLeftTint);
}

}  // namespace
}  // namespace farm
