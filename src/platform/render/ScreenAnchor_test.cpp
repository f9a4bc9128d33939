// A screen control kept over a world point while the camera moves.
#include "platform/render/ScreenAnchor.h"

#include "platform/render/RenderTestScene.h"

namespace farm {
namespace {

struct ScreenAnchorTest : testing::RenderScene {};

TEST_F(ScreenAnchorTest, ThePivotStaysOverTheTargetAsTheCameraPans) {
    Camera& cam = camera();
    GameObject& target = engine.create("target");
    target.setPosition({2, 1, 0});
    GameObject& panel = control(canvas(), "panel", {0, 0}, {0, 0}, {100, 50});
    panel.get<UiRect>()->pivot = {0.5f, 1};
    ScreenAnchor& anchor = panel.add<ScreenAnchor>();
    anchor.target = &target;
    anchor.offset = {0, 1, 0};
    for (const Vec3 at : {Vec3{0, 0, -10}, Vec3{3, -2, -10}}) {
        cam.gameObject().setPosition(at);
        engine.step(1.0 / 60);
        const Vec2 want = cam.worldToScreen({2, 2, 0});
        const Rect r = *ui.screenRect(panel);
        EXPECT_NEAR(r.x + r.w / 2, want.x, 0.01f);
        EXPECT_NEAR(r.y + r.h, want.y, 0.01f) << "the bottom edge sits on the point";
    }
    engine.destroy(&target);
    engine.endFrame();
    const Rect before = *ui.screenRect(panel);
    engine.step(1.0 / 60);
    EXPECT_EQ(ui.screenRect(panel)->x, before.x) << "a gone target moves nothing";
}

TEST_F(ScreenAnchorTest, NearAnEdgeTheControlIsPushedBackOnScreenClearOfTheEdge) {
    camera();
    const float margin = ScreenAnchor::kEdgeMargin * ui.canvasScale();
    const float canvasWidth = ui.canvasSize().x;
    struct Case {
        const char* what;
        Vec3 target;
        float width;  // reference px
        float wantLeft, wantTop;  // screen px; below 0: not checked
    } cases[] = {
        {"far above the view", {0, 100, 0}, 100, -1, margin},
        {"far left of it", {-100, 0, 0}, 100, margin, -1},
        // Too wide for the room between the margins: as far from either edge.
        {"wider than the room", {-100, 0, 0}, canvasWidth - 10,
         5 * ui.canvasScale(), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& target = engine.create("target");
        target.setPosition(c.target);
        GameObject& panel = control(canvas(), "panel", {0, 0}, {0, 0}, {c.width, 50});
        panel.get<UiRect>()->pivot = {0.5f, 1};
        panel.add<ScreenAnchor>().target = &target;
        engine.step(1.0 / 60);
        const Rect r = *ui.screenRect(panel);
        if (c.wantTop >= 0) {
            EXPECT_NEAR(r.y, c.wantTop, 0.01f);
        }
        if (c.wantLeft >= 0) {
            EXPECT_NEAR(r.x, c.wantLeft, 0.01f);
        }
        if (c.target.x == 0) {
            EXPECT_NEAR(r.x + r.w / 2, ui.screenSize().x / 2, 0.01f) << "still over the target's x";
        }
        engine.destroy(&panel);
        engine.destroy(&target);
        engine.endFrame();
    }
}

// A control it would cover both over the point and hanging under it: it slides sideways,
// the short way, just clear of the control, its bottom edge still on the point's height.
TEST_F(ScreenAnchorTest, ControlsItWouldCoverEitherWayAreClearedBySlidingSideways) {
    camera();
    GameObject& target = engine.create("target");
    GameObject& layer = canvas();
    const Vec2 mid = ui.canvasSize() * 0.5f;
    // A tall column over the panel's right part, from well above the point to well below.
    GameObject& column = control(layer, "column", {0, 0}, {mid.x + 100, mid.y - 200}, {60, 400});
    GameObject& panel = control(layer, "panel", {0, 0}, {0, 0}, {300, 100});
    panel.get<UiRect>()->pivot = {0.5f, 1};
    ScreenAnchor& anchor = panel.add<ScreenAnchor>();
    anchor.target = &target;
    anchor.avoid.emplace_back(&column);
    engine.step(1.0 / 60);
    const float s = ui.canvasScale();
    const Rect want{(mid.x - 200) * s, (mid.y - 100) * s, 300 * s, 100 * s};
    EXPECT_TRUE(testing::nearRect(*ui.screenRect(panel), want, 0.01f));
}

// A band across the whole screen at the point's height leaves no room over, under or beside
// the point: the control docks in the nearest free place, here just above the band.
TEST_F(ScreenAnchorTest, WithNoRoomNearThePointTheControlDocksInTheNearestFreePlace) {
    camera();
    GameObject& target = engine.create("target");
    GameObject& layer = canvas();
    const Vec2 canvasSize = ui.canvasSize();
    const Vec2 mid = canvasSize * 0.5f;
    GameObject& band = control(layer, "band", {0, 0}, {0, mid.y - 150}, {canvasSize.x, 300});
    GameObject& panel = control(layer, "panel", {0, 0}, {0, 0}, {300, 100});
    panel.get<UiRect>()->pivot = {0.5f, 1};
    ScreenAnchor& anchor = panel.add<ScreenAnchor>();
    anchor.target = &target;
    anchor.avoid.emplace_back(&band);
    engine.step(1.0 / 60);
    const float s = ui.canvasScale();
    const float m = ScreenAnchor::kEdgeMargin;
    const Rect want{(mid.x - 150) * s, (mid.y - 150 - m - 100) * s, 300 * s, 100 * s};
    EXPECT_TRUE(testing::nearRect(*ui.screenRect(panel), want, 0.01f));
}

}  // namespace
}  // namespace farm
