// The assembled farm in a loop that draws on demand, as the window runs it: at rest it draws
// nothing and steps only when something is due; a countdown draws once a second; input, a
// tween, a shown panel or a changed look draw in the step that makes them.
#include "platform/render/DrawOnDemand.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/crops/RuongCS.h"
#include "kits/FarmSceneTestKit.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {
namespace {

constexpr double kFrame = 1.0 / 60;

struct DrawOnDemandTest : testkit::FarmSceneTest {
    SpriteCatalog catalog = SpriteCatalog::load(FARM_DATA_DIR "/art");
    std::unique_ptr<DrawOnDemand> loop;
    double now = 0;               // real seconds since the loop started
    std::vector<double> drawnAt;  // when each frame was drawn
    int steps = 0;

    void launch() {
        network.set(false);  // no advert loads, so no gift button rocks on the HUD
        engine->ui().setCatalog(&catalog);
        engine->ui().setScreenSize({1280, 720});
        launchFarm();
        loop = std::make_unique<DrawOnDemand>(*engine, catalog);
    }
    /// One step after `dt` real seconds, as the window makes it.
    void step(double dt) {
        now += dt;
        ++steps;
        if (loop->step(dt)) drawnAt.push_back(now);
        clock.advance(dt);
        engine->endFrame();
    }
    /// Runs the window's loop without input for `seconds`: each step comes when the loop says
    /// it is due, a frame after the last at the soonest.
    void runFor(double seconds) {
        const double end = now + seconds;
        for (;;) {
            const double wait = std::max(loop->idleSeconds(), kFrame);
            if (now + wait > end) break;
            step(wait);
        }
    }
    /// Lets the farm settle (the first frames, pop-ins), then forgets what was drawn.
    void settle() {
        runFor(5);
        drawnAt.clear();
        steps = 0;
    }
    /// A press and a release at a screen pixel, each handled in the next frame.
    void tapAt(Vec2 px) {
        engine->input().pointerDown(px);
        step(kFrame);
        engine->input().pointerUp();
        step(kFrame);
    }
    RuongCS& growingPlot(int cell) {
        const std::string n = std::to_string(cell);
        store->setInt("id" + n, 1);
        store->setInt("idgiaidoan" + n, RuongCS::kTilled);
        store->setInt("idcayruong" + n, 0);
        store->setInt("timestart" + n, 0);
        launch();
        step(kFrame);  // plots restore in the first steps
        step(kFrame);
        for (RuongCS* p : live<RuongCS>())
            if (p->cell() == &cellObject(cell)) {
                mg->timepttungcay[0] = 600;  // its first look holds for 200 s
                p->StartTreePt(0);
                return *p;
            }
        throw std::runtime_error("no plot on cell " + n);
    }
};

TEST_F(DrawOnDemandTest, AFarmAtRestDrawsNothingAndBarelySteps) {
    launch();
    settle();
    runFor(10);
    EXPECT_TRUE(drawnAt.empty()) << drawnAt.size() << " frames drawn at rest, the first at "
                                 << drawnAt.front();
    EXPECT_LE(steps, 30) << "steps in 10 s at rest";
}

TEST_F(DrawOnDemandTest, AGrowingCropStepsOnceASecondAndDrawsNothingBetweenItsLooks) {
    growingPlot(12);
    settle();
    runFor(6);
    EXPECT_TRUE(drawnAt.empty()) << drawnAt.size() << " frames drawn";
    EXPECT_GE(steps, 6) << "the once-a-second countdown still runs";
    EXPECT_LE(steps, 6 * 3) << "a countdown tick costs a step or two, not a frame's worth";
}

TEST_F(DrawOnDemandTest, AShownCountdownDrawsOnceAtEachTickAndNothingBetween) {
    growingPlot(12);
    settle();
    tapAt(screenOf(layout::cellCentre(12)));  // shows the seconds left for four seconds
    const double shownAt = now;
    runFor(0.5);  // the plot's bounce under the tap
    drawnAt.clear();
    runFor(3);
    ASSERT_EQ(drawnAt.size(), 3u) << "one frame for each of the three ticks";
    for (double t : drawnAt) {
        const double sinceShown = t - shownAt;
        EXPECT_NEAR(sinceShown, std::round(sinceShown), 1.5 * kFrame) << "a frame between ticks";
    }
}

TEST_F(DrawOnDemandTest, InputDrawsInTheStepThatHandlesIt) {
    launch();
    settle();
    GameObject* shop = engine->find("ShopCs.ClickBtShop");
    ASSERT_NE(shop, nullptr);
    const Rect r = *engine->ui().screenRect(*shop);
    tapAt({r.x + r.w / 2, r.y + r.h / 2});
    ASSERT_FALSE(drawnAt.empty()) << "nothing drawn for the tap";
    EXPECT_NEAR(drawnAt.back(), now, 1e-9) << "the shop opens in the frame of the release";
    EXPECT_EQ(loop->idleSeconds(), 0) << "the next frame follows at the frame rate";
}

// Each change is made by a delayed call, as the game's timed code makes it: the loop wakes for
// the call and draws that very step.
TEST_F(DrawOnDemandTest, AChangeMadeByTimedCodeDrawsAtOnce) {
    struct Case {
        const char* what;
        std::function<void(Engine&)> change;
        int framesAfter;  // frames drawn after the change's first, while it plays on
    };
    const Case cases[] = {
        {"a shown overlay", [](Engine& e) { e.findAny("ShopCs.bhden")->setActive(true); }, 0},
        {"a hidden control", [](Engine& e) { e.find("ShopCs.ClickBtShop")->setActive(false); }, 0},
        {"a moved object",
         [](Engine& e) {
             GameObject* house = e.find("HuongDanbandau.nhachinh");
             house->setPosition(house->position() + Vec3{0.5f, 0, 0});
         },
         0},
        {"a changed look",
         [](Engine& e) { e.find("HuongDanbandau.nhachinh")->get<SpriteRenderer>()->sprite = "house/house_2"; },
         0},
        {"a tween of half a second",
         [](Engine& e) {
             GameObject& house = *e.find("HuongDanbandau.nhachinh");
             e.tweens().add(house, TweenManager::Property::LocalScale, {1.2f, 1.2f, 1}, 0.5,
                            Ease::Linear, e.scheduler().now());
         },
         28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wipeStore();
        drawnAt.clear();
        launch();
        settle();
        ASSERT_GT(loop->idleSeconds(), 1) << "at rest before the change";
        const double due = now + 0.75;
        engine->scheduler().invoke([&] { c.change(*engine); }, 0.75, this);
        runFor(0.75 + 1.5 * kFrame);
        ASSERT_FALSE(drawnAt.empty()) << "nothing drawn for the change";
        EXPECT_GE(drawnAt[0], due - 1e-6) << "drawn before the change";
        EXPECT_LE(drawnAt[0], due + kFrame + 1e-6) << "drawn late";
        runFor(2);
        EXPECT_NEAR(double(drawnAt.size() - 1), c.framesAfter, 2) << "frames after the change";
    }
}

}  // namespace
}  // namespace farm
