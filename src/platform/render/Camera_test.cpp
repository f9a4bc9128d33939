// The camera's screen↔world mapping and the canvas's scaling and anchoring.
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/render/RenderTestScene.h"

namespace farm {
namespace {

using CameraTest = testing::RenderScene;

// The scales work out at 72, 216 and 45 pixels per unit. Going from screen to world and back must
// return the same pixel, also under the 30 degree turn, where the two directions have to undo each
// other's rotation.
TEST_F(CameraTest, ScreenAndWorldMapOntoEachOther) {
    struct Case {
        Vec2 screen;
        Vec3 at;
        float size, turn;
    } cases[] = {
        {{1280, 720}, {0, 0, -10}, 5, 0},
        {{2340, 1080}, {3.5f, -2, -10}, 2.5f, 0},
        {{1280, 720}, {-1, 4, -10}, 8, 30},
    };
    for (const Case& c : cases) {
        ui.setScreenSize(c.screen);
        Camera& cam = camera(c.at, c.size);
        cam.gameObject().setLocalRotation({0, 0, c.turn});
        EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), c.screen.y / (2 * c.size));
        // The screen's centre looks at the camera's position.
        Vec3 centre = cam.screenToWorld(c.screen * 0.5f);
        EXPECT_NEAR(centre.x, c.at.x, 1e-4);
        EXPECT_NEAR(centre.y, c.at.y, 1e-4);
        for (Vec2 px : {Vec2{0, 0}, Vec2{100, 650}, c.screen}) {
            Vec2 back = cam.worldToScreen(cam.screenToWorld(px));
            // Looser than the world checks because an error in world units is multiplied by the
            // pixels per unit on the way back.
            EXPECT_NEAR(back.x, px.x, 1e-2) << "turn " << c.turn;
            EXPECT_NEAR(back.y, px.y, 1e-2) << "turn " << c.turn;
        }
        // The scene is shared by all cases, so each one removes its camera before the next is
        // made.
        engine.destroy(&cam.gameObject());
    }
}

// The top-left pixel is 640 px left of and 360 px above the centre, which is 8.89 units left and 5
// units up. A point one unit above the camera lands 72 px higher, at the smaller screen y of 288.
TEST_F(CameraTest, ScreenYRunsDownWhileWorldYRunsUp) {
    Camera& cam = camera({2, 1, -10}, 5);  // 1280×720: 72 px per unit
    Vec3 topLeft = cam.screenToWorld({0, 0});
    EXPECT_NEAR(topLeft.x, 2 - 640.f / 72, 1e-4);
    EXPECT_NEAR(topLeft.y, 1 + 5, 1e-4);
    Vec2 above = cam.worldToScreen({2, 2, 0});
    EXPECT_NEAR(above.x, 640, 1e-3);
    EXPECT_NEAR(above.y, 360 - 72, 1e-3);
}

// Each rejected value must leave the last good size in place, not a default: the camera keeps 4,
// while a fresh Camera starts at 5.
TEST_F(CameraTest, DegenerateSizesAreIgnored) {
    Camera& cam = camera({0, 0, -10}, 4);
    for (float bad : {0.f, -1.f, std::nanf(""), INFINITY}) cam.setSize(bad);
    EXPECT_EQ(cam.size(), 4);
}

// The main camera is looked up by what is shown now, so hiding the first hands the role to the
// second, and showing it again returns it.
TEST_F(CameraTest, MainCameraIsTheFirstShownOne) {
    Camera& first = camera();
    Camera& second = camera();
    EXPECT_EQ(ui.mainCamera(), &first);
    first.gameObject().setActive(false);
    EXPECT_EQ(ui.mainCamera(), &second);
    engine.destroy(&second.gameObject());
    EXPECT_EQ(ui.mainCamera(), nullptr);
    // With no camera shown the inspector entry still exists but reads as null, so the pointer can
    // be dereferenced.
    EXPECT_TRUE(engine.inspector().read("camera.size")->is_null());
    first.gameObject().setActive(true);
    EXPECT_EQ(*engine.inspector().read("camera.size"), 5);
}

// ---- canvas --------------------------------------------------------------------------------

TEST_F(CameraTest, CanvasScalesTheReferenceByTheShorterSide) {
    // The reference's shorter side is 1080, so the scale is the screen's shorter side over 1080:
    // 800×600 gives 600 / 1080 = 0.556, and the canvas is the screen divided by that, 1440×1080.
    struct Case {
        Vec2 screen;
        float scale;
        // The whole screen measured in reference pixels.
        Vec2 canvas;
        Rect rightEdgeButton;  // 200×100 ref px, 20 px in from the right edge, centred
        Rect topLeftBadge;     // 300×80 ref px at (40, 30) from the top-left
    } cases[] = {
        {{1280, 720}, 2.f / 3, {1920, 1080},
         {1280 - 220 * 2.f / 3, 360 - 50 * 2.f / 3, 200 * 2.f / 3, 100 * 2.f / 3},
         {40 * 2.f / 3, 30 * 2.f / 3, 200, 80 * 2.f / 3}},
        {{2340, 1080}, 1, {2340, 1080}, {2340 - 220, 490, 200, 100}, {40, 30, 300, 80}},
        // Narrower than 16:9: still by height, the canvas is narrower than the reference.
        {{800, 600}, 600.f / 1080, {1440, 1080},
         {800 - 220 * 600.f / 1080, 300 - 50 * 600.f / 1080, 200 * 600.f / 1080,
          100 * 600.f / 1080},
         {40 * 600.f / 1080, 30 * 600.f / 1080, 300 * 600.f / 1080, 80 * 600.f / 1080}},
        // Upright: by width, the canvas is taller than wide.
        {{720, 1280}, 2.f / 3, {1080, 1920},
         {720 - 220 * 2.f / 3, 640 - 50 * 2.f / 3, 200 * 2.f / 3, 100 * 2.f / 3},
         {40 * 2.f / 3, 30 * 2.f / 3, 200, 80 * 2.f / 3}},
    };
    for (const Case& c : cases) {
        ui.setScreenSize(c.screen);
        EXPECT_FLOAT_EQ(ui.canvasScale(), c.scale);
        EXPECT_NEAR(ui.canvasSize().x, c.canvas.x, 1e-2);
        EXPECT_NEAR(ui.canvasSize().y, c.canvas.y, 1e-2);
        GameObject& root = canvas();
        // The expected rect puts the button's right edge 20 reference px in from the screen's, so
        // its pivot is on its right edge: left = width - (20 + 200) × scale.
        GameObject& button = control(root, "button", {1, 0.5f}, {-20, 0}, {200, 100});
        GameObject& badge = control(root, "badge", {0, 0}, {40, 30}, {300, 80});
        EXPECT_TRUE(testing::nearRect(*ui.screenRect(button), c.rightEdgeButton))
            << c.screen.x << "x" << c.screen.y;
        EXPECT_TRUE(testing::nearRect(*ui.screenRect(badge), c.topLeftBadge))
            << c.screen.x << "x" << c.screen.y;
        // Without this the next case would find the previous canvas still in the scene.
        engine.destroy(&root);
    }
}

// One panel carries the cases: anchors are fractions of the parent's rect, the offset moves the
// pivot away from the anchor, and children build on the parent's finished rect.
TEST_F(CameraTest, ControlsAnchorPivotStretchAndNest) {
    ui.setScreenSize({1920, 1080});  // one screen px per reference px
    GameObject& root = canvas();
    GameObject& panel = control(root, "panel", {0.5f, 0.5f}, {100, 0}, {800, 600});
    // panel: centred, moved right by 100 → x 660..1460, y 240..840
    GameObject& stretched = engine.create("stretched", &panel);
    UiRect& s = stretched.add<UiRect>();
    s.anchorMin = {0, 0.5f};
    s.anchorMax = {1, 1};
    // With spread anchors the size is added to the span between them: 800 - 40 = 760 wide, and
    // half the panel's height, 300 - 20 = 280. The missing 20 px of height are shared, 10 above
    // and 10 below.
    s.size = {-40, -20};  // 20 px in from each side, 20 px shorter
    GameObject& corner = control(panel, "corner", {1, 0}, {-10, 10}, {50, 40});
    UiRect& c = *corner.get<UiRect>();
    // Anchor (1, 0) is the panel's top-right, (1460, 240); the offset leads to (1450, 250), from
    // where the control extends right and down, past the panel's edge.
    c.pivot = {0, 0};  // the top-left corner sits 10 px left and down of the panel's corner
    GameObject& bare = engine.create("bare", &panel);  // no UiRect: fills its parent
    GameObject& scaled = control(root, "scaled", {0, 0}, {200, 200}, {100, 100});
    scaled.get<UiRect>()->pivot = {0.5f, 0.5f};
    // Unscaled, the control covers 150 to 250 on both axes. Scaled around (200, 200) it covers x
    // 100 to 300 and y 175 to 225.
    scaled.setLocalScale({2, 0.5f, 1});  // around its centre, the pivot
    GameObject& inside = control(scaled, "inside", {0, 0}, {0, 0}, {10, 10});
    inside.get<UiRect>()->pivot = {0, 0};

    struct Case {
        GameObject* obj;
        Rect want;
    } cases[] = {
        {&panel, {660, 240, 800, 600}},
        {&stretched, {680, 540 + 10, 760, 280}},
        {&corner, {1460 - 10, 250, 50, 40}},
        {&bare, {660, 240, 800, 600}},
        {&scaled, {100, 175, 200, 50}},
        {&inside, {100, 175, 20, 5}},  // the parent's scale carries down
    };
    for (const Case& k : cases)
        EXPECT_TRUE(testing::nearRect(*ui.screenRect(*k.obj), k.want)) << k.obj->name();

    // A control under a hidden parent has no rect, though it is itself active.
    panel.setActive(false);
    EXPECT_FALSE(ui.screenRect(corner).has_value());
    // Nor has an object that stands under no canvas.
    GameObject& loose = engine.create("loose");
    EXPECT_FALSE(ui.screenRect(loose).has_value());
}

}  // namespace
// The fit is the smaller of the two axes' ratios, capped at 1. On 1080×1920 the width allows 1000
// / 1500 = 0.67 and the height 1840 / 860 = 2.14, so the width decides.
TEST_F(CameraTest, AFittingPanelShrinksToItsParentLessTheMargin) {
    struct Case {
        Vec2 screen;
        float fit;  // of a 1500×860 ref px panel, centred, with a 40 px margin
    } cases[] = {
        {{1920, 1080}, 1},                   // it fits: unchanged
        {{720, 1280}, (1080 - 80) / 1500.f},  // a 1080×1920 canvas: the width decides
        {{800, 600}, (1440 - 80) / 1500.f},   // 1440×1080: the width again
    };
    for (const Case& c : cases) {
        ui.setScreenSize(c.screen);
        GameObject& root = canvas();
        GameObject& panel = control(root, "panel", {0.5f, 0.5f}, {0, 0}, {1500, 860});
        panel.get<UiRect>()->fitMargin = 40;
        GameObject& corner = control(panel, "corner", {1, 0}, {0, 0}, {100, 100});
        // The fit multiplies the canvas scale. At 720×1280 that is 0.667 × 0.667 = 0.444, a panel
        // 667 px wide, which leaves 26.7 px on each side: the 40 px margin at canvas scale.
        const float s = ui.canvasScale() * c.fit;
        const Rect want{c.screen.x / 2 - 750 * s, c.screen.y / 2 - 430 * s, 1500 * s, 860 * s};
        EXPECT_TRUE(testing::nearRect(*ui.screenRect(panel), want, 0.5f))
            << c.screen.x << "x" << c.screen.y;
        // Children shrink with it.
        const Rect inCorner{want.x + want.w - 100 * s, want.y, 100 * s, 100 * s};
        EXPECT_TRUE(testing::nearRect(*ui.screenRect(corner), inCorner, 0.5f))
            << c.screen.x << "x" << c.screen.y;
        engine.destroy(&root);
    }
}

}  // namespace farm
