/*
 * Checks the camera's pan, pinch, wheel and limit arithmetic on a bare CameraPose, then the same
 * component running in an engine. The pose tests call handleTouches, wheelZoom and clampView
 * directly, so limits never disturb a gesture result. Their calls depend on order, because the
 * first call of a gesture only stores the touches that the next one is measured against. The scene
 * tests feed touches through Input and step whole frames, so the touch switch, the limits and the
 * write-back to the camera take part too.
 */
#include "game/core/TouchCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/core/FarmHooks.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

namespace farm {
namespace {

// Wider than it is high. Only the height sets the scale: at half-height 5 one pixel covers 10 /
// 1920 world units.
constexpr Vec2 kTallScreen{3413, 1920};
// Right, left, top, bottom, the order clampView indexes. They mirror each other about the origin,
// so at sizeMax every bound becomes 0, as in 12.5 - 6.4 * 12.5 / 6.4.
const std::array<std::optional<Vec3>, 4> kMarkers{Vec3{12.5f, 0, 0}, Vec3{-12.5f, 0, 0},
                                                  Vec3{0, 7, 0}, Vec3{0, -7, 0}};

/// The world point under a screen pixel for a pose, as an orthographic camera maps it.
Vec2 worldUnder(const CameraPose& pose, Vec2 px, Vec2 screen) {
    // The screen's height shows twice the half-height. Rotation is left out, so this holds only
    // for unrotated poses.
    const float perPixel = 2 * pose.size / screen.y;
    return {pose.position.x + (px.x - screen.x / 2) * perPixel,
            pose.position.y - (px.y - screen.y / 2) * perPixel};
}

void expectNear(Vec2 expected, Vec2 actual, const char* what) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4) << what << " x";
    EXPECT_NEAR(expected.y, actual.y, 1e-4) << what << " y";
}

TouchSample one(Vec2 p) { return {1, p, {}}; }
TouchSample two(Vec2 a, Vec2 b) { return {2, a, b}; }

TEST(TouchCameraGesture, OneFingerPanMovesTheMapWithTheFinger) {
    struct Case {
        const char* name;
        Vec2 fingerMove;  // screen px, y down
        float rotation;
        // The camera moves against the finger: 100 px at half-height 5 with speedScreen 2 is about
        // 0.52 units. Turned 90 degrees, the camera's own -x points along world -y.
        Vec2 cameraMove;  // world units
    } cases[] = {
        {"right", {100, 0}, 0, {-100 * 5 / 1920.f * 2, 0}},
        {"down", {0, 100}, 0, {0, 100 * 5 / 1920.f * 2}},
        {"right, camera turned 90 degrees", {100, 0}, 90, {0, -100 * 5 / 1920.f * 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TouchCamera cam;
        CameraPose pose{{1, 1, -10}, 5, c.rotation};
        cam.handleTouches(one({500, 500}), kTallScreen, pose);
        EXPECT_EQ(pose.position, (Vec3{1, 1, -10})) << "the first frame only stores";
        cam.handleTouches(one(Vec2{500, 500} + c.fingerMove), kTallScreen, pose);
        expectNear(Vec2{1, 1} + c.cameraMove, pose.position.xy(), "camera");
        EXPECT_EQ(pose.position.z, -10);
    }
}

TEST(TouchCameraGesture, PinchZoomsAboutTheFingersMidpoint) {
    TouchCamera cam;
    CameraPose pose{{0.5f, -0.25f, -10}, 4, 0};
    const Vec2 mid{900, 700};
    cam.handleTouches(two(mid - Vec2{100, 0}, mid + Vec2{100, 0}), kTallScreen, pose);
    EXPECT_EQ(pose.size, 4) << "a pinch begins without moving";
    // Taken before the zoom changes the pose, as the reference that both later steps must still
    // match.
    const Vec2 underMid = worldUnder(pose, mid, kTallScreen);

    cam.handleTouches(two(mid - Vec2{200, 0}, mid + Vec2{200, 0}), kTallScreen, pose);
    EXPECT_FLOAT_EQ(pose.size, 2) << "twice the distance, half the half-height";
    expectNear(underMid, worldUnder(pose, mid, kTallScreen), "map point under the midpoint");

    // Both fingers sliding together pan the map with them.
    const Vec2 slide{-150, 80};
    // The fingers stay 400 px apart, so the zoom factor is 1 and only the midpoint's shift moves
    // the camera.
    cam.handleTouches(two(mid - Vec2{200, 0} + slide, mid + Vec2{200, 0} + slide), kTallScreen,
                      pose);
    EXPECT_FLOAT_EQ(pose.size, 2);
    expectNear(underMid, worldUnder(pose, mid + slide, kTallScreen), "after sliding");
}

TEST(TouchCameraGesture, LiftingOneFingerOfAPinchStartsADragNextFrame) {
    TouchCamera cam;
    CameraPose pose{{0, 0, -10}, 5, 0};
    cam.handleTouches(two({400, 400}, {800, 400}), kTallScreen, pose);
    cam.handleTouches(two({400, 400}, {900, 400}), kTallScreen, pose);
    const CameraPose afterPinch = pose;

    // The second stored touch is still set, so this frame only stores the finger again at 420.
    // Measuring from the pinch's touches instead could make the view jump when a finger lifts.
    cam.handleTouches(one({420, 400}), kTallScreen, pose);
    EXPECT_EQ(pose.position, afterPinch.position) << "the lift frame does not move";
    EXPECT_EQ(pose.size, afterPinch.size);
    cam.handleTouches(one({520, 400}), kTallScreen, pose);
    // The drag counts from 420, not 400, hence 100 px. The pinch from 400 to 500 px has already
    // brought the half-height from 5 to 4.
    EXPECT_NEAR(pose.position.x, afterPinch.position.x - 100 * 2 * pose.size / kTallScreen.y,
                1e-5);

    cam.handleTouches({}, kTallScreen, pose);
    EXPECT_FALSE(cam.oldTouchPositions[0]);
    EXPECT_FALSE(cam.oldTouchPositions[1]);
}

TEST(TouchCameraGesture, TouchesOnOneSpotNeverBreakThePose) {
    TouchCamera cam;
    CameraPose pose{{0, 0, -10}, 5, 0};
    cam.handleTouches(two({600, 600}, {600, 600}), kTallScreen, pose);
    // 0 / 200 gives a half-height of 0, and the next call's 200 / 0 gives infinity. setHalfHeight
    // rejects both, so the size stays 5.
    cam.handleTouches(two({500, 600}, {700, 600}), kTallScreen, pose);  // 0 → 200 apart
    cam.handleTouches(two({650, 600}, {650, 600}), kTallScreen, pose);  // 200 → 0 apart
    EXPECT_TRUE(std::isfinite(pose.size) && pose.size > 0) << pose.size;
    EXPECT_TRUE(std::isfinite(pose.position.x) && std::isfinite(pose.position.y));
}

TEST(TouchCameraGesture, WheelZoomsLikeAPinchAboutTheCursor) {
    const Vec2 cursor{2500, 300};
    // One step in spreads the imagined fingers from 200 to 220 px, giving 5 / 1.1, about 4.55. Two
    // steps out give 5 * 1.21 = 6.05.
    for (float steps : {1.f, -2.f}) {
        SCOPED_TRACE(steps);
        TouchCamera cam;
        CameraPose pose{{1, 2, -10}, 5, 0};
        const Vec2 under = worldUnder(pose, cursor, kTallScreen);
        cam.wheelZoom(steps, cursor, kTallScreen, pose);
        EXPECT_NEAR(pose.size, 5 / std::pow(TouchCamera::kWheelZoomPerStep, steps), 1e-5);
        expectNear(under, worldUnder(pose, cursor, kTallScreen), "map point under the cursor");
        EXPECT_FALSE(cam.oldTouchPositions[0]) << "no gesture stays tracked";
    }
}

TEST(TouchCameraLimits, ZoomLimitsThenBoundsNarrowingWithZoom) {
    struct Case {
        const char* name;
        CameraPose pose;
        // The crossed case ends at size 6 with sizeMax 4, so the right bound is 12.5 - 6 * 12.5 /
        // 4 = -6.25 and the left one is 6.25. Left is applied after right, so x ends at 6.25; y
        // ends at 3.5 the same way.
        float sizeMin, sizeMax;
        CameraPose expected;
    } cases[] = {
        {"at sizeMax any pan is undone", {{3, -2, -10}, 6.4f}, 2, 6.4f, {{0, 0, -10}, 6.4f}},
        {"above sizeMax", {{0, 0, -10}, 9}, 2, 6.4f, {{0, 0, -10}, 6.4f}},
        {"below sizeMin", {{0, 0, -10}, 1}, 2, 6.4f, {{0, 0, -10}, 2}},
        // Data error (warned at creation): the later left and bottom corrections win.
        {"crossed limits: the lower one wins", {{0, 0, -10}, 5}, 6, 4, {{6.25f, 3.5f, -10}, 6}},
        {"inside the bounds nothing moves", {{4, 2, 3}, 3.2f}, 2, 6.4f, {{4, 2, 3}, 3.2f}},
        {"half zoom reaches half way right and up", {{20, 20, 0}, 3.2f}, 2, 6.4f,
         {{6.25f, 3.5f, -10}, 3.2f}},
        {"half zoom reaches half way left and down", {{-20, -20, 0}, 3.2f}, 2, 6.4f,
         {{-6.25f, -3.5f, -10}, 3.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraPose pose = c.pose;
        TouchCamera::clampView(pose, c.sizeMin, c.sizeMax, kMarkers);
        EXPECT_FLOAT_EQ(pose.size, c.expected.size);
        EXPECT_NEAR(pose.position.x, c.expected.position.x, 1e-5);
        EXPECT_NEAR(pose.position.y, c.expected.position.y, 1e-5);
        // A correction also resets z to -10, while a pose inside the bounds keeps its own z, here
        // 3.
        EXPECT_EQ(pose.position.z, c.expected.position.z);
    }
}

TEST(TouchCameraLimits, AMissingMarkerLeavesItsSideFree) {
    auto markers = kMarkers;
    markers[0].reset();
    CameraPose pose{{30, 30, -10}, 3.2f};
    // The left bound only pushes x up from below -6.25, so 30 stays. The top bound still gives 7 -
    // 3.2 * 7 / 6.4 = 3.5.
    TouchCamera::clampView(pose, 2, 6.4f, markers);
    EXPECT_EQ(pose.position.x, 30);
    EXPECT_FLOAT_EQ(pose.position.y, 3.5f);
}

// ---- the component in a running engine ---------------------------------------------------

struct TouchCameraScene : ::testing::Test {
    Engine engine;
    GameObject& cameraObject = engine.create("Main Camera");
    Camera& camera = cameraObject.add<Camera>();
    // Members initialise in declaration order, so the engine, object and camera must stay declared
    // above this one, whose initialiser uses them.
    TouchCamera& control = [this]() -> TouchCamera& {
        engine.ui().setScreenSize({1280, 720});
        cameraObject.setPosition({0, 0, -10});
        camera.setSize(4);
        Engine::BuildScope scope(engine);
        auto& tc = cameraObject.add<TouchCamera>();
        for (size_t i = 0; i < 4; ++i) {
            GameObject& m = engine.create("Moc");
            m.setPosition(*kMarkers[i]);
            tc.Moc[i] = &m;
        }
        tc.sizeMin = 2;
        tc.sizeMax = 6.4f;
        return tc;
    }();


    // Touches are set before the step so that Update reads them in this same frame. An empty list
    // means no finger is down.
    void frame(std::vector<TouchPoint> touches) {
        engine.input().setTouches(std::move(touches));
        engine.step(1.0 / 60);
        engine.endFrame();
    }
    Vec2 cameraXY() const { return cameraObject.position().xy(); }
};

TEST_F(TouchCameraScene, DragsAndTakesTheInstance) {
    EXPECT_EQ(TouchCamera::hjhe.get(), &control);
    frame({{7, {600, 300}}});
    frame({{7, {700, 300}}});
    // About -1.11, well inside the left bound of about -4.69 at half-height 4, so the limits do
    // not alter the drag.
    EXPECT_NEAR(cameraXY().x, -100 * 2 * 4 / 720.f, 1e-5);
    EXPECT_EQ(engine.inspector().read("TouchCamera.khoa"), nlohmann::json(true));
}

TEST_F(TouchCameraScene, AThirdFingerIsIgnored) {
    frame({{1, {400, 300}}, {2, {800, 300}}});
    // The first two fingers go from 400 to 600 px apart. The resulting half-height, about 2.67,
    // stays above sizeMin, so no limit hides the ratio.
    frame({{1, {300, 300}}, {2, {900, 300}}, {3, {100, 100}}});
    EXPECT_FLOAT_EQ(camera.size(), 4 * 400 / 600.f);
    frame({{1, {300, 300}}, {2, {900, 300}}, {3, {1200, 700}}});
    EXPECT_FLOAT_EQ(camera.size(), 4 * 400 / 600.f) << "the third finger moved, nothing else";
}

TEST_F(TouchCameraScene, TouchControlOffFreezesEverything) {
    // Leaves one stored touch behind, which the check after the frozen frames looks for.
    frame({{1, {400, 300}}});
    farmHooks().cameraTouch(false);
    EXPECT_FALSE(control.khoa);
    cameraObject.setPosition({30, 30, -10});  // a guided step may move it out of bounds
    camera.setSize(9);
    frame({{1, {600, 500}}});
    frame({{1, {800, 100}}, {2, {100, 100}}});
    frame({});
    EXPECT_EQ(cameraXY(), (Vec2{30, 30}));
    EXPECT_EQ(camera.size(), 9);
    EXPECT_EQ(control.oldTouchPositions[0], (std::optional<Vec2>{Vec2{400, 300}}))
        << "stored touches are neither updated nor cleared";

    farmHooks().cameraTouch(true);
    // With fitHalfWidth 0 the largest half-height is sizeMax. At that size the right and top
    // bounds are 0, which brings 30 back to 0 on both axes.
    frame({});
    EXPECT_EQ(camera.size(), 6.4f) << "limits apply from the first frame with the control on";
    EXPECT_EQ(cameraXY(), (Vec2{0, 0}));
}

TEST_F(TouchCameraScene, WheelStepsStopAtTheZoomLimit) {
    // The cursor sits at the screen's centre, so zooming about it does not pan.
    engine.input().pointerMove({640, 360});
    // Eight steps already pass the limit, as 4 / 1.1^8 is about 1.87. The rest show that each
    // further step is clamped back to exactly 2.
    for (int i = 0; i < 30; ++i) {
        engine.input().wheel(1);
        frame({});
    }
    EXPECT_EQ(camera.size(), 2);
}

TEST_F(TouchCameraScene, DestroyedCameraLeavesNoInstanceOrHook) {
    // Makes sure the hook was set to begin with, otherwise the null checks below would prove
    // nothing.
    ASSERT_EQ(farmHooks().camera, TouchCamera::hjhe.get());
    engine.destroy(&cameraObject);
    frame({});
    EXPECT_FALSE(TouchCamera::hjhe);
    EXPECT_EQ(farmHooks().camera, nullptr);
    // The inspector entry outlives the component. It looks hjhe up on each read instead of holding
    // a pointer, so it yields a null value here.
    EXPECT_EQ(engine.inspector().read("TouchCamera.khoa"), nlohmann::json());
}

}  // namespace
}  // namespace farm
