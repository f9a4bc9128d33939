// The warehouse and its sell dialog: counts from the store, opening and closing, choosing and
// selling products, the greyed empty ones, the languages and refused stock changes.
#include "game/core/DaiLogMainHouse.h"

#include <string>
#include <vector>

#include "game/core/CoinAddMinus.h"
#include "game/core/ConTrollerExpLv.h"
#include "kits/FarmTestKit.h"
#include "kits/TutorialRecorder.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"

namespace farm {
namespace {

// The two places lie 2000 units apart, so a comparison with either one tells a shown panel from a
// hidden one.
constexpr Vec3 kShown{0, 0, 0};
constexpr Vec3 kHidden{0, 2000, 0};

// Tests put stored values in place first, then call build() and start(), because the dialog reads
// its counts only once, at creation. Recorded calls and messages stay in the order they were made,
// so tests can check sequence as well as content.
struct WarehouseTest : testkit::FarmTest {
    DaiLogMainHouse* d = nullptr;
    CoinAddMinus* coins = nullptr;
    ConTrollerExpLv* levels = nullptr;
    GameObject *overlay = nullptr, *panel = nullptr;
    std::vector<GameObject*> lists;
    std::vector<std::vector<GameObject*>> buttons;  // by group
    std::vector<std::string> calls;
    std::vector<int> messages;

    /// A dialog with `perGroup` products in each group; product i of group g sells for
    /// 10 * (g + 1) + i coins and i + g experience. Crop 2 sells for 12 coins and 2 exp.
    void build(int perGroup = 4, std::string language = "English") {
        // The language is chosen at creation, so it has to be set before the dialog exists.
        engine->services().language = std::move(language);
        testkit::HookRecorder& h = hooks;
        h.showTxt = [this](int id) { messages.push_back(id); };
        h.setCameraTouch = [this](bool on) { calls.push_back(on ? "camera on" : "camera off"); };
        // Channel and clip are folded into one string: channel 2 with clip 0 is recorded as
        // "sound2(0)", in the same list as the camera calls, so their relative order can be
        // checked.
        h.sound = [this](int ch, int clip) {
            calls.push_back("sound" + std::to_string(ch) + "(" + std::to_string(clip) + ")");
        };
        // Awake() needs the whole scene tree wired, yet add<DaiLogMainHouse>() comes before its
        // fields are filled. The scope therefore encloses the creation and all of the wiring.
        Engine::BuildScope scope(*engine);
        coins = &engine->create("coins").add<CoinAddMinus>();
        levels = &engine->create("ConTrollerExpLv").add<ConTrollerExpLv>();
        overlay = &engine->create("manden");
        overlay->setActive(false);
        GameObject& canvas = engine->create("canvas");
        panel = &engine->create("dailog", &canvas);
        panel->setLocalPosition(kHidden);
        GameObject& show = engine->create("posshow", &canvas);
        show.setLocalPosition(kShown);
        GameObject& hide = engine->create("poshide", &canvas);
        hide.setLocalPosition(kHidden);
        GameObject& picture = engine->create("anhshow", panel);
        picture.add<UiImage>();
        GameObject* texts[4];
        const char* names[4] = {"txtgold", "txtexp", "txtnb", "Namesp"};
        for (int i = 0; i < 4; ++i) {
            texts[i] = &engine->create(names[i], panel);
            texts[i]->add<UiText>();
        }
        GameObject& sell = engine->create("btSell", panel);
        // The button carries a picture and a button component, each with a colour of its own; what
        // the player sees is the product of the two.
        sell.add<UiImage>("ui/btn_green");
        sell.add<UiButton>();

        GameObject& o = engine->create("DaiLogMainHouse");
        d = &o.add<DaiLogMainHouse>();
        d->manden = overlay;
        d->dailog = panel;
        d->posshow = &show;
        d->poshide = &hide;
        d->anhshow = &picture;
        d->txtgold = texts[0];
        d->txtexp = texts[1];
        d->txtnb = texts[2];
        d->Namesp = texts[3];
        d->btSell = &sell;
        // Labels 0 and 3 enclose the price: 12 coins read "Price: 12 coins". Labels 1 and 2 only
        // precede their numbers.
        d->tienganh = {"Price: ", "Exp: ", "In stock: ", " coins"};
        d->tiengviet = {"Giá: ", "Kinh nghiệm: ", "Trong kho: ", " xu"};
        d->stringReal.assign(4, "");
        buttons.assign(3, {});
        for (int g = 0; g < 3; ++g) {
            GameObject& list = engine->create("list" + std::to_string(g), panel);
            lists.push_back(&list);
            std::vector<int> gold, exp;
            std::vector<std::string> stock, none, en, vi;
            std::vector<ObjectRef> refs;
            for (int i = 0; i < perGroup; ++i) {
                const std::string id = std::to_string(g) + "_" + std::to_string(i);
                GameObject& b = engine->create("button" + id, &list);
                b.add<UiButton>();
                // The picture has to be the button's first child, since that is where the dialog
                // looks for it. "scene look" matches no product's art, so a picture that was never
                // refreshed would stand out.
                engine->create("picture", &b).add<UiImage>("scene look");
                buttons[size_t(g)].push_back(&b);
                refs.emplace_back(&b);
                // The prices differ between groups as well as products: product 1 sells for 11, 21
                // or 31 coins in groups 0, 1 and 2, so a sale from the wrong group would show in
                // the coins.
                gold.push_back(10 * (g + 1) + i);
                exp.push_back(i + g);
                stock.push_back("item" + id);
                none.push_back("empty" + id);
                en.push_back("name" + id);
                vi.push_back("tên" + id);
            }
            // The parameters are references to the dialog's own arrays, so one body fills
            // whichever group is passed. It is called within the same pass of the loop, while the
            // local lists it captures by reference still exist.
            auto set = [&](auto& counts, auto& golds, auto& exps, auto& st, auto& no, auto& bts,
                           auto& enNames, auto& viNames, auto& inUse) {
                counts.assign(size_t(perGroup), 99);  // scene values, replaced by the store's
                golds = gold;
                exps = exp;
                st = stock;
                no = none;
                bts = refs;
                enNames = en;
                viNames = vi;
                // The names in use start out blank but at full length, so any name a test reads
                // must have come from the language choice.
                inUse.assign(size_t(perGroup), "");
            };
            if (g == 0)
                set(d->ltnbcay, d->ltgoldcay, d->ltexpcay, d->btCay, d->btCay2, d->ButtonCay,
                    d->tienganhcay, d->tiengvietcay, d->readnametree);
            if (g == 1)
                set(d->ltnbchuong, d->ltgoldchuong, d->ltexpchuong, d->BtChuong, d->btChuong2,
                    d->ButtonChuong, d->tienganhchuong, d->tiengvietchuong, d->readnamechuong);
            if (g == 2)
                set(d->ltnbnhamay, d->ltgoldnhamay, d->ltexpnhamay, d->BtNhaMay, d->btNhaMay2,
                    d->ButtonNhaMay, d->tienganhnhamay, d->tiengvietnhamay, d->readnamenhamay);
            // The position in Scrollsp is the group number, so the lists must be added in group
            // order.
            d->Scrollsp.emplace_back(&list);
        }
    }
    // Calls recorded during creation are dropped after the first frame, so that calls.front() is
    // the first one the test itself caused.
    void start() {
        frames(1);
        calls.clear();
    }
    std::string text(const char* name) {
        return engine->findAny(name)->get<UiText>()->text;
    }
    bool sellEnabled() { return engine->findAny("btSell")->get<UiButton>()->interactable; }
    bool enabled(int g, int i) { return buttons[size_t(g)][size_t(i)]->get<UiButton>()->interactable; }
    UiImage& picture(int g, int i) { return *buttons[size_t(g)][size_t(i)]->child(0)->get<UiImage>(); }
    int shownList() { return testkit::onlyActive(lists); }
};

TEST_F(WarehouseTest, EmptyStoreOpensWithEverythingGreyedAndTheFirstCropShown) {
    build();
    start();
    EXPECT_EQ(d->ltnbcay, (std::vector<int>{0, 0, 0, 0})) << "the store's counts replace the scene's";
    EXPECT_EQ(d->ltnbnhamay, (std::vector<int>{0, 0, 0, 0}));
    d->showdailog();
    EXPECT_TRUE(Until::checkShowPanel);
    EXPECT_TRUE(overlay->activeSelf());
    // The order counts here: the sound comes first, and the camera is locked right after it.
    EXPECT_EQ(calls.front(), "sound2(0)");
    EXPECT_EQ(calls[1], "camera off");
    EXPECT_EQ(shownList(), 0);
    // Opening refreshes the buttons of all three groups, including the two whose lists are hidden.
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < 4; ++i) {
            const std::string id = std::to_string(g) + "_" + std::to_string(i);
            EXPECT_FALSE(enabled(g, i)) << id;
            EXPECT_EQ(picture(g, i).sprite, "empty" + id);
            EXPECT_EQ(picture(g, i).color, d->noneLeftTint) << id;
        }
    EXPECT_EQ(text("Namesp"), "name0_0");
    EXPECT_EQ(engine->findAny("anhshow")->get<UiImage>()->sprite, "empty0_0") << "greyed at 0";
    EXPECT_EQ(text("txtgold"), "Price: 10 coins");
    EXPECT_EQ(text("txtexp"), "Exp: 0");
    EXPECT_EQ(text("txtnb"), "In stock: 0");
    EXPECT_FALSE(sellEnabled());
    // 40 frames at 60 a second are about 0.67 s, enough for the 0.5 s bounce to end exactly on the
    // target.
    frames(40);  // the panel bounces in over 0.5 s
    EXPECT_EQ(panel->localPosition(), kShown);
}

TEST_F(WarehouseTest, SellingCropTwoThreeTimesEmptiesItThenMessageOne) {
    // The stock is written before build(), because a value stored later would not reach the loaded
    // counts.
    store->setInt("nbcay2", 3);
    build();
    start();
    d->showdailog();
    EXPECT_TRUE(enabled(0, 2));
    EXPECT_EQ(picture(0, 2).sprite, "item0_2");
    EXPECT_EQ(picture(0, 2).color, Color{});
    d->ShowThongTin(2);
    EXPECT_EQ(text("txtgold"), "Price: 12 coins");
    EXPECT_EQ(text("txtexp"), "Exp: 2");
    EXPECT_EQ(text("txtnb"), "In stock: 3");
    EXPECT_TRUE(sellEnabled());

    d->ClickSell();
    // The coins start at 200, so one crop 2 at 12 coins makes 212.
    EXPECT_EQ(coins->Coin, 212);
    EXPECT_EQ(levels->number[1], 2);
    EXPECT_EQ(stored("nbcay2"), 2);
    EXPECT_EQ(text("txtnb"), "In stock: 2");
    EXPECT_TRUE(enabled(0, 2));
    d->ClickSell();
    d->ClickSell();
    // Three sales in all: 200 + 3 * 12 = 236 coins and 3 * 2 = 6 experience.
    EXPECT_EQ(coins->Coin, 236);
    EXPECT_EQ(levels->number[1], 6);
    EXPECT_EQ(stored("nbcay2"), 0);
    EXPECT_FALSE(enabled(0, 2)) << "the emptied product's list button is disabled";
    EXPECT_EQ(picture(0, 2).sprite, "empty0_2");
    EXPECT_TRUE(sellEnabled()) << "the sell button stays enabled after the last unit";
    EXPECT_TRUE(messages.empty());

    // The fourth tap finds a count of 0. It must still reach ClickSell(), which answers with
    // message 1 and leaves coins, experience and stock as they were.
    d->ClickSell();
    EXPECT_EQ(messages, std::vector<int>{1});
    EXPECT_EQ(coins->Coin, 236) << "nothing gained";
    EXPECT_EQ(levels->number[1], 6);
    EXPECT_EQ(d->ltnbcay[2], 0) << "never below 0";
    EXPECT_EQ(stored("nbcay2"), 0);
}

// Crop 1 and animal product 1 share an index on purpose: if the sale kept the old group after the
// switch, the stored crop count would drop instead.
TEST_F(WarehouseTest, ClickRotateShowsTheNewGroupsFirstProductInStockAndSellsFromIt) {
    store->setInt("nbcay1", 2);
    store->setInt("nbchuong1", 5);
    build();
    start();
    d->showdailog();
    d->ShowThongTin(1);
    d->ClickRotate();
    EXPECT_EQ(shownList(), 1);
    EXPECT_EQ(d->groupShown(), 1);
    EXPECT_EQ(text("Namesp"), "name1_1") << "the first animal product in stock, not the crop";
    EXPECT_EQ(text("txtnb"), "In stock: 5");
    EXPECT_TRUE(sellEnabled());
    d->ClickSell();
    EXPECT_EQ(stored("nbchuong1"), 4) << "the animal product was sold";
    EXPECT_EQ(stored("nbcay1"), 2) << "not the crop of the same index";
    // Group 2 has nothing in stock, so the search for a stocked product falls back to product 0.
    d->ClickRotate();
    EXPECT_EQ(text("Namesp"), "name2_0") << "none in stock: the group's first, greyed";
    EXPECT_EQ(engine->findAny("anhshow")->get<UiImage>()->sprite, "empty2_0");
    EXPECT_EQ(engine->findAny("anhshow")->get<UiImage>()->color, d->noneLeftTint);
    EXPECT_FALSE(sellEnabled());
    // From group 2 the next one is group 0 again, where crop 1 with its 2 units is the first in
    // stock.
    d->ClickRotate();
    EXPECT_EQ(shownList(), 0) << "the groups go round";
    EXPECT_EQ(text("Namesp"), "name0_1");
}

TEST_F(WarehouseTest, TheSellButtonLooksTheSameSoldOutAsNeverHad) {
    store->setInt("nbcay2", 1);
    build();
    start();
    d->showdailog();
    // Multiplies the picture's colour by the button's tint, channel by channel. A disabled button
    // is greyed by its tint, while a sold-out one stays enabled and needs its grey from elsewhere,
    // so only the product of both can be compared.
    auto drawnLook = [&] {
        GameObject* sell = engine->findAny("btSell");
        const Color a = sell->get<UiImage>()->color, b = sell->get<UiButton>()->tint();
        return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
    };
    // Opening chooses crop 0 even though crop 2 has a unit, unlike ClickRotate(), which looks for
    // the first product in stock.
    const Color neverHad = drawnLook();  // crop 0, none in stock
    EXPECT_EQ(neverHad, UiButton::kDisabledTint);
    d->ShowThongTin(2);
    EXPECT_EQ(drawnLook(), Color{}) << "in stock: its own colours";
    d->ClickSell();
    EXPECT_EQ(drawnLook(), neverHad) << "sold out";
    EXPECT_TRUE(sellEnabled()) << "a tap still says that nothing is left";
    d->ShowThongTin(2);
    EXPECT_EQ(drawnLook(), neverHad) << "chosen again once sold out";
}

TEST_F(WarehouseTest, ClosingClearsTheFlagAndFreesTheCameraATenthLater) {
    build();
    start();
    d->showdailog();
    // Two frames leave the opening's 0.5 s movement unfinished, so closing has to stop it as well
    // as move the panel.
    frames(2);  // still bouncing in
    calls.clear();
    d->BtX();
    EXPECT_FALSE(Until::checkShowPanel);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(panel->localPosition(), kHidden);
    EXPECT_EQ(calls, std::vector<std::string>{"sound2(0)"});
    // Five frames are about 0.083 s, still short of the 0.1 s delay; the two after them make about
    // 0.117 s, just past it.
    frames(5);
    EXPECT_EQ(calls, std::vector<std::string>{"sound2(0)"}) << "the camera waits 0.1 s";
    frames(2);
    EXPECT_EQ(calls.back(), "camera on");
    // Waits longer than the whole opening movement, so one left running would have brought the
    // panel back by now.
    frames(40);
    EXPECT_EQ(panel->localPosition(), kHidden) << "the opening's tween does not carry it back";

    calls.clear();
    // The dialog is already closed here. BtX() must nevertheless clear the shared flag and free
    // the camera, because a level-up relies on it to close whichever panel is open.
    Until::checkShowPanel = true;  // another panel, closed by a level-up's BtX
    d->BtX();
    frames(8);
    EXPECT_FALSE(Until::checkShowPanel);
    EXPECT_EQ(calls, (std::vector<std::string>{"sound2(0)", "camera on"}));
}

TEST_F(WarehouseTest, AnySaleThatRaisesTheLevelClosesTheDialog) {
    store->setInt("nbcay3", 1);
    // Crop 3 gives 3 experience, which takes the stored 99 to 102 and past the level's limit.
    store->setInt("expnow", 99);
    build();
    start();
    d->showdailog();
    d->ShowThongTin(3);
    d->ClickSell();  // 3 experience: level 2
    // No frame runs between the sale and these checks: the level-up closes the dialog from inside
    // ClickSell(), so code after the experience gain there must cope with a closed dialog.
    EXPECT_EQ(levels->number[0], 2);
    EXPECT_FALSE(Until::checkShowPanel);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(panel->localPosition(), kHidden);
}

TEST_F(WarehouseTest, ClosingAfterTheSaleStepStartsTheDecorationHint) {
    // The manager and the tutorial recorder are created before the dialog. The hint depends on two
    // steps: kthd[1] must be set and kthd[3] still unset when BtX() runs.
    makeManager();
    auto& hd = engine->create("HuongDanbandau").add<testkit::TutorialRecorder>();
    build();
    start();
    d->BtX();
    EXPECT_EQ(hd.calls, std::vector<std::string>{}) << "before the sale step";
    hd.kthd[1] = 1;
    d->BtX();
    EXPECT_EQ(hd.calls, (std::vector<std::string>{"HuongDanMuaDoTrangTri"}));
    hd.kthd[3] = 1;
    d->BtX();
    EXPECT_EQ(hd.calls.size(), 1u) << "once the hint's step is done";
}

TEST_F(WarehouseTest, NamesAndLabelsFollowTheDeviceLanguage) {
    struct Case {
        const char* language;
        const char* name;
        const char* count;
    };
    // French has no names of its own and stands for every other language, which falls back to
    // English.
    for (const Case& c : {Case{"Vietnamese", "tên0_0", "Trong kho: 0"},
                          Case{"English", "name0_0", "In stock: 0"},
                          Case{"French", "name0_0", "In stock: 0"}}) {
        wipeStore();
        // build() appends to lists but assigns buttons afresh, so only lists must be emptied
        // between rounds; otherwise index 0 would still mean the previous round's crop list.
        lists.clear();
        build(4, c.language);
        start();
        d->showdailog();
        EXPECT_EQ(text("Namesp"), c.name) << c.language;
        EXPECT_EQ(text("txtnb"), c.count) << c.language;
        // Checks another group too, since each group has its own name arrays to fill.
        EXPECT_EQ(d->readnamechuong[3], std::string(c.language) == "Vietnamese" ? "tên1_3" : "name1_3");
    }
}

TEST_F(WarehouseTest, StockChangesAreStoredAndBadOnesRefused) {
    store->setInt("nbnhamay1", -4);
    build();
    start();
    EXPECT_EQ(d->ltnbnhamay[1], 0) << "a negative stored count reads as none";
    EXPECT_TRUE(logged("stored nbnhamay1 = -4"));

    EXPECT_FALSE(d->changeCount(DaiLogMainHouse::kCrops, 8, 1)) << "no crop 8 here";
    EXPECT_TRUE(d->changeCount(DaiLogMainHouse::kCrops, 3, 2));
    EXPECT_EQ(d->count(DaiLogMainHouse::kCrops, 3), 2);
    EXPECT_EQ(stored("nbcay3"), 2);
    // 2 - 3 would give -1, so the change is refused as a whole: neither the count nor the stored
    // value moves, and nothing is taken partially.
    EXPECT_FALSE(d->changeCount(DaiLogMainHouse::kCrops, 3, -3)) << "below 0";
    EXPECT_EQ(stored("nbcay3"), 2);
    EXPECT_TRUE(d->changeCount(DaiLogMainHouse::kFactoryGoods, 0, 1));
    EXPECT_EQ(stored("nbnhamay0"), 1);
    // An unknown group is refused like an unknown product, and count() answers 0 for it instead of
    // failing.
    EXPECT_FALSE(d->changeCount(7, 0, 1)) << "no group 7";
    EXPECT_EQ(d->count(7, 0), 0);

    // Each group has four products here, so index 9 lies beyond every array. The sale that follows
    // must not use it, and the coins stay at their starting 200.
    d->ShowThongTin(9);  // a product the group does not have
    EXPECT_TRUE(logged("no product 9"));
    d->ClickSell();
    EXPECT_EQ(coins->Coin, 200) << "nothing to sell, nothing read out of bounds";
}

}  // namespace
}  // namespace farm
