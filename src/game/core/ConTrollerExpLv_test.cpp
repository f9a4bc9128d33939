// Levels and experience: defaults, the level table, one level per gain, the unlock display,
// the level-up dialog and its calls into the rest of the game.
#include "game/core/ConTrollerExpLv.h"

#include <climits>
#include <string>
#include <vector>

#include "game/core/CoinAddMinus.h"
#include "game/core/MainHouse.h"
#include "game/core/StoredKeys.h"
#include "kits/FarmTestKit.h"
#include "kits/TutorialRecorder.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"

namespace farm {
namespace {

// Builds a small scene around one controller and records in calls, in order, what it asks of the
// camera, the sound, the video offer and the advert. Values a test wants loaded must be in the
// store before build().
struct LevelTest : testkit::FarmTest {
    ConTrollerExpLv* lv = nullptr;
    GameObject* label = nullptr;
    UiImage* bar = nullptr;
    GameObject *overlay = nullptr, *dialog = nullptr, *item = nullptr, *noItem = nullptr;
    UiText *itemLevel = nullptr, *noItemLevel = nullptr;
    UiImage* itemPicture = nullptr;
    std::vector<GameObject*> buttons;
    std::vector<std::string> calls;

    /// The level controller with `items` level-locked items (mokhoa of length items + 1).
    void build(int items = 4) {
        testkit::HookRecorder& h = hooks;
        h.setCameraTouch = [this](bool on) { calls.push_back(on ? "camera on" : "camera off"); };
        h.sound = [this](int ch, int clip) {
            calls.push_back("sound" + std::to_string(ch) + "(" + std::to_string(clip) + ")");
        };
        h.renewOffer = [this] { calls.emplace_back("renew offer"); };
        h.showFullAdvert = [this] { calls.emplace_back("full advert"); };
        // Awake reads Text, mokhoa and VatKhoa, which are filled in only after the component is
        // added below, so the scope is held over the whole construction.
        Engine::BuildScope scope(*engine);
        label = &engine->create("Level");
        label->add<UiText>();
        GameObject& barObject = engine->create("thanhLoadLv");
        bar = &barObject.add<UiImage>();
        overlay = &engine->create("objlenlv");
        overlay->setActive(false);
        dialog = &engine->create("Dailog", overlay);
        dialog->setLocalScale({0, 0, 0});
        item = &engine->create("coqua", dialog);
        itemLevel = &engine->create("ShowLvQua", item).add<UiText>();
        GameObject& picture = engine->create("ImgShowQua", item);
        itemPicture = &picture.add<UiImage>();
        noItem = &engine->create("dailogkoqua", dialog);
        noItem->setActive(false);
        noItemLevel = &engine->create("ShowLvKoQua", noItem).add<UiText>();
        GameObject& o = engine->create("ConTrollerExpLv");
        lv = &o.add<ConTrollerExpLv>();
        lv->Text = label;
        lv->thanhLoadLv = bar;
        lv->objlenlv = overlay;
        lv->Dailog = dialog;
        lv->coqua = item;
        lv->dailogkoqua = noItem;
        lv->ShowLvQua = itemLevel;
        lv->ShowLvKoQua = noItemLevel;
        lv->ImgShowQua = &picture;
        // Index 0 is a placeholder in both lists, so that item i sits at index i here as it does
        // in the controller.
        lv->mokhoa.emplace_back(nullptr);
        buttons.push_back(nullptr);
        for (int i = 1; i <= items; ++i) {
            GameObject& b = engine->create("mokhoa" + std::to_string(i));
            b.add<UiButton>();
            // The picture has to be the button's first child, where Awake looks for it, and its
            // sprite "item1", "item2" and so on becomes the unlocked look.
            engine->create("picture", &b).add<UiImage>("item" + std::to_string(i));
            lv->mokhoa.emplace_back(&b);
            buttons.push_back(&b);
        }
        lv->VatKhoa.assign(size_t(items + 1), "lock");
    }
    bool unlocked(int i) { return buttons[size_t(i)]->get<UiButton>()->interactable; }
    std::string look(int i) { return buttons[size_t(i)]->child(0)->get<UiImage>()->sprite; }
    /// Gains exactly what the current level still needs.
    void finishLevel() { lv->addExp(lv->number[2] - lv->number[1]); }
};

TEST_F(LevelTest, EmptyStoreStartsAtLevelOne) {
    build();
    frames(1);
    EXPECT_EQ(lv->number, (std::array<int, 3>{1, 0, 100}));
    EXPECT_EQ(lv->nbSocongValue(), 150);
    EXPECT_EQ(lv->nbGiaiDoanValue(), 6);
    EXPECT_EQ(label->get<UiText>()->text, "1");
    EXPECT_EQ(bar->fillAmount, 0.f);
    EXPECT_TRUE(logged("level controller on ConTrollerExpLv"));
}

// Levels 2 to 5 add 150 each, giving 100 + 4 * 150 = 700. Level 6 raises the step to 350 and gives
// 1050, level 11 to 550 and gives 2450 + 550 = 3000, level 16 to 750 and gives 5200 + 750 = 5950,
// and level 21 to 950 and gives 8950 + 950 = 9900.
TEST_F(LevelTest, LevelTableFromTheDefaults) {
    const std::vector<std::pair<int, int>> targets{
        {1, 100},  {2, 250},  {3, 400},   {4, 550},   {5, 700},   {6, 1050}, {7, 1400},
        {8, 1750}, {9, 2100}, {10, 2450}, {11, 3000}, {12, 3550}, {16, 5950}, {21, 9900}};
    build();
    frames(1);
    // One controller climbs through all the rows, so the rows must stay in rising order: a level
    // already passed cannot be checked again.
    for (auto [level, target] : targets) {
        while (lv->number[0] < level) finishLevel();
        EXPECT_EQ(lv->number[2], target) << "level " << level;
        EXPECT_EQ(stored("exptarget", 100), target) << "level " << level;
        EXPECT_EQ(stored("Level", 1), level);
    }
}

TEST_F(LevelTest, ExperienceStepGrowsAtLevelsSixAndEleven) {
    build();
    frames(1);
    while (lv->number[0] < 6) finishLevel();
    // The next growth level is the one just reached plus five, and it is stored together with the
    // new step so that a reload continues the same series.
    EXPECT_EQ(stored("nbGiaiDoan"), 11);
    EXPECT_EQ(stored("nbSocong"), 350);
    EXPECT_EQ(stored("exptarget"), 1050);
    while (lv->number[0] < 11) finishLevel();
    EXPECT_EQ(stored("nbGiaiDoan"), 16);
    EXPECT_EQ(stored("nbSocong"), 550);
}

TEST_F(LevelTest, GainAtLevelOneCarriesTheSurplus) {
    build();
    frames(1);
    // 120 - 100 leaves 20 at level 2, and the new target is 100 + 150 = 250.
    lv->addExp(120);
    EXPECT_EQ(lv->number, (std::array<int, 3>{2, 20, 250}));
    EXPECT_EQ(stored("expnow"), 20);
    EXPECT_EQ(stored("exptarget"), 250);
    EXPECT_FLOAT_EQ(bar->fillAmount, 20.f / 250.f);
}

TEST_F(LevelTest, OneLevelPerGainEvenForAHugeOne) {
    build();
    frames(1);
    // The surplus is kept whole: 1000 - 100 = 900, already above the new target of 250.
    lv->addExp(1000);
    EXPECT_EQ(lv->number, (std::array<int, 3>{2, 900, 250}));
    // A gain of nothing still runs the target check, so each such call works off one level: 900 -
    // 250 = 650, then 650 - 400 = 250, which is below 550 and stops the climb.
    lv->addExp(0);
    EXPECT_EQ(lv->number, (std::array<int, 3>{3, 650, 400}));
    lv->addExp(0);
    EXPECT_EQ(lv->number, (std::array<int, 3>{4, 250, 550}));
    lv->addExp(0);
    EXPECT_EQ(lv->number[0], 4) << "below the target now";
}

TEST_F(LevelTest, ItemsUnlockWithTheLevelAndTheDialogShowsThem) {
    // Only the level is stored, so the experience and the target start from their defaults of 0
    // and 100 although the level is 3.
    store->setInt("Level", 3);
    build(4);
    frames(1);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(unlocked(i), i < 3) << "item " << i;
        EXPECT_EQ(look(i), i < 3 ? "item" + std::to_string(i) : "lock") << "item " << i;
    }
    // Level 4 unlocks item 3, the one just below the new level, while item 4 waits for level 5.
    finishLevel();  // level 4
    EXPECT_EQ(itemLevel->text, "4");
    EXPECT_EQ(itemPicture->sprite, "item3");
    EXPECT_TRUE(unlocked(3));
    EXPECT_EQ(look(3), "item3");
    EXPECT_FALSE(unlocked(4));
    finishLevel();  // level 5: the last item
    EXPECT_EQ(itemPicture->sprite, "item4");
    EXPECT_TRUE(item->activeSelf());
    EXPECT_FALSE(noItem->activeSelf());
    // With four items mokhoa has 5 entries, and 6 is the first level above that length, so the
    // dialog switches to the part without an item.
    finishLevel();  // level 6: nothing left to unlock
    EXPECT_EQ(noItemLevel->text, "6");
    EXPECT_FALSE(item->activeSelf());
    EXPECT_TRUE(noItem->activeSelf());
    EXPECT_EQ(label->get<UiText>()->text, "6");
}

TEST_F(LevelTest, LevelUpOpensTheDialogAndTellsTheGame) {
    build();
    MainHouse& house = engine->create("house").add<MainHouse>();
    frames(1);
    // Read after the first frame, so that whatever the house counts while starting does not enter
    // the comparison.
    const int counted = house.counter();
    lv->addExp(100);
    // The order is part of the check: the camera is switched off first and the advert comes last,
    // after the dialog has been set up.
    EXPECT_EQ(calls, (std::vector<std::string>{"camera off", "sound2(5)", "renew offer",
                                               "full advert"}));
    EXPECT_EQ(house.counter(), counted + 1) << "the house counts the level-up";
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_TRUE(Until::checkShowPanel);
    // The dialog grows over 1.0 second, so enough frames must pass for the tween to end before its
    // final scale is compared.
    frames(70);
    EXPECT_NEAR(dialog->localScale().x, 0.6006233f, 1e-4);
    // Emptied so that the next comparison sees the calls of closing alone.
    calls.clear();
    lv->BtXClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"sound2(0)", "camera on"}));
    EXPECT_EQ(dialog->localScale(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(Until::checkShowPanel);
}

TEST_F(LevelTest, OnlyReachingLevel25StartsTheFactoryTutorial) {
    store->setInt("Level", 24);
    // Without a stored target the default of 100 would apply. Any positive value does here, since
    // finishLevel gains exactly what is missing.
    store->setInt("exptarget", 500);
    build();
    auto& hd = engine->create("HuongDanbandau").add<testkit::TutorialRecorder>();
    frames(1);
    finishLevel();
    EXPECT_EQ(lv->number[0], 25);
    EXPECT_EQ(hd.calls, (std::vector<std::string>{"HdMuaNhaMay"}));
    hd.calls.clear();
    // The second level-up shows that the tutorial hangs on reaching 25 itself and not on being at
    // 25 or above.
    finishLevel();
    EXPECT_EQ(hd.calls, std::vector<std::string>{}) << "level 26 does not start it";
}

// Covers the three values levelling computes with. A target of 0 would make the bar divide by
// zero, and a level of 0 would shift which items count as unlocked.
TEST_F(LevelTest, StoredValuesOutOfRangeAreReplacedWithALogLine) {
    store->setInt("Level", 0);
    store->setInt("exptarget", 0);
    store->setInt("expnow", -30);
    build();
    frames(1);
    EXPECT_EQ(lv->number, (std::array<int, 3>{1, 0, 100}));
    EXPECT_TRUE(logged("stored Level = 0 is outside 1 to 999; using 1"));
    EXPECT_TRUE(logged("stored exptarget = 0 is outside 1 to 2147483647; using 100"));
    EXPECT_EQ(bar->fillAmount, 0.f);
}

// A stored level at the int limit read as stored would wrap at the next level-up; the table
// reads it as level 1, and the last level is as far as levels go.
TEST_F(LevelTest, LevelsStopAtTheLastOneAndAStoredLevelBeyondItStartsAgain) {
    struct Case { int stored; int after; bool dialog; };
    // The first two stored levels lie beyond the last one, are read as 1 and rise to 2. One below
    // the last still rises once, with the dialog; at the last level nothing rises and the dialog
    // stays shut.
    for (const Case& c : {Case{INT_MAX, 2, true}, Case{kLastLevel + 1, 2, true},
                          Case{kLastLevel - 1, kLastLevel, true}, Case{kLastLevel, kLastLevel, false}}) {
        SCOPED_TRACE(c.stored);
        // The target, the step and the experience left by the previous case would otherwise be
        // loaded into this one.
        wipeStore();
        store->setInt("Level", c.stored);
        build();
        frames(1);
        // The largest gain there is meets the target in each case, yet may raise the level by one
        // at most.
        lv->addExp(INT_MAX);
        EXPECT_EQ(lv->number[0], c.after);
        EXPECT_EQ(stored("Level"), c.after);
        EXPECT_EQ(overlay->activeSelf(), c.dialog);
        lv->addExp(INT_MAX);  // saturated experience goes no further
        EXPECT_LE(stored("Level"), kLastLevel);
        EXPECT_GE(lv->number[1], 0);
        EXPECT_GE(lv->number[2], 1);
        // At the last level addExp sets the experience back to the target, so it does not pile up
        // however much is gained.
        if (c.stored == kLastLevel) {
            EXPECT_EQ(lv->number[1], lv->number[2]) << "the bar stays full";
        }
    }
}

struct CoinTest : testkit::FarmTest {
    CoinAddMinus& make(int balance) {
        store->setInt("coinshow", balance);
        // Commits the starting balance, so that pendingCount afterwards counts only what the test
        // itself causes to be written.
        store->commit();
        GameObject& o = engine->create("CoinAddMinus");
        o.add<UiText>();
        CoinAddMinus& coins = o.add<CoinAddMinus>();
        // The balance is loaded in Start, which needs a frame; before it Coin would still be 0.
        frames(1);
        return coins;
    }
};

// Sets the object up by hand instead of through make(), which would store a balance and so hide
// the default.
TEST_F(CoinTest, FreshStoreShowsTwoHundred) {
    GameObject& o = engine->create("CoinAddMinus");
    UiText& text = o.add<UiText>();
    CoinAddMinus& coins = o.add<CoinAddMinus>();
    EXPECT_EQ(CoinAddMinus::coincs(), nullptr) << "set before the first frame, not at creation";
    frames(1);
    EXPECT_EQ(CoinAddMinus::coincs(), &coins);
    EXPECT_EQ(coins.Coin, 200);
    EXPECT_EQ(text.text, "200");
}

TEST_F(CoinTest, TakingMoreThanTheBalanceChangesNothing) {
    CoinAddMinus& coins = make(49);
    coins.minusCoin(50);
    EXPECT_EQ(coins.Coin, 49);
    // A refused payment must not even write the unchanged balance back.
    EXPECT_EQ(store->pendingCount(), 0u);
    // The boundary case: a price equal to the balance is accepted and leaves exactly 0.
    coins.minusCoin(49);
    EXPECT_EQ(coins.Coin, 0);
    EXPECT_EQ(stored("coinshow"), 0);
    EXPECT_EQ(coins.gameObject().get<UiText>()->text, "0");
}

TEST_F(CoinTest, ANegativeStoredBalanceReadsAsNoneWithALogLine) {
    struct Case { int stored; int shown; bool warned; };
    // 0 is the lowest balance in range and must pass without a warning, while -1 just below it is
    // replaced.
    const Case cases[] = {{-100, 0, true}, {INT_MIN, 0, true}, {-1, 0, true}, {0, 0, false},
                          {7, 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        wipeStore();
        // A warning left over from the case before could otherwise satisfy the check for this one.
        logLines.clear();
        CoinAddMinus& coins = make(c.stored);
        EXPECT_EQ(coins.Coin, c.shown);
        EXPECT_EQ(coins.gameObject().get<UiText>()->text, std::to_string(c.shown));
        EXPECT_EQ(logged("stored coinshow = " + std::to_string(c.stored) +
                         " is outside 0 to 2147483647; using 0"),
                  c.warned);
        coins.addCoin(1);  // tilling pays one coin
        // The coin is added to the corrected balance and not to the stored one: -100 is read as 0
        // and becomes 1.
        EXPECT_EQ(stored("coinshow"), c.shown + 1);
    }
}

TEST_F(CoinTest, AddingSaturatesAtTheLimit) {
    // Five short of the limit, so adding 10 would pass it by 5; the sum must stop there and not
    // wrap to a negative balance.
    CoinAddMinus& coins = make(INT_MAX - 5);
    coins.addCoin(10);
    EXPECT_EQ(coins.Coin, INT_MAX);
    EXPECT_EQ(stored("coinshow"), INT_MAX);
}

}  // namespace
}  // namespace farm
