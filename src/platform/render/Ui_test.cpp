// Hit-testing of screen controls, buttons and scroll lists under the primary pointer.
#include "platform/render/Ui.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/RenderTestScene.h"
#include "platform/render/ScrollList.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"

namespace farm {
namespace {

struct UiTest : testing::RenderScene {
    GameObject& root = canvas();
    UiTest() { ui.setScreenSize({1920, 1080}); }

    /// A 200×100 control centred at `at` (reference px = screen px here) with an image.
    GameObject& box(GameObject& parent, std::string name, Vec2 at) {
        GameObject& o = control(parent, std::move(name), {0, 0}, at, {200, 100});
        o.get<UiRect>()->pivot = {0.5f, 0.5f};
        o.add<UiImage>();
        return o;
    }
    /// A button that counts its clicks.
    UiButton& button(GameObject& parent, std::string name, Vec2 at, int* clicks) {
        UiButton& b = box(parent, std::move(name), at).add<UiButton>();
        b.onClick = [clicks] { ++*clicks; };
        return b;
    }
    /// A press, moves, and a release, each in its own frame as a player's would be.
    void gesture(Vec2 from, std::initializer_list<Vec2> moves, Vec2 to) {
        engine.input().pointerDown(from);
        engine.step(1.0 / 60);
        for (Vec2 m : moves) {
            engine.input().pointerMove(m);
            engine.step(1.0 / 60);
        }
        engine.input().pointerUp(to);
        engine.step(1.0 / 60);
    }
};

TEST_F(UiTest, TopmostBlockingControlWins) {
    GameObject& back = box(root, "back", {500, 500});     // 400..600 × 450..550
    GameObject& child = control(back, "child", {0, 0}, {20, 20}, {40, 40});  // 420..460
    child.add<UiImage>();
    GameObject& front = box(root, "front", {580, 500});   // 480..680, a later sibling
    GameObject& label = control(root, "label", {0, 0}, {900, 500}, {200, 100});
    label.add<UiText>("a label");
    GameObject& under = box(root, "under", {1300, 500});
    GameObject& hiddenTop = box(root, "hidden", {1300, 500});
    hiddenTop.setActive(false);
    box(root, "clear", {1600, 500}).get<UiImage>()->raycastTarget = false;
    box(root, "disabled", {1600, 800}).get<UiImage>()->setEnabled(false);

    struct Case {
        Vec2 at;
        GameObject* want;
    } cases[] = {
        {{410, 500}, &back},
        {{440, 490}, &child},   // a child draws over its parent
        {{500, 500}, &front},   // a later sibling draws over an earlier one and its children
        {{900, 500}, nullptr},  // a text does not block unless asked to
        {{1300, 500}, &under},  // a hidden control does not block
        {{1600, 500}, nullptr}, // an image that is no raycast target
        {{1600, 800}, nullptr}, // a disabled image
        {{100, 100}, nullptr},
    };
    for (const Case& c : cases) {
        GameObject* got = ui.hitTest(c.at);
        EXPECT_EQ(got, c.want) << "at " << c.at.x << "," << c.at.y << ": got "
                               << (got ? got->name() : "nothing");
    }
    label.get<UiText>()->raycastTarget = true;
    EXPECT_EQ(ui.hitTest({900, 500}), &label);

    // Canvases stack by sort order, whatever their creation order.
    GameObject& overlay = canvas("overlay", 5);
    GameObject& cover = box(overlay, "cover", {410, 500});
    GameObject& lower = canvas("lower", -1);
    box(lower, "beneath", {410, 500});
    EXPECT_EQ(ui.hitTest({410, 500}), &cover);
    overlay.get<Canvas>()->setEnabled(false);
    EXPECT_EQ(ui.hitTest({410, 500}), &back);
}

TEST_F(UiTest, ButtonClicksWhenPressedAndReleasedOverItWhileInteractable) {
    int clicks = 0;
    UiButton& b = button(root, "ok", {500, 500}, &clicks);  // 400..600 × 450..550
    control(b.gameObject(), "icon", {0, 0}, {10, 10}, {40, 40}).add<UiImage>();  // 410..450
    struct Case {
        const char* what;
        Vec2 from, to;
        bool interactable;
        int clicks;
    } cases[] = {
        {"tap", {550, 520}, {550, 520}, true, 1},
        {"tap on its child image", {430, 480}, {432, 480}, true, 1},
        {"released off it", {550, 520}, {800, 800}, true, 0},
        {"pressed off it, released over it", {800, 800}, {550, 520}, true, 0},
        {"not interactable", {550, 520}, {550, 520}, false, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        b.interactable = c.interactable;
        gesture(c.from, {}, c.to);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }

    // Turned non-interactable between press and release: no click.
    b.interactable = true;
    clicks = 0;
    engine.input().pointerDown({550, 520});
    engine.step(1.0 / 60);
    EXPECT_EQ(ui.pressedButton(), &b);
    EXPECT_EQ(b.tint(), UiButton::kPressedTint);
    b.interactable = false;
    EXPECT_EQ(b.tint(), UiButton::kDisabledTint);
    engine.input().pointerUp();
    engine.step(1.0 / 60);
    EXPECT_EQ(clicks, 0);

    // Moving off and back on before the release still clicks.
    b.interactable = true;
    gesture({550, 520}, {{900, 900}, {560, 520}}, {560, 520});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, APressStartsAtOnceWherePressedEvenIfReleasedElsewhere) {
    int clicks = 0, presses = 0;
    UiButton& b = button(root, "bag", {500, 500}, &clicks);
    b.onPress = [&] { ++presses; };
    struct Case {
        const char* what;
        Vec2 from, to;
        bool interactable;
        int presses;
    } cases[] = {
        {"pressed over it, dragged away", {550, 520}, {900, 900}, true, 1},
        {"pressed off it", {800, 800}, {550, 520}, true, 0},
        {"not interactable", {550, 520}, {550, 520}, false, 0},
    };
    for (const Case& c : cases) {
        presses = clicks = 0;
        b.interactable = c.interactable;
        gesture(c.from, {}, c.to);
        EXPECT_EQ(presses, c.presses) << c.what;
    }
}

TEST_F(UiTest, ADragInAScrollListScrollsAndClicksNothing) {
    GameObject& list = control(root, "list", {0, 0}, {100, 100}, {400, 300});
    list.get<UiRect>()->pivot = {0, 0};  // viewport at 100..500 × 100..400
    list.add<ScrollList>();
    GameObject& content = control(list, "content", {0, 0}, {0, 0}, {400, 900});
    content.get<UiRect>()->pivot = {0, 0};
    int clicks = 0;
    button(content, "row0", {200, 50}, &clicks);
    box(content, "row8", {200, 850});  // below the viewport

    // Descendants hit only inside the viewport, and the viewport itself blocks.
    EXPECT_EQ(ui.hitTest({300, 950}), nullptr);
    EXPECT_EQ(ui.hitTest({300, 380}), &list);

    // A slight wobble is still a tap.
    gesture({300, 150}, {{304, 153}}, {304, 153});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(content.localPosition().y, 0);

    // A real drag scrolls and does not click the row it started on.
    gesture({300, 150}, {{300, 120}, {300, 60}}, {300, 60});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(content.localPosition().y, -60);  // from where the drag began

    // Clamped at both ends: the content's bottom stays at the viewport's bottom...
    gesture({300, 390}, {{300, 300}, {300, -2000}}, {300, -2000});
    EXPECT_FLOAT_EQ(content.localPosition().y, 300 - 900);
    // ...and its top at the viewport's top.
    gesture({300, 110}, {{300, 130}, {300, 3000}}, {300, 3000});
    EXPECT_FLOAT_EQ(content.localPosition().y, 0);
}

TEST_F(UiTest, HorizontalListMovesAlongXOnly) {
    GameObject& list = control(root, "list", {0, 0}, {0, 0}, {400, 100});
    list.get<UiRect>()->pivot = {0, 0};
    list.add<ScrollList>().axis = ScrollList::Axis::Horizontal;
    GameObject& content = control(list, "content", {0, 0}, {0, 0}, {1000, 100});
    content.get<UiRect>()->pivot = {0, 0};
    gesture({350, 50}, {{330, 60}, {150, 90}}, {150, 90});
    EXPECT_FLOAT_EQ(content.localPosition().x, -180);
    EXPECT_FLOAT_EQ(content.localPosition().y, 0);
}

TEST_F(UiTest, NativeSizeComesFromTheArt) {
    art("ui/coin", {72, 64});
    GameObject& icon = control(root, "icon", {0.5f, 0.5f}, {}, {10, 10});
    UiImage& image = icon.add<UiImage>("ui/coin");
    image.setNativeSize();
    EXPECT_EQ(icon.get<UiRect>()->size, (Vec2{72, 64}));
    image.sprite = "ui/unknown";
    image.setNativeSize();  // logged, size kept
    EXPECT_EQ(icon.get<UiRect>()->size, (Vec2{72, 64}));
    GameObject& bare = engine.create("bare", &root);
    EXPECT_THROW(bare.add<UiImage>("ui/coin").setNativeSize(), std::logic_error);
}

TEST_F(UiTest, TheControlScaleGrowsControlsAndShrinksTheCanvasButLeavesSmallWindowsRoom) {
    struct Case {
        Vec2 screen;
        float factor, scale;  // canvas scale: screen px per reference px
    };
    const Case cases[] = {
        {{1280, 720}, 1, 720.f / 1080}, {{1280, 720}, 1.5f, 1},     {{720, 1280}, 1.25f, 720.f / 1080 * 1.25f},
        {{800, 600}, 1.5f, 600.f / 1080 * 1.25f},  // 600 px: 125 % at most
        {{400, 300}, 1.5f, 300.f / 1080},          // under 480 px: no growth
    };
    for (const Case& c : cases) {
        ui.setScreenSize(c.screen);
        ui.setControlScale(c.factor);
        EXPECT_FLOAT_EQ(ui.canvasScale(), c.scale) << c.screen.x << "x" << c.screen.y << " at " << c.factor;
    }
    ui.setControlScale(0);
    EXPECT_EQ(ui.controlScale(), 1.5f) << "a factor that is not positive is ignored";
}

}  // namespace
}  // namespace farm
