// The window backend on SDL's dummy video driver: the same frame as offscreen, events, resize.
#include "platform/sdl/SdlWindow.h"

#include <SDL_image.h>

#include "platform/device/Log.h"
#include "platform/render/Ui.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlTestArt.h"

namespace farm {
namespace {

// Gives each test its own 320 × 180 window, drawing from two generated SVGs, and an engine for the
// window to feed.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before open, which starts the video subsystem; override priority also beats a
        // driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        art.addQuarters("quarters");
        art.add("backdrop", 2000, 1200,
                TestArt::rect(0, 0, 1000, 1200, "#3050a0") + TestArt::rect(1000, 0, 1000, 1200, "#a05030"));
        options.width = 320;
        options.height = 180;
        options.vsync = false;
        std::string error;
        window = SdlWindow::open(options, art.catalog, log, {}, &error);
        ASSERT_TRUE(window) << error;
    }
    void TearDown() override {
        // Closed here because members are destroyed in reverse order: engine would go first, while
        // the window still holds a pointer to its input.
        window.reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    DrawList scene() const {
        DrawList list;
        // Big enough on screen that the window makes it on its worker thread.
        SpriteDraw back;
        back.sprite = "backdrop";
        // Half the drawing's 2000 × 1200, reaching past every window edge; the seam between its
        // two colours falls at x = -340 + 500 = 160, mid-window.
        back.dest = {-340, -210, 1000, 600};
        list.commands.push_back({back, std::nullopt});
        SpriteDraw d;
        d.sprite = "quarters";
        d.dest = {40, 20, 160, 120};
        d.pivot = {80, 60};
        d.rotation = 20;
        list.commands.push_back({d, std::nullopt});
        TextDraw t;
        t.text = "Cà chua";
        t.box = {200, 100, 120, 60};
        t.fontPx = 24;
        t.outline = true;
        list.commands.push_back({t, std::nullopt});
        return list;
    }
    static SurfacePtr load(const std::filesystem::path& file) {
        SurfacePtr png(IMG_Load(file.c_str()));
        if (!png) return nullptr;
        // One common pixel format lets two loaded pictures be compared byte by byte, however each
        // PNG was stored.
        return SurfacePtr(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    }

    TestArt art;
    Log log;
    WindowOptions options;
    std::unique_ptr<SdlWindow> window;
    Engine engine;
};

TEST_F(SdlWindowTest, ScreenshotOfTheWindowMatchesTheOffscreenFrame) {
    std::string error;
    const auto windowShot = art.dir() / "window.png", offscreenShot = art.dir() / "offscreen.png";
    ASSERT_TRUE(window->presentAndCapture(scene(), windowShot, &error)) << error;
    auto offscreen = OffscreenRenderer::create(320, 180, art.catalog, log, {}, &error);
    ASSERT_TRUE(offscreen) << error;
    offscreen->render(scene());
    ASSERT_TRUE(offscreen->savePng(offscreenShot, &error)) << error;

    SurfacePtr a = load(windowShot), b = load(offscreenShot);
    ASSERT_TRUE(a && b) << IMG_GetError();
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    // Exact equality, with no tolerance. Equal widths in a 4-byte format give equal pitches, here
    // 320 × 4 = 1280 bytes over 180 rows.
    EXPECT_EQ(0, std::memcmp(a->pixels, b->pixels, size_t(a->pitch) * a->h));
}

TEST_F(SdlWindowTest, PumpGivesTheScreenSizeAndReportsResizeAndClose) {
    WindowEvents first = window->pumpEvents(engine);
    EXPECT_FALSE(first.resized) << "the first size is no resize";
    EXPECT_EQ(engine.ui().screenSize(), (Vec2{320, 180}));

    SDL_SetWindowSize(window->sdl(), 400, 300);
    // The pump compares the size after draining events with the 320 × 180 it stored on the first
    // call, so the change shows up in this one call.
    WindowEvents resized = window->pumpEvents(engine);
    EXPECT_TRUE(resized.resized);
    EXPECT_EQ(engine.ui().screenSize(), (Vec2{400, 300}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(window->pumpEvents(engine).quit);
}

TEST_F(SdlWindowTest, EventsReachTheEngineInput) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    // The pump passes the key on to the engine's input, and dispatchEvents then runs before the
    // key state is read.
    window->pumpEvents(engine);
    engine.input().dispatchEvents();
    EXPECT_TRUE(engine.input().keyDown("escape"));
}

}  // namespace
}  // namespace farm
