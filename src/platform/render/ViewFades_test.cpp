// With less motion asked for, what comes into view fades in at its place and a control that
// leaves it fades out where it stood, untouchable.
#include "platform/render/ViewFades.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/input/Input.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/RenderTestScene.h"
#include "platform/render/ScrollList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"

namespace farm {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFadeFrames = 12;  // TweenManager::kFadeSeconds at 60 frames a second

// Sets a floor button over the whole screen and a panel above it that holds a title and a scroll
// list. When a test body begins the panel is closed and one step has run, so opening it counts as
// an arrival.
struct ViewFadesTest : testing::RenderScene {
    // Declared ahead of the controls, because members are built in this order and both controls
    // are made under it.
    GameObject& root = canvas();
    GameObject& floor = control(root, "floor", {0, 0}, {960, 540}, {1920, 1080});
    GameObject& panel = control(root, "panel", {0.5f, 0.5f}, {}, {600, 400});
    int floorTaps = 0;

    ViewFadesTest() {
        ui.setScreenSize({1920, 1080});  // one screen pixel per reference pixel
        art("floor", {100, 100});
        art("panel", {300, 200});
        art("row", {100, 50});
        // With the pivot in the middle the floor runs from 960 - 1920 / 2 = 0 to 1920 across, and
        // from 0 to 1080 down, so a tap beside the panel lands on it too.
        floor.get<UiRect>()->pivot = {0.5f, 0.5f};
        floor.add<UiImage>("floor");
        floor.add<UiButton>().onClick = [this] { ++floorTaps; };
        panel.add<UiImage>("panel");
        control(panel, "title", {0.5f, 0}, {0, 60}, {400, 80}).add<UiText>("Shop");
        GameObject& list = control(panel, "list", {0.5f, 0.5f}, {}, {400, 200});
        list.add<ScrollList>();
        GameObject& content = control(list, "content", {0, 0}, {}, {400, 600});
        control(content, "row", {0, 0}, {}, {400, 100}).add<UiImage>("row");
        panel.setLocalScale({0, 0, 0});  // closed, as panels wait
        engine.services().reducedMotion = true;
        // The first step with less motion asked for just records what is in view. Without it that
        // step would be the one after open(), and the panel would not fade in.
        frames(1);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(kFrame);
    }
    /// The panel's picture in this frame's list (the last one drawn, so a fading copy above
    /// everything counts), if any; `count` is how many there are.
    std::optional<SpriteDraw> panelPicture(int* count = nullptr, const char* look = "panel") {
        std::optional<SpriteDraw> found;
        int n = 0;
        for (const DrawCommand& c : buildDrawList(engine, catalog).commands)
            if (auto* s = std::get_if<SpriteDraw>(&c.item); s && s->sprite == look) {
                found = *s;
                ++n;
            }
        if (count) *count = n;
        return found;
    }
    // Springs from 0.6 to full size. With less motion asked for the tween takes its end at once,
    // so the panel is seen at full size from the first step.
    void open() {
        panel.setLocalScale({0.6f, 0.6f, 1});
        engine.tweens().add(panel, TweenManager::Property::LocalScale, {1, 1, 1}, 0.35,
                            Ease::OutBounce, engine.scheduler().now());
    }
    // Press and release fall in separate steps, so a tap moves the clock on by two frames.
    void tap(Vec2 px) {
        engine.input().pointerDown(px);
        frames(1);
        engine.input().pointerUp(px);
        frames(1);
    }
};

// The panel centred on the screen: 960 - 600 / 2 = 660 and 540 - 400 / 2 = 340.
const Rect kPanelRect{660, 340, 600, 400};

TEST_F(ViewFadesTest, APanelThatWouldPopInStandsAtItsPlaceWhileItsOpacityRises) {
    open();
    // Below any opacity, so the first picture found passes the rising check whatever its value.
    float last = -1;
    bool partial = false;
    // Thirteen steps: the first finds the arrival and starts the fade, the other twelve bring it
    // to full opacity.
    for (int i = 0; i <= kFadeFrames; ++i) {
        frames(1);
        const std::optional<SpriteDraw> p = panelPicture();
        if (!p) {  // clear on its first frame
            EXPECT_EQ(i, 0);
            continue;
        }
        EXPECT_TRUE(testing::nearRect(p->dest, kPanelRect)) << "frame " << i << " at "
                                                             << testing::describe(p->dest);
        EXPECT_GT(p->color.a, last) << "frame " << i;
        partial = partial || (p->color.a > 0 && p->color.a < 1);
        last = p->color.a;
    }
    EXPECT_TRUE(partial) << "it fades rather than appearing";
    EXPECT_FLOAT_EQ(last, 1);
    EXPECT_EQ(panel.localScale(), (Vec3{1, 1, 1}));
}

TEST_F(ViewFadesTest, APanelThatClosesFadesWhereItStoodWhileTapsGoToWhatIsUnder) {
    struct Case {
        const char* how;
        std::function<void(GameObject&)> close;
    } cases[] = {
        {"scaled to nothing", [](GameObject& p) { p.setLocalScale({0, 0, 0}); }},
        {"hidden", [](GameObject& p) { p.setActive(false); }},
        {"moved off screen", [](GameObject& p) { p.setLocalPosition({3000, 0, 0}); }},
        {"a shrinking tween",
         [this](GameObject& p) {
             engine.tweens().add(p, TweenManager::Property::LocalScale, {0, 0, 0}, 0.3,
                                 Ease::OutQuad, engine.scheduler().now());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Undoes the case before, which may have left the panel hidden or moved away; open()
        // restores its scale.
        panel.setActive(true);
        panel.setLocalPosition({});
        open();
        frames(kFadeFrames + 1);
        ASSERT_EQ(panelPicture()->color.a, 1);
        c.close(panel);
        frames(1);

        // The fading picture is a list of draw commands with no object behind it, so a hit test at
        // the panel's centre finds the floor.
        EXPECT_EQ(ui.hitTest({960, 540}), &floor) << "a going panel takes no tap";
        float last = 1.001f;  // the frame it closed on may still show it whole
        // Opacity falls evenly from the step that found the panel gone: 1, then 11/12, down to
        // 3/12 on the tenth check. Stopping two frames short keeps the picture present throughout.
        for (int i = 0; i < kFadeFrames - 2; ++i) {
            const std::optional<SpriteDraw> p = panelPicture();
            ASSERT_TRUE(p) << "frame " << i << " of the fade";
            EXPECT_TRUE(testing::nearRect(p->dest, kPanelRect)) << testing::describe(p->dest);
            EXPECT_LT(p->color.a, last);
            last = p->color.a;
            // The row is kept as a picture of its own, but with the same start time as the
            // panel's, so both have the same opacity.
            const std::optional<SpriteDraw> row = panelPicture(nullptr, "row");
            ASSERT_TRUE(row) << "a list's rows go with their panel";
            EXPECT_EQ(row->color.a, p->color.a);
            frames(1);
        }
        floorTaps = 0;
        // The loop took ten steps and the two taps take four more. The first press therefore meets
        // a picture that is still up, and the twelve-frame fade is over by the last check.
        tap({960, 540});  // on the fading panel
        tap({100, 100});  // beside it
        EXPECT_EQ(floorTaps, 2) << "both reach what lies under";
        EXPECT_FALSE(panelPicture()) << "gone once faded";
    }
}

TEST_F(ViewFadesTest, AFadingPictureKeepsFramesComingUntilItIsGone) {
    open();
    frames(kFadeFrames + 1);
    panel.setActive(false);
    frames(1);
    // While a picture is leaving, afterStep() asks for another step at the current time, so the
    // next one is due already.
    EXPECT_LE(engine.nextDue(), engine.time().now) << "a window at rest would freeze the fade";
    frames(kFadeFrames);
    // With the picture dropped nothing asks for a step any more, and the engine may rest.
    EXPECT_EQ(engine.nextDue(), std::numeric_limits<double>::infinity());
}

TEST_F(ViewFadesTest, APanelReopenedWhileFadingOutIsDrawnOnce) {
    open();
    frames(kFadeFrames + 1);
    panel.setLocalScale({0, 0, 0});
    // The first of these steps takes the picture and the next two fade it, so it is still up when
    // the panel reopens.
    frames(3);
    open();
    frames(2);  // clear on the first frame back, as any arrival
    int count = 0;
    panelPicture(&count);
    EXPECT_EQ(count, 1) << "its fading picture goes when it comes back";
}

TEST_F(ViewFadesTest, WhatIsAlreadyInViewNeverFades) {
    camera();
    art("hut", {100, 100});
    GameObject& hut = engine.create("hut");
    hut.add<SpriteRenderer>("hut");
    // The hut counts as in view from the next step on, since look() takes enabled sprites wherever
    // the camera points.
    hut.setPosition({40, 0, 0});  // far off to the side
    open();
    frames(kFadeFrames + 1);
    auto alphaOf = [this](const char* sprite) {
        for (const DrawCommand& c : buildDrawList(engine, catalog).commands)
            if (auto* s = std::get_if<SpriteDraw>(&c.item); s && s->sprite == sprite)
                return s->color.a;
        // Not a possible opacity, so a sprite that is not drawn at all fails the check as well.
        return -1.f;
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* sprite;
    } cases[] = {
        {"a bounce in place",
         [this] {
             engine.tweens().add(panel, TweenManager::Property::LocalScale, {1.2f, 1.2f, 1}, 0.3,
                                 Ease::OutBounce, engine.scheduler().now());
         },
         "panel"},
        {"a camera pan onto a hut",
         [this] { ui.mainCamera()->gameObject().setPosition({40, 0, -10}); },
         "hut"},
        {"less motion asked for anew",
         [this] {
             // A step with full motion makes the fades forget what they saw. The next step with
             // less motion then just looks again, and the open panel is not taken for an arrival.
             engine.services().reducedMotion = false;
             frames(1);
             engine.services().reducedMotion = true;
         },
         "panel"},
    };
    for (const Case& c : cases) {
        c.act();
        // One step is enough: a fade started by it would leave the sprite clear or partly so, not
        // at 1.
        frames(1);
        EXPECT_EQ(alphaOf(c.sprite), 1) << c.what;
    }
}

TEST_F(ViewFadesTest, AFadingPictureStaysUnderTheCanvasesAboveItsOwn) {
    art("hud", {100, 100});
    GameObject& top = canvas("Hud", 1);
    control(top, "coins", {0.5f, 0.5f}, {}, {200, 100}).add<UiImage>("hud");
    open();
    frames(kFadeFrames + 1);
    // The order of the panel's and the HUD's pictures in the frame: "panel" below "hud" or above.
    auto order = [this] {
        std::string out;
        for (const DrawCommand& c : buildDrawList(engine, catalog).commands)
            if (auto* d = std::get_if<SpriteDraw>(&c.item);
                d && (d->sprite == "panel" || d->sprite == "hud"))
                out += (out.empty() ? "" : " ") + d->sprite;
        return out;
    };
    panel.setActive(false);
    // One step to take the picture and one to fade it a little, well before it is gone.
    frames(2);
    EXPECT_EQ(order(), "panel hud") << "the HUD stays on top";
    panel.setActive(true);
    frames(kFadeFrames + 1);
    // With its canvas hidden the picture has no place in the canvas order, so it goes to the pass
    // that draws above everything.
    root.setActive(false);  // the panel's whole canvas goes
    frames(2);
    EXPECT_EQ(order(), "hud panel") << "a picture whose canvas is gone still fades, on top";
}

TEST_F(ViewFadesTest, ANewSceneReplacesTheOldOneOutright) {
    open();
    frames(kFadeFrames + 1);
    engine.registerScene("next", [this](Engine& e) {
        GameObject& c = e.create("Canvas");
        c.add<Canvas>();
        control(c, "next panel", {0.5f, 0.5f}, {}, {600, 400}).add<UiImage>("panel");
    });
    ASSERT_TRUE(engine.loadScene("next"));
    // This step sees a changed count of scene loads, so it drops leaving pictures and records the
    // new view without comparing it with the old.
    frames(1);
    int count = 0;
    const std::optional<SpriteDraw> p = panelPicture(&count);
    // Both scenes use the same art, so a picture left over from the old panel would make this 2.
    EXPECT_EQ(count, 1) << "no fading picture of the old scene's panel";
    ASSERT_TRUE(p);
    EXPECT_EQ(p->color.a, 1) << "the new scene shows at once";
}

TEST_F(ViewFadesTest, WithFullMotionNothingFades) {
    engine.services().reducedMotion = false;
    open();
    frames(1);
    EXPECT_EQ(panelPicture()->color.a, 1);
    // Half a second, longer than the 0.35 seconds of the opening tween.
    frames(30);
    panel.setActive(false);
    frames(1);
    EXPECT_FALSE(panelPicture()) << "it closes at once, as it always did";
}

}  // namespace
}  // namespace farm
