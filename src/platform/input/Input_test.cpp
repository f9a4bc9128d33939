// Per-frame input state and the routing of the primary pointer to map objects.
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/render/RenderTestScene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"

namespace farm {
namespace {

/// Notes each pointer event as "<name>.down/drag/up".
struct Recorder : Component, PointerHandler {
    std::vector<std::string>* journal;
    std::string name;
    // Kept so that tests can check positions, which the journal leaves out.
    PointerEvent last;
    Recorder(std::vector<std::string>* j, std::string n) : journal(j), name(std::move(n)) {}
    void OnPointerDown(const PointerEvent& e) override { note("down", e); }
    void OnDrag(const PointerEvent& e) override { note("drag", e); }
    void OnPointerUp(const PointerEvent& e) override { note("up", e); }
    void note(const char* what, const PointerEvent& e) {
        journal->push_back(name + "." + what);
        last = e;
    }
};

struct InputTest : testing::RenderScene {
    Input& input = engine.input();
    std::vector<std::string> journal;

    InputTest() {
        art("tile", {100, 100});
        camera({0, 0, -10}, 5);  // 1280×720: 72 px per unit, world (0, 0) at (640, 360)
    }

    /// A map object with a 1×1 collider and a sprite at `at`; it handles the pointer when
    /// `handles`.
    GameObject& thing(std::string name, Vec2 at, bool handles = true, std::string_view layer = "Default",
                      int order = 0, GameObject* parent = nullptr) {
        GameObject& o = engine.create(name, parent);
        o.setPosition({at.x, at.y, 0});
        SpriteRenderer& sr = o.add<SpriteRenderer>("tile");
        sr.setSortingLayer(layer);
        sr.order = order;
        o.add<Collider>(BoxShape{{1, 1}, {}});
        if (handles) o.add<Recorder>(&journal, std::move(name));
        return o;
    }
    // The inverse of the camera's screenToWorld for the fixture's camera: world (1.2, 0.9) becomes
    // (726.4, 295.2), with y flipped because screen y runs down.
    static Vec2 px(Vec2 world) { return {640 + world.x * 72, 360 - world.y * 72}; }
    void frame() { engine.step(1.0 / 60); }
    // Both events are queued at once, but the release waits for the frame after the press, so two
    // frames are needed to finish the gesture.
    void tap(Vec2 screen) {
        input.pointerDown(screen);
        input.pointerUp(screen);
        frame();
        frame();
    }
};

TEST_F(InputTest, PressGoesToTheTopmostCollider) {
    struct Obj {
        const char* layer;
        int order;
        bool fronted = false;  // brought to the front after all were made
    };
    // Each case stacks its objects at (1, 1), so the 1×1 colliders span 0.5 to 1.5 on both axes
    // and the tap at (1.2, 0.9) hits them all; only the ranking can decide.
    struct Case {
        const char* what;
        std::vector<Obj> objects;  // created in this order, all over one point
        std::string want;
    } cases[] = {
        {"later-created wins a tie", {{"Default", 0}, {"Default", 0}}, "o1.down"},
        {"higher order wins", {{"Default", 3}, {"Default", 1}}, "o0.down"},
        {"the move layer wins over any order", {{"move", 0}, {"Default", 9}}, "o0.down"},
        {"layer, then order, then creation",
         {{"Default", 9}, {"move", 2}, {"move", 2}, {"move", 1}}, "o2.down"},
        {"brought to the front wins a tie of order", {{"Default", 0, true}, {"Default", 0}},
         "o0.down"},
        {"but not over a higher order", {{"Default", 0, true}, {"Default", 1}}, "o1.down"},
    };
    for (const Case& c : cases) {
        std::vector<GameObject*> made;
        for (size_t i = 0; i < c.objects.size(); ++i)
            made.push_back(&thing(std::string("o").append(std::to_string(i)), {1, 1}, true, c.objects[i].layer,
                                  c.objects[i].order));
        // Done after all objects exist, so that a fronted object has later-created ones to
        // overtake.
        for (size_t i = 0; i < c.objects.size(); ++i)
            if (c.objects[i].fronted) bringToFront(*made[i]);
        journal.clear();
        tap(px({1.2f, 0.9f}));
        // The first two characters of the wanted entry are the object's name, so "o1.down" also
        // demands "o1.up"; this holds for single-digit indexes.
        EXPECT_EQ(journal, (std::vector<std::string>{c.want, c.want.substr(0, 2) + ".up"}))
            << c.what;
        // Objects left behind would lie under the next case's tap and compete with its own.
        for (GameObject* o : made) engine.destroy(o);
    }
}

TEST_F(InputTest, PressGoesToTheNearestAncestorWithAHandler) {
    GameObject& pen = thing("pen", {0, 0});
    GameObject& trough = engine.create("trough", &pen);
    // Order 5 puts the slat above the pen, so the search starts at the slat, passes the trough,
    // which has no handler, and ends at the pen.
    GameObject& slat = thing("slat", {0, 0}, false, "Default", 5, &trough);  // no handler
    tap(px({0.1f, 0.1f}));
    EXPECT_EQ(journal, (std::vector<std::string>{"pen.down", "pen.up"}));

    // The topmost object decides: when neither it nor an ancestor handles the press, nobody
    // gets it, not even a handler lower down.
    journal.clear();
    // The slat is still on top by its order, but the climb from it no longer reaches the pen.
    slat.setParent(nullptr);
    tap(px({0.1f, 0.1f}));
    EXPECT_TRUE(journal.empty()) << journal.front();

    // A disabled handler does not count; a hidden collider does not catch the pointer.
    slat.setActive(false);
    // With the slat hidden the pen is the topmost object, so the empty journal below is due to its
    // disabled handler alone.
    pen.get<Recorder>()->setEnabled(false);
    tap(px({0.1f, 0.1f}));
    EXPECT_TRUE(journal.empty());
}

TEST_F(InputTest, APressOverAScreenControlReachesNoMapObject) {
    thing("plot", {0, 0});
    GameObject& root = canvas();
    GameObject& panel = control(root, "panel", {0.5f, 0.5f}, {}, {300, 300});
    UiImage& image = panel.add<UiImage>();

    // The move must be applied by a frame first, since pointerOverUi() tests the applied pointer
    // position, not the queued one.
    input.pointerMove(px({0, 0}));
    frame();
    EXPECT_TRUE(input.pointerOverUi());
    tap(px({0, 0}));
    EXPECT_TRUE(journal.empty());

    image.raycastTarget = false;
    // No frame is run in between: pointerOverUi() asks the Ui at each call, so the change shows at
    // once.
    EXPECT_FALSE(input.pointerOverUi());
    tap(px({0, 0}));
    EXPECT_EQ(journal, (std::vector<std::string>{"plot.down", "plot.up"}));
}

TEST_F(InputTest, DragAndReleaseFollowThePressedObjectWherever) {
    GameObject& plot = thing("plot", {0, 0});
    thing("other", {3, 0});
    input.pointerDown(px({0, 0}));
    frame();
    EXPECT_EQ(input.pressTarget(), &plot);
    input.pointerMove(px({3, 0}));  // over "other" now
    frame();
    frame();
    input.pointerUp();
    frame();
    // Four frames give four entries: the press frame sends no drag, the move frame sends one, the
    // frame without events sends another, and the release frame sends only the release.
    EXPECT_EQ(journal, (std::vector<std::string>{"plot.down", "plot.drag", "plot.drag", "plot.up"}));
    const PointerEvent& e = plot.get<Recorder>()->last;
    EXPECT_NEAR(e.world.x, 3, 1e-4);
    // The press position stays where the gesture began while the current one has moved 3 units;
    // the tolerance covers the trip through pixels and back.
    EXPECT_NEAR(e.pressWorld.x, 0, 1e-4);
    EXPECT_EQ(e.pressScreen, px({0, 0}));
    EXPECT_EQ(input.pressTarget(), nullptr);

    // Destroyed while held: the rest of the gesture goes nowhere.
    journal.clear();
    input.pointerDown(px({0, 0}));
    frame();
    // The press is still held, but its target is gone, so neither the next drag nor the release
    // has a receiver.
    engine.destroy(&plot);
    frame();
    input.pointerUp();
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"plot.down"}));
}

/// Notes what Input reports to a component's every-frame step.
struct Poll : Component {
    std::vector<std::string>* seen;
    explicit Poll(std::vector<std::string>* s) : seen(s) {}
    void Update() override {
        const Input& in = engine().input();
        std::string line = std::string(in.pointerPressed() ? "P" : "-") +
                           (in.pointerHeld() ? "H" : "-") + (in.pointerReleased() ? "R" : "-") +
                           (in.keyDown("escape") ? "E" : "-");
        if (in.wheelDelta() != 0) line += " wheel " + std::to_string(int(in.wheelDelta()));
        for (int i = 0; i < in.touchCount(); ++i) {
            const Touch& t = in.touch(i);
            // Indexed by the enum's value, so the order must match TouchPhase.
            static const char* kPhase[] = {"began", "moved", "stationary", "ended"};
            line += " " + std::to_string(t.id) + ":" + kPhase[int(t.phase)] + "@" +
                    std::to_string(int(t.position.x)) + "+" + std::to_string(int(t.delta.x));
        }
        seen->push_back(line);
    }
};

TEST_F(InputTest, EventsApplyInOrderWithPressAndReleaseInSeparateFrames) {
    std::vector<std::string> seen;
    engine.create("poll").add<Poll>(&seen);
    input.pointerDown({10, 10});
    input.pointerUp();
    input.keyPressed("escape");  // after the release, so it waits with it
    input.wheel(2);
    input.wheel(-3);
    frame();
    frame();
    frame();
    // Frame one applies the press and stops at the release. Frame two applies the release, the key
    // and both wheel events, 2 - 3 = -1. Frame three shows that the one-frame state was dropped.
    EXPECT_EQ(seen, (std::vector<std::string>{"PH--", "--RE wheel -1", "----"}));
    EXPECT_EQ(input.pointerScreen(), (Vec2{10, 10}));
}

TEST_F(InputTest, TouchesReportPhasesAndDeltas) {
    std::vector<std::string> seen;
    engine.create("poll").add<Poll>(&seen);
    input.setTouches({{0, {100, 0}}});
    frame();
    // A set replaces the one before, so finger 0 has to be listed again to stay held.
    input.setTouches({{0, {130, 0}}, {1, {500, 0}}});
    frame();
    frame();
    input.setTouches({{1, {510, 0}}});  // the first finger lifts
    frame();
    input.setTouches({});
    frame();
    frame();
    // A finger put down and lifted before a frame ran is still seen held for one frame.
    input.setTouches({{7, {50, 0}}});
    input.setTouches({});
    frame();
    frame();
    // One line per frame. Finger 7 takes two: the empty set is refused while 7 is missing from
    // both the previous frame and that set, then applied a frame later, which ends the touch.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "---- 0:began@100+0",
                        "---- 0:moved@130+30 1:began@500+0",
                        "---- 0:stationary@130+0 1:stationary@500+0",
                        "---- 1:moved@510+10 0:ended@130+0",
                        "---- 1:ended@510+0",
                        "----",
                        "---- 7:began@50+0",
                        "---- 7:ended@50+0",
                    }));
    // The last frame still listed finger 7 as ended; one more frame empties the list, so index 0
    // is out of range.
    frame();
    EXPECT_THROW(input.touch(0), std::out_of_range);
}

TEST_F(InputTest, NothingUnderACapturingCanvasReacts) {
    std::vector<std::string> seen;
    engine.create("poll").add<Poll>(&seen);
    thing("plot", {0, 0});
    thing("held", {3, 0});
    // A canvas drawn below the capturing one, with a control over the plot.
    GameObject& hud = canvas("hud", 0);
    control(hud, "hudButton", {0.5f, 0.5f}, {}, {100, 100}).add<UiImage>();
    GameObject& advert = canvas("advert", 10);
    advert.get<Canvas>()->capturesInput = true;
    GameObject& close = control(advert, "close", {1, 0}, {-20, 20}, {100, 100});
    close.add<UiImage>();
    int closes = 0;
    close.add<UiButton>().onClick = [&] { ++closes; };
    // Hidden at first, so that the press on "held" can begin before anything captures input.
    advert.setActive(false);

    input.pointerDown(px({3, 0}));  // held from before the advert
    frame();
    advert.setActive(true);
    seen.clear();
    frame();
    input.pointerMove(px({3.5f, 0}));
    // The finger is recorded even though polling hides it, which matters for the last part of this
    // test.
    input.setTouches({{0, {300, 300}}});
    input.wheel(2);
    input.keyPressed("escape");
    frame();
    input.pointerUp();
    frame();
    tap(px({0, 0}));
    // Capture stops drags but not releases, so the object that took the press still hears its end.
    EXPECT_EQ(journal, (std::vector<std::string>{"held.down", "held.up"}))
        << "no drag under the advert and no press of the plot";
    // Five frames have run since the list was cleared: three single ones and the two inside tap().
    EXPECT_EQ(seen, std::vector<std::string>(5, "----"))
        << "no press, hold, release, touch, wheel or key is heard";
    EXPECT_EQ(engine.ui().hitTest(px({0, 0})), &advert) << "the HUD below is covered";
    EXPECT_TRUE(input.pointerOverUi());

    const Rect r = *engine.ui().screenRect(close);
    tap({r.x + r.w / 2, r.y + r.h / 2});
    EXPECT_EQ(closes, 1) << "the capturing canvas's own controls still work";

    advert.setActive(false);
    journal.clear();
    seen.clear();
    input.setTouches({{0, {300, 300}}});
    input.wheel(1);
    frame();
    // Finger 0 has been held since it was fed under the advert, so it is stationary here rather
    // than began. The wheel shows only this frame's step, not the 2 fed under the advert.
    EXPECT_EQ(seen, (std::vector<std::string>{"---- wheel 1 0:stationary@300+0"}));
    EXPECT_EQ(engine.ui().hitTest(px({0, 0}))->name(), "hudButton");
}

}  // namespace
}  // namespace farm
