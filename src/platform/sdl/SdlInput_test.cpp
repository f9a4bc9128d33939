// SDL events as the game's pointer, touches and keys; the mouse standing in for fingers.
#include "platform/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"

namespace farm {
namespace {

// Hand-built SDL events go through SdlInput, and the tests check what the engine's Input then
// reports as pointer, touches and wheel. Events are built and fed first, then a frame has to run
// before the results are read. Input keeps its state between the frames of one test, so later
// steps build on earlier ones. Key naming is checked on its own, without the fixture.
const Vec2 kScreen{1280, 720};

// GoogleTest builds a new fixture for each test, so a button left down in one cannot leak into the
// next.
class SdlInputTest : public ::testing::Test {
protected:
    // SDL_Event is a union, so only the member that belongs to the type is filled; every type but
    // motion becomes a left-button event.
    SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // Finger positions are fractions of the screen: 0.25 across 1280 is pixel 320, 0.5 down 720 is
    // pixel 360.
    SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    SDL_Event wheel(float steps) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = steps;
        // The whole-step field truncates, so 0.5 becomes 0 here and only preciseY carries the half
        // step.
        e.wheel.y = int(steps);
        return e;
    }
    void feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) sdl.handle(e, kScreen);
    }
    /// One frame: the previous one's flags clear and the frame applies the events (what Engine::step does, stopped where a component would poll).
    void frame() {
        // Clearing comes first so that flags set by the dispatch are still there for the test to
        // read.
        input.endFrame();
        input.dispatchEvents();
    }
    std::vector<Vec2> touches() {
        std::vector<Vec2> out;
        // Ended touches are skipped, leaving only the fingers still down.
        for (int i = 0; i < input.touchCount(); ++i)
            if (input.touch(i).phase != TouchPhase::Ended) out.push_back(input.touch(i).position);
        return out;
    }

    // Members initialise in declaration order: the engine must exist before the reference into it,
    // and that before sdl.
    Engine engine;
    Input& input = engine.input();
    SdlInput sdl{input};
};

TEST_F(SdlInputTest, MouseDragIsThePointerAndOneFinger) {
    feed({mouse(SDL_MOUSEBUTTONDOWN, 100, 200)});
    frame();
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_EQ(input.pointerScreen(), (Vec2{100, 200}));
    EXPECT_EQ(touches(), (std::vector<Vec2>{{100, 200}}));

    feed({mouse(SDL_MOUSEMOTION, 130, 210), mouse(SDL_MOUSEMOTION, 140, 220)});
    frame();
    EXPECT_EQ(touches(), (std::vector<Vec2>{{140, 220}}));
    // The delta spans both motions of the frame, from (100, 200) to (140, 220), not just the last
    // step of (10, 10).
    EXPECT_EQ(input.touch(0).delta, (Vec2{40, 20}));

    feed({mouse(SDL_MOUSEBUTTONUP, 140, 220)});
    frame();
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_TRUE(input.pointerReleased());
    EXPECT_TRUE(touches().empty());
}

TEST_F(SdlInputTest, HoveringMovesThePointerWithoutATouch) {
    feed({mouse(SDL_MOUSEMOTION, 50, 60)});
    frame();
    EXPECT_EQ(input.pointerScreen(), (Vec2{50, 60}));
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_EQ(input.touchCount(), 0);
}

// A HiDPI page reports the mouse in CSS pixels; the game works in drawable pixels.
TEST_F(SdlInputTest, MousePointsAreScaledToPixels) {
    sdl.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 50), kScreen, 3);
    frame();
    EXPECT_EQ(input.pointerScreen(), (Vec2{300, 150}));
    EXPECT_EQ(touches(), (std::vector<Vec2>{{300, 150}}));
    // The release lies 10 points further right with no motion before it, so it must move the
    // pointer itself: 110 * 3 = 330.
    sdl.handle(mouse(SDL_MOUSEBUTTONUP, 110, 50), kScreen, 3);
    frame();
    EXPECT_EQ(input.pointerScreen(), (Vec2{330, 150}));
}

TEST_F(SdlInputTest, FingersAreTouchesAndTheFirstIsThePointer) {
    feed({finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f)});
    frame();
    feed({finger(SDL_FINGERDOWN, 9, 0.75f, 0.5f)});
    frame();
    EXPECT_EQ(touches(), (std::vector<Vec2>{{320, 360}, {960, 360}}));
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_EQ(input.pointerScreen(), (Vec2{320, 360}));

    feed({finger(SDL_FINGERMOTION, 9, 0.5f, 0.25f)});
    frame();
    EXPECT_EQ(touches(), (std::vector<Vec2>{{320, 360}, {640, 180}}));
    EXPECT_EQ(input.pointerScreen(), (Vec2{320, 360})) << "only the first finger moves the pointer";

    // Finger 9 stays down but does not take over as the pointer.
    feed({finger(SDL_FINGERUP, 7, 0.25f, 0.5f)});
    frame();
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_EQ(touches(), (std::vector<Vec2>{{640, 180}}));
}

TEST_F(SdlInputTest, MouseEventsMadeFromTouchesAreIgnored) {
    // SDL gives this id to mouse events it synthesises from touches; accepting them would count
    // one finger twice.
    feed({mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID)});
    frame();
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInputTest, WheelStepsReachInputAndMakeNoTouches) {
    feed({mouse(SDL_MOUSEMOTION, 600, 300), wheel(1), wheel(0.5f)});
    frame();
    EXPECT_EQ(input.wheelDelta(), 1.5f);
    EXPECT_EQ(input.pointerScreen(), (Vec2{600, 300})) << "the camera zooms about the cursor";
    EXPECT_TRUE(touches().empty()) << "the wheel must not pinch a second time as fake fingers";
    // A frame without wheel events must read zero, as steps add up within one frame only.
    frame();
    EXPECT_EQ(input.wheelDelta(), 0);
}

TEST(SdlKeys, NamesAreLowerCaseAndBackIsEscape) {
    // Android's back button shares Escape's name, so one binding serves both.
    const std::pair<SDL_Keycode, const char*> cases[] = {
        {SDLK_ESCAPE, "escape"}, {SDLK_AC_BACK, "escape"}, {SDLK_F11, "f11"},
        {SDLK_a, "a"},           {SDLK_SPACE, "space"},   {SDLK_RETURN, "return"}};
    for (const auto& [key, name] : cases) EXPECT_EQ(SdlInput::keyName(key), name);
}

}  // namespace
}  // namespace farm
