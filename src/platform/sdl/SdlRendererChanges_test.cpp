// A kept picture repainted where the frame changed shows, pixel for pixel, what drawing the
// whole frame afresh shows: each case draws a first frame, then a changed one over it, and
// compares the result with the changed frame drawn whole. It keeps a picture on a GPU
// renderer only, so it needs a display with OpenGL (CTest runs it under xvfb-run, on Mesa).
#include <cstdlib>
#include <functional>

#include <SDL_image.h>

#include "platform/device/Log.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SdlTestArt.h"

namespace farm {
namespace {

SpriteDraw sprite(std::string name, Rect dest) {
    SpriteDraw d;
    d.sprite = std::move(name);
    d.dest = dest;
    d.pivot = {dest.w / 2, dest.h / 2};
    return d;
}

TextDraw text(std::string s, Rect box) {
    TextDraw t;
    t.text = std::move(s);
    t.box = box;
    t.fontPx = 20;
    t.outline = true;
    return t;
}

/// A small scene of overlapping, scaled, sliced, filled and turned art with texts and a clip,
/// at fractional positions, so that every way of drawing meets a repainted edge.
DrawList firstFrame() {
    DrawList list;
    list.clearColor = Color::rgba8(0x30, 0x60, 0x90);
    list.commands = {
        {sprite("quarters", {-20.5f, -10.25f, 260, 230})},
        {sprite("ball", {30.3f, 40.7f, 61.4f, 47.9f})},
        {sprite("ball", {70.6f, 60.2f, 83.1f, 70.4f})},
        {sprite("frame", {110.5f, 20.5f, 80.2f, 60.7f})},
        {text("1250", {20, 150, 120, 30})},
        {sprite("ball", {120, 120, 70, 70}), Rect{130.5f, 110, 40, 90}},
    };
    std::get<SpriteDraw>(list.commands[3].item).sliced = true;
    return list;
}

using Change = std::function<void(DrawList&)>;
SpriteDraw& spriteAt(DrawList& l, size_t i) { return std::get<SpriteDraw>(l.commands[i].item); }

struct ChangeCase {
    const char* name;
    Change change;
};

const ChangeCase kCases[] = {
    {"nothing", [](DrawList&) {}},
    {"a sprite moves by a fraction of a pixel", [](DrawList& l) { spriteAt(l, 1).dest.x += 0.4f; }},
    {"a sprite moves far", [](DrawList& l) { spriteAt(l, 1).dest = {130, 140, 61.4f, 47.9f}; }},
    {"a sprite breathes", [](DrawList& l) { spriteAt(l, 2).dest.h *= 1.035f; }},
    {"a sprite turns", [](DrawList& l) { spriteAt(l, 2).rotation = 33; }},
    {"a sprite fades", [](DrawList& l) { spriteAt(l, 1).color.a = 0.5f; }},
    {"a sprite changes its look", [](DrawList& l) { spriteAt(l, 1).sprite = "quarters"; }},
    {"a sprite fills part way",
     [](DrawList& l) {
         spriteAt(l, 2).fill = FillMethod::Radial360;
         spriteAt(l, 2).fillAmount = 0.6f;
     }},
    {"two overlapping sprites swap their order",
     [](DrawList& l) { std::swap(l.commands[1], l.commands[2]); }},
    {"a sprite is added under others",
     [](DrawList& l) { l.commands.insert(l.commands.begin() + 1, {sprite("ball", {50, 50, 90, 90})}); }},
    {"a sprite is removed", [](DrawList& l) { l.commands.erase(l.commands.begin() + 2); }},
    {"many sprites are added",
     [](DrawList& l) {
         for (int i = 0; i < 80; ++i)
             l.commands.insert(l.commands.begin() + 3,
                               {sprite("ball", {float(i * 2), float(i % 7) * 20, 12.5f, 12.5f})});
     }},
    {"a text changes", [](DrawList& l) { std::get<TextDraw>(l.commands[4].item).text = "98"; }},
    {"a text fades", [](DrawList& l) { std::get<TextDraw>(l.commands[4].item).color.a = 0.4f; }},
    {"a clip moves", [](DrawList& l) { l.commands[5].clip = Rect{120, 140, 60, 30}; }},
    {"the sliced frame grows", [](DrawList& l) { spriteAt(l, 3).dest.w += 9.3f; }},
    {"the clear colour changes", [](DrawList& l) { l.clearColor = Color::rgba8(0x10, 0x20, 0x30); }},
    // Sprite 2 lands on x 71..154, y 60..131 (whole pixels); a text on whole pixels as well.
    {"a sprite breathes by less than a pixel", [](DrawList& l) { spriteAt(l, 2).dest.h += 0.2f; }},
    {"a text moves by less than a pixel",
     [](DrawList& l) { std::get<TextDraw>(l.commands[4].item).box.y += 0.3f; }},
    // An opaque square laid over the others hides what is under its middle: they change there,
    // and only its edges and what lies outside it show them.
    {"sprites change under an opaque one",
     [](DrawList& l) {
         l.commands.push_back({sprite("quarters", {40.5f, 30.3f, 110.6f, 120.2f})});
         spriteAt(l, 1).dest.x += 25;
         spriteAt(l, 2).rotation = 20;
     }},
    {"a half see-through sprite comes over others",
     [](DrawList& l) { l.commands.push_back({sprite("band", {50.3f, 40.7f, 100, 120})}); }},
    {"a flipped opaque sprite moves over others",
     [](DrawList& l) {
         std::swap(l.commands[0], l.commands[2]);
         spriteAt(l, 2) = sprite("quarters", {60.7f, 70.2f, 90.3f, 85.5f});
         spriteAt(l, 2).flipX = true;
     }},
    {"everything goes", [](DrawList& l) { l.commands.clear(); }},
};

class KeptPictureTest : public ::testing::TestWithParam<ChangeCase> {
protected:
    static constexpr int kSide = 200;

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display with OpenGL (xvfb-run)";
        art.addQuarters("quarters");
        art.add("ball", 40, 40,
                "<circle cx=\"20\" cy=\"20\" r=\"18\" fill=\"#e0a21a\" stroke=\"#4a3222\" stroke-width=\"3\"/>");
        art.add("frame", 100, 100,
                TestArt::rect(0, 0, 100, 100, "#7b4a26") + TestArt::rect(20, 20, 60, 60, "#fff4dc"),
                {20, 20, 20, 20});
        // Its upper half is see-through, up to where a block of the coverage grid ends when it
        // is drawn 120 px high: the see-through part ends where the pixels blend both.
        art.add("band", 100, 100, TestArt::rect(0, 46.28f, 100, 53.72f, "#2a8040"));
        std::string error;
        session = SdlSession::start(SDL_INIT_VIDEO, &error);
        ASSERT_TRUE(session) << error;
        window.reset(SDL_CreateWindow("kept picture", 0, 0, kSide, kSide, SDL_WINDOW_HIDDEN));
        ASSERT_TRUE(window) << SDL_GetError();
        sdl.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
        if (!sdl) GTEST_SKIP() << "no accelerated renderer: " << SDL_GetError();
        SDL_SetRenderDrawBlendMode(sdl.get(), SDL_BLENDMODE_BLEND);
        renderer = SdlRenderer::create(sdl.get(), art.catalog, log, {}, &error);
        direct = SdlRenderer::create(sdl.get(), art.catalog, log, {}, &error);
        ASSERT_TRUE(renderer && direct) << error;
        direct->setOutputKept(true);
        for (TexturePtr* t : {&kept, &whole, &keptOutput})
            t->reset(SDL_CreateTexture(sdl.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       kSide, kSide));
        ASSERT_TRUE(kept && whole && keptOutput) << SDL_GetError();
    }
    void TearDown() override {
        kept.reset();
        whole.reset();
        keptOutput.reset();
        renderer.reset();
        direct.reset();
        sdl.reset();
        window.reset();
    }
    std::vector<Uint32> picture(SDL_Texture* target) {
        std::vector<Uint32> px(size_t(kSide) * kSide);
        SDL_SetRenderTarget(sdl.get(), target);
        SDL_RenderReadPixels(sdl.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kSide * 4);
        return px;
    }
    /// Through a picture of the renderer's own, and straight into an output that keeps its
    /// pixels (as a window whose back buffer survives presenting).
    void drawKept(const DrawList& list) {
        SDL_SetRenderTarget(sdl.get(), kept.get());
        renderer->drawChanges(list);
        SDL_SetRenderTarget(sdl.get(), keptOutput.get());
        direct->drawChanges(list);
    }
    void drawWhole(const DrawList& list) {
        SDL_SetRenderTarget(sdl.get(), whole.get());
        renderer->draw(list);
    }
    /// The first pixel where a repainted picture differs from the whole frame, or none.
    ::testing::AssertionResult samePictures() {
        const std::vector<Uint32> b = picture(whole.get());
        for (auto [target, how] : {std::pair{kept.get(), "through its own picture"},
                                   std::pair{keptOutput.get(), "straight into the output"}}) {
            const std::vector<Uint32> a = picture(target);
            for (size_t i = 0; i < a.size(); ++i)
                if (a[i] != b[i])
                    return ::testing::AssertionFailure()
                           << "at (" << i % kSide << ", " << i / kSide << ") the picture repainted "
                           << how << " has " << std::hex << a[i] << ", the whole frame " << b[i];
        }
        return ::testing::AssertionSuccess();
    }

    TestArt art;
    Log log;
    std::unique_ptr<SdlSession> session;
    WindowPtr window;
    RendererPtr sdl;
    std::unique_ptr<SdlRenderer> renderer, direct;
    TexturePtr kept, whole, keptOutput;
};

TEST_P(KeptPictureTest, RepaintingTheChangeShowsWhatTheWholeFrameShows) {
    const DrawList before = firstFrame();
    DrawList after = before;
    GetParam().change(after);
    drawKept(before);
    drawKept(after);
    drawWhole(after);
    EXPECT_TRUE(samePictures());
    // And back again: what the change painted over is restored exactly.
    drawKept(before);
    drawWhole(before);
    EXPECT_TRUE(samePictures()) << "after changing back";
}

// The test above would pass if every frame were drawn whole: what is repainted must be about
// what changed.
TEST_P(KeptPictureTest, RepaintsAboutWhatChanged) {
    const DrawList before = firstFrame();
    DrawList after = before;
    GetParam().change(after);
    drawKept(before);
    EXPECT_EQ(renderer->repaintedPixels(), size_t(kSide) * kSide) << "a first frame is whole";
    drawKept(after);
    const size_t repainted = renderer->repaintedPixels();
    EXPECT_EQ(direct->repaintedPixels(), repainted);
    const std::string name = GetParam().name;
    // The 61 x 48 ball's place, or its old and new ones, with a pixel or two of margin.
    if (name == "nothing" || name.find("less than a pixel") != std::string::npos) {
        EXPECT_EQ(repainted, 0u);
    } else if (name == "a sprite moves far") {
        EXPECT_LE(repainted, 2u * 66 * 53);
    } else if (name == "a sprite fades") {
        EXPECT_LE(repainted, 66u * 53);
    } else if (name == "the clear colour changes") {
        EXPECT_EQ(repainted, size_t(kSide) * kSide);
    } else {
        EXPECT_GT(repainted, 0u);
    }
}

// The window on a display: whichever way it keeps its picture (its back buffer where it
// survives presenting, as on Mesa's software rasterisers, else a picture of its own), a frame
// repainted over the one before is the frame a fresh window draws whole. (A window's frame is
// compared with a window's: a GPU may round edges into a texture a little differently.)
TEST_P(KeptPictureTest, AWindowShowsTheWholeFrameAfterRepaintingTheChange) {
    const DrawList before = firstFrame();
    DrawList after = before;
    GetParam().change(after);
    WindowOptions options;
    options.width = options.height = kSide;
    options.vsync = false;
    auto shot = [&](std::initializer_list<const DrawList*> frames, const char* name) {
        std::string error;
        auto shown = SdlWindow::open(options, art.catalog, log, {}, &error);
        EXPECT_TRUE(shown) << error;
        if (!shown) return SurfacePtr();
        for (const DrawList* f : frames) shown->present(*f);
        const auto file = art.dir() / name;
        EXPECT_TRUE(shown->presentAndCapture(after, file, &error)) << error;
        return SurfacePtr(IMG_Load(file.c_str()));
    };
    const SurfacePtr repainted = shot({&before, &after}, "repainted.png");
    const SurfacePtr fresh = shot({}, "fresh.png");
    ASSERT_TRUE(repainted && fresh) << IMG_GetError();
    ASSERT_EQ(repainted->pitch, fresh->pitch);
    for (int y = 0; y < kSide; ++y) {
        const auto* a = static_cast<const Uint8*>(repainted->pixels) + y * repainted->pitch;
        const auto* b = static_cast<const Uint8*>(fresh->pixels) + y * fresh->pitch;
        for (int x = 0; x < repainted->pitch; ++x)
            ASSERT_EQ(int(a[x]), int(b[x])) << "at (" << x / repainted->format->BytesPerPixel
                                            << ", " << y << ")";
    }
}

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Changes, KeptPictureTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string name;
                             for (char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
}  // namespace farm
