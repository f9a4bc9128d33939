// The main house: its level-up counter and three looks, and the tap that opens the warehouse.
#include "game/core/MainHouse.h"

#include <algorithm>
#include <string>

#include "game/core/DaiLogMainHouse.h"
#include "kits/FarmTestKit.h"
#include "kits/TutorialRecorder.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {
namespace {

// Builds the house with both smoke objects, a tap area and the warehouse dialog, and counts how
// often the effect template is created. Tests that need a stored counter write it before build(),
// because the house reads it when it starts.
struct HouseTest : testkit::FarmTest {
    MainHouse* house = nullptr;
    GameObject *smoke1 = nullptr, *smoke2 = nullptr;
    int effects = 0;
    std::vector<std::string> calls;

    void build() {
        // Each sound is noted as text, such as sound2(0) for channel 2 and clip 0. The dialog
        // plays one when it opens, so an empty list shows that it stayed closed.
        hooks.sound = [this](int ch, int clip) {
            calls.push_back("sound" + std::to_string(ch) + "(" + std::to_string(clip) + ")");
        };
        Engine::BuildScope scope(*engine);
        GameObject& o = engine->create("HuongDanbandau.nhachinh");
        o.setPosition({3, -2, 0});
        o.add<SpriteRenderer>("house/house_1");
        smoke1 = &engine->create("khoi1", &o);
        smoke2 = &engine->create("khoi2", &o);
        smoke2->setActive(false);
        house = &o.add<MainHouse>();
        house->LvHouse = {"house/house_2", "house/house_3"};
        house->khoi1 = smoke1;
        house->khoi2 = smoke2;
        house->Effect = {"HouseEffect", [this](GameObject&) { ++effects; }};
        // Outlines told apart by their first point's x: 1, 2, 3 for the three looks.
        for (float x : {1.0f, 2.0f, 3.0f})
            house->outlines.push_back({{{x, 0}, {x + 1, 0}, {x + 1, 1}}});
        GameObject& area = engine->create("clickArea", &o);
        area.add<Collider>(house->outlines[0], true);
        house->clickArea = &area;
        engine->create("DaiLogMainHouse").add<DaiLogMainHouse>();
    }
    std::string look() const { return house->gameObject().get<SpriteRenderer>()->sprite; }
    /// Which look's outline the tap area has.
    float outline() const {
        // The shape must hold a PolygonShape here; std::get throws for any other kind, which fails
        // the test instead of giving a wrong number.
        const auto& shape = std::get<PolygonShape>(house->clickArea->get<Collider>()->shape());
        return shape.points[0].x;
    }
    void press() { house->OnPointerDown({}); }
    void release() { house->OnPointerUp({}); }
};

// The counter starts at 1, so 13 level-ups bring it to 14 and the next one to 15. Another 14 make
// 29, still with the second look, and one more reaches 30. The last call, to 31, shows that the
// effect belongs to the exact count and not to everything above it.
TEST_F(HouseTest, LooksChangeWithTheEffectAtTheFifteenthAndThirtiethCount) {
    build();
    frames(1);
    EXPECT_EQ(house->counter(), 1);
    EXPECT_EQ(look(), "house/house_1");
    for (int i = 0; i < 13; ++i) house->checkLv();
    EXPECT_EQ(house->counter(), 14);
    EXPECT_EQ(look(), "house/house_1");
    EXPECT_EQ(outline(), 1);
    EXPECT_EQ(effects, 0);
    house->checkLv();
    EXPECT_EQ(stored("checkMainHouse"), 15);
    EXPECT_EQ(look(), "house/house_2");
    EXPECT_EQ(outline(), 2) << "a tap answers where the new look is drawn";
    EXPECT_FALSE(smoke1->activeSelf());
    EXPECT_TRUE(smoke2->activeSelf());
    EXPECT_EQ(effects, 1);
    for (int i = 0; i < 14; ++i) house->checkLv();
    EXPECT_EQ(effects, 1) << "16 to 29 keep the look";
    house->checkLv();
    EXPECT_EQ(house->counter(), 30);
    EXPECT_EQ(look(), "house/house_3");
    EXPECT_EQ(outline(), 3);
    EXPECT_EQ(effects, 2);
    house->checkLv();
    EXPECT_EQ(effects, 2);
    EXPECT_EQ(stored("checkMainHouse"), 31);
}

// The values stand on both sides of the first threshold, on the second one and well past it. A
// negative counter reaches neither and keeps the first look. The effect count stays 0 because
// Start calls showLaterLook directly, and the effect is created in checkLv.
TEST_F(HouseTest, StoredCounterShowsItsLookAtOnceWithoutTheEffect) {
    struct Case {
        int stored;
        const char* look;
        bool laterLook;
    };
    for (const Case& c : {Case{14, "house/house_1", false}, Case{15, "house/house_2", true},
                          Case{20, "house/house_2", true}, Case{30, "house/house_3", true},
                          Case{75, "house/house_3", true}, Case{-3, "house/house_1", false}}) {
        wipeStore();
        store->setInt("checkMainHouse", c.stored);
        effects = 0;
        build();
        frames(1);
        EXPECT_EQ(look(), c.look) << "stored " << c.stored;
        EXPECT_EQ(smoke1->activeSelf(), !c.laterLook) << "stored " << c.stored;
        EXPECT_EQ(smoke2->activeSelf(), c.laterLook) << "stored " << c.stored;
        EXPECT_EQ(effects, 0) << "stored " << c.stored;
    }
}

// 2147483647 is the largest int. Adding 1 to it would be signed overflow, which has no defined
// result in C++, so checkLv must leave the value alone.
TEST_F(HouseTest, CounterAtTheLimitDoesNotWrap) {
    store->setInt("checkMainHouse", 2147483647);
    build();
    frames(1);
    house->checkLv();
    EXPECT_EQ(house->counter(), 2147483647);
}

// The first press lasts 0.25 s, longer than the 0.2 s hold timer, so its release only arms the
// house again. The second lasts 3 frames, 0.05 s, and opens the dialog, which raises
// Until::checkShowPanel.
TEST_F(HouseTest, ShortTapOpensTheWarehouseAndAHeldPressDoesNot) {
    build();
    frames(1);
    press();
    frames(15);  // 0.25 s
    release();
    EXPECT_FALSE(Until::checkShowPanel) << "a held press is not a tap";
    press();
    frames(3);
    release();
    EXPECT_TRUE(Until::checkShowPanel) << "the next quick tap opens the dialog";
    EXPECT_EQ(engine->findAny("DaiLogMainHouse")->get<DaiLogMainHouse>()->groupShown(), 0);
}

TEST_F(HouseTest, TapsDoNothingWhileAPanelIsOpen) {
    build();
    frames(1);
    Until::checkShowPanel = true;
    // Sounds noted during start-up are dropped, so anything found afterwards comes from the tap.
    calls.clear();
    press();
    frames(3);
    release();
    EXPECT_TRUE(calls.empty()) << "the dialog did not open (it would play its sound)";
    Until::checkShowPanel = false;
    press();
    frames(3);
    release();
    EXPECT_EQ(calls.front(), "sound2(0)");
}

// The sale step is reported on the press when flag 1 is still 0 and flag 2 is 1. Setting the
// recorder's entry 2 therefore changes the outcome of the same press.
TEST_F(HouseTest, PressAfterTheSeedStepMarksTheSaleStep) {
    makeManager();
    auto& hd = engine->create("HuongDanbandau").add<testkit::TutorialRecorder>();
    build();
    frames(1);
    press();
    release();
    // (Opening the warehouse calls the warehouse's own step, tathdban.)
    auto saleSteps = [&] { return std::count(hd.calls.begin(), hd.calls.end(), "tathdbanhang"); };
    EXPECT_EQ(saleSteps(), 0) << "seeds not bought yet";
    // The first tap opened the dialog and left the panel flag raised; without this reset the
    // second press would be ignored.
    Until::checkShowPanel = false;
    hd.kthd[2] = 1;
    // No release follows, because the step is reported by OnPointerDown.
    press();
    EXPECT_EQ(saleSteps(), 1);
}

TEST_F(HouseTest, LevelUpsReachTheHouseThroughItsInstance) {
    build();
    frames(1);
    ASSERT_EQ(MainHouse::Instance(), house);
    MainHouse::Instance()->checkLv();
    EXPECT_EQ(house->counter(), 2);
    engine->destroy(&house->gameObject());
    // The frame lets the engine carry out the destruction, after which the instance pointer must
    // be null and not point at a dead house.
    frames(1);
    EXPECT_EQ(MainHouse::Instance(), nullptr) << "a destroyed house is reached no more";
}

}  // namespace
}  // namespace farm
