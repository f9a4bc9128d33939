// Frames drawn by the software renderer, checked pixel by pixel.
#include "platform/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include "platform/device/Log.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlTestArt.h"

namespace farm {
namespace {

// Renders small scenes on a 200 × 200 offscreen screen and compares single pixels with the colours
// that must land there. The fixture registers its art in a catalogue and captures the log, then
// creates the screen. Each test builds sprites with a helper, renders them as one list over a grey
// background and reads pixels back. The four-coloured "quarters" art shows which part of a sprite
// landed where, and a pixel still grey shows that nothing was drawn there.
const Color kClear{0.2f, 0.2f, 0.2f, 1};
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kYellow{1, 1, 0, 1};

class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        art.addQuarters("quarters");
        art.addSolid("white", "#ffffff");
        // A 100 px frame: 20 px blue border, white middle, borders marked for 9-slicing.
        art.add("frame", 100, 100,
                TestArt::rect(0, 0, 100, 100, "#0000ff") + TestArt::rect(20, 20, 60, 60, "#ffffff"),
                {20, 20, 20, 20});
        // Capture starts before the screen is created, so the tests that count log lines also
        // count what its creation logs.
        log.captureInto(logLines);
        std::string error;
        screen = OffscreenRenderer::create(200, 200, art.catalog, log, {}, &error);
        // A fatal failure here makes the test body be skipped, so no test goes on to use a null
        // screen.
        ASSERT_TRUE(screen) << error;
    }

    // Builds a fresh list with the grey clear colour on each call, so the cases of a loop can
    // share one screen without seeing each other's sprites.
    void drawCommands(std::vector<DrawCommand> commands) {
        DrawList list;
        list.clearColor = kClear;
        list.commands = std::move(commands);
        screen->render(list);
    }
    // Wraps the sprites as commands without a clip, in the order given, so a later one lies on
    // top. The elements of an initializer list are const, hence the copies.
    void draw(std::initializer_list<SpriteDraw> sprites) {
        std::vector<DrawCommand> commands;
        for (const SpriteDraw& d : sprites) commands.push_back({d, std::nullopt});
        drawCommands(std::move(commands));
    }
    // The default rectangle covers the whole screen. The pivot counts from the rectangle's
    // top-left corner, so half its size makes a rotation turn the sprite in place; a test that
    // needs another pivot sets it afterwards.
    static SpriteDraw sprite(std::string name, Rect dest = {0, 0, 200, 200}) {
        SpriteDraw d;
        d.sprite = std::move(name);
        d.dest = dest;
        d.pivot = {dest.w / 2, dest.h / 2};
        return d;
    }
    Color at(int x, int y) const { return screen->pixel(x, y); }

    TestArt art;
    Log log;
    std::vector<std::string> logLines;
    // Declared last and so destroyed first: the renderer needs the catalogue inside `art` to
    // outlive it.
    std::unique_ptr<OffscreenRenderer> screen;
};

// The rectangle spans 50 to 150 both ways, so each coloured quarter is 50 px wide and the first
// four probes hit their centres. The last two lie 10 px outside, left and right.
TEST_F(SdlRendererTest, SpriteLandsOnItsDestinationRectangle) {
    draw({sprite("quarters", {50, 50, 100, 100})});
    EXPECT_TRUE(near(at(75, 75), kRed));
    EXPECT_TRUE(near(at(125, 75), kGreen));
    EXPECT_TRUE(near(at(75, 125), kBlue));
    EXPECT_TRUE(near(at(125, 125), kYellow));
    EXPECT_TRUE(near(at(40, 100), kClear));
    EXPECT_TRUE(near(at(160, 100), kClear));
}

// A pixel and the colour it must have. Probes stand a few pixels away from colour borders, where
// stretching may blend two colours.
struct Probe {
    int x, y;
    Color expected;
};

TEST_F(SdlRendererTest, AStretchedSpritePastTheEdgeShowsThePartThatLandsInside) {
    // Drawn at 200 px, the art is rasterised a step larger and stretched down; the part of it
    // inside the screen must be the part that lands there.
    struct Case {
        const char* what;
        Rect dest;
        std::vector<Probe> probes;
    };
    // A 200 px sprite at -100 ends at 100, so only the second half of its art is on screen. Past
    // the top-left corner that is the yellow quarter; past the left edge only, it is green above
    // yellow, meeting at y = 100, hence the probes at 97 and 103.
    const Case cases[] = {
        {"past the top-left corner", {-100, -100, 200, 200},
         {{2, 2, kYellow}, {97, 97, kYellow}, {103, 50, kClear}, {50, 103, kClear}}},
        {"past the bottom-right corner", {100, 100, 200, 200},
         {{103, 103, kRed}, {197, 197, kRed}, {97, 150, kClear}, {150, 97, kClear}}},
        {"past the left edge only", {-100, 50, 200, 100},
         {{2, 52, kGreen}, {97, 97, kGreen}, {50, 103, kYellow}, {97, 147, kYellow}, {50, 153, kClear}}},
        {"wholly outside", {-300, 0, 200, 200}, {{2, 100, kClear}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw({sprite("quarters", c.dest)});
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(at(p.x, p.y), p.expected)) << "at " << p.x << "," << p.y;
    }
}

struct FillCase {
    const char* name;
    FillMethod fill;
    float amount;
    std::vector<Probe> probes;
};

// Radial fill runs clockwise from twelve o'clock. An amount of 0.125 is 45 degrees, a line from
// the centre to the top-right corner: (115, 20) lies about 11 degrees round and shows green, (185,
// 90) about 83 degrees and stays clear. Horizontal fill grows from the left, so 0.25 of 200 px
// ends at x = 50; vertical fill grows from the bottom.
TEST_F(SdlRendererTest, FillAmountShowsOnlyItsPart) {
    const FillCase cases[] = {
        {"horizontal half keeps the left", FillMethod::Horizontal, 0.5f,
         {{50, 50, kRed}, {50, 150, kBlue}, {150, 50, kClear}, {150, 150, kClear}}},
        {"horizontal quarter", FillMethod::Horizontal, 0.25f, {{25, 50, kRed}, {75, 50, kClear}}},
        {"vertical half keeps the bottom", FillMethod::Vertical, 0.5f,
         {{50, 150, kBlue}, {150, 150, kYellow}, {50, 50, kClear}, {150, 50, kClear}}},
        {"radial quarter: twelve to three o'clock", FillMethod::Radial360, 0.25f,
         {{150, 50, kGreen}, {50, 50, kClear}, {150, 150, kClear}, {50, 150, kClear}}},
        {"radial three quarters", FillMethod::Radial360, 0.75f,
         {{150, 50, kGreen}, {150, 150, kYellow}, {50, 150, kBlue}, {50, 50, kClear}}},
        {"radial eighth stops at the corner", FillMethod::Radial360, 0.125f,
         {{115, 20, kGreen}, {185, 90, kClear}}},
        {"zero shows nothing", FillMethod::Radial360, 0, {{150, 50, kClear}, {50, 50, kClear}}},
        {"full shows everything", FillMethod::Radial360, 1, {{50, 50, kRed}, {150, 150, kYellow}}},
        {"no fill method ignores the amount", FillMethod::None, 0.1f, {{150, 150, kYellow}}},
    };
    for (const FillCase& c : cases) {
        SpriteDraw d = sprite("quarters");
        d.fill = c.fill;
        d.fillAmount = c.amount;
        draw({d});
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(at(p.x, p.y), p.expected)) << c.name << " at " << p.x << "," << p.y;
    }
}

struct PlaceCase {
    const char* name;
    float rotation;
    bool flip;
    FillMethod fill;
    float amount;
    std::vector<Probe> probes;
};

// Fill is cut from the upright art first, then flip and rotation carry the result along. The
// radial quarter fills the green top right, which a clockwise quarter turn takes to the bottom
// right. The vertical half keeps blue and yellow at the bottom, and a half turn puts them at the
// top with their sides swapped.
TEST_F(SdlRendererTest, RotationAndFlipTurnTheWholeSprite) {
    const PlaceCase cases[] = {
        {"quarter turn clockwise", 90, false, FillMethod::None, 1,
         {{150, 50, kRed}, {150, 150, kGreen}, {50, 50, kBlue}}},
        {"flipped", 0, true, FillMethod::None, 1, {{50, 50, kGreen}, {150, 50, kRed}}},
        {"flipped horizontal fill keeps the mirrored left half", 0, true, FillMethod::Horizontal,
         0.5f, {{150, 50, kRed}, {50, 50, kClear}}},
        {"rotated radial fill turns with the sprite", 90, false, FillMethod::Radial360, 0.25f,
         {{150, 150, kGreen}, {150, 50, kClear}}},
        {"rotated vertical fill", 180, false, FillMethod::Vertical, 0.5f,
         {{150, 50, kBlue}, {50, 50, kYellow}, {50, 150, kClear}}},
    };
    for (const PlaceCase& c : cases) {
        SpriteDraw d = sprite("quarters");
        d.rotation = c.rotation;
        d.flipX = c.flip;
        d.fill = c.fill;
        d.fillAmount = c.amount;
        draw({d});
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(at(p.x, p.y), p.expected)) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST_F(SdlRendererTest, RotationTurnsAboutThePivot) {
    // Pivot at the top-left corner: a half turn swings the sprite up and left of it.
    SpriteDraw d = sprite("quarters", {100, 100, 100, 100});
    // Replaces the centre pivot with the rectangle's corner, screen point (100, 100). A half turn
    // then takes each point p to 200 - p: the pixel at (25, 25) comes from (175, 175), in the
    // yellow quarter, and (75, 75) from (125, 125), in the red one.
    d.pivot = {0, 0};
    d.rotation = 180;
    draw({d});
    EXPECT_TRUE(near(at(25, 25), kYellow));
    EXPECT_TRUE(near(at(75, 75), kRed));
    EXPECT_TRUE(near(at(150, 150), kClear));
}

TEST_F(SdlRendererTest, SlicedFrameKeepsItsBordersWhenStretched) {
    SpriteDraw d = sprite("frame", {0, 50, 200, 100});
    d.sliced = true;
    // At scale 1 the 20 px borders of the art stay 20 px on screen, though the middle is stretched
    // to twice its width.
    d.sliceScale = 1;
    draw({d});
    const Color white{1, 1, 1, 1};
    EXPECT_TRUE(near(at(10, 100), kBlue)) << "left border";
    EXPECT_TRUE(near(at(190, 100), kBlue)) << "right border";
    EXPECT_TRUE(near(at(100, 60), kBlue)) << "top border";
    EXPECT_TRUE(near(at(30, 100), white)) << "the border stays 20 px wide";
    EXPECT_TRUE(near(at(170, 100), white));
    EXPECT_TRUE(near(at(100, 75), white)) << "the border stays 20 px high";
    EXPECT_TRUE(near(at(100, 125), white));

    // A plain stretch of the same art widens the border with it.
    d.sliced = false;
    // Stretched from 100 to 200 px, the left border becomes 40 px wide, so x = 30, white when
    // sliced, is now blue.
    draw({d});
    EXPECT_TRUE(near(at(30, 100), kBlue));
}

TEST_F(SdlRendererTest, SlicedFrameLeavesNoSeamBetweenItsPieces) {
    // Fractional edges, as a canvas scale gives them: every pixel inside must be the frame's.
    SpriteDraw d = sprite("frame", {10.4f, 10.6f, 170.3f, 150.7f});
    d.sliced = true;
    // Borders of 20 × 0.87 = 17.4 px put the inner joints at fractions too, such as x = 10.4 +
    // 17.4 = 27.8.
    d.sliceScale = 0.87f;
    draw({d});
    // The frame covers x 10.4 to 180.7 and y 10.6 to 161.3. The loops stay on pixels wholly inside
    // it, since pixels on the outer edge may blend with the background.
    for (int y = 12; y < 160; ++y)
        for (int x = 12; x < 179; ++x)
            ASSERT_FALSE(near(at(x, y), kClear)) << "background shows through at " << x << "," << y;
}

TEST_F(SdlRendererTest, TurnedSlicedFrameKeepsItsBorders) {
    // A quarter turn about the centre: the 200 × 100 frame stands 100 wide and 200 high.
    SpriteDraw d = sprite("frame", {0, 50, 200, 100});
    d.sliced = true;
    d.rotation = 90;
    draw({d});
    // The frame turns about (100, 100), so this pixel, 90 px above the centre, shows what was 90
    // px left of it: (10, 100), inside the left border.
    EXPECT_TRUE(near(at(100, 10), kBlue)) << "the left border is now at the top";
    EXPECT_TRUE(near(at(140, 100), kBlue)) << "the top border is now at the right";
    EXPECT_TRUE(near(at(60, 100), kBlue)) << "the bottom border at the left";
    EXPECT_TRUE(near(at(100, 30), {1, 1, 1, 1})) << "the border stays 20 px";
    EXPECT_TRUE(near(at(100, 100), {1, 1, 1, 1}));
    EXPECT_TRUE(near(at(40, 100), kClear)) << "outside the turned frame";
}

TEST_F(SdlRendererTest, SliceScaleSizesTheBorders) {
    SpriteDraw d = sprite("frame", {0, 0, 200, 200});
    d.sliced = true;
    d.sliceScale = 2;  // 40 px borders
    draw({d});
    // At scale 1 the border would end at x = 20 and this pixel would be white.
    EXPECT_TRUE(near(at(35, 100), kBlue));
    EXPECT_TRUE(near(at(45, 100), {1, 1, 1, 1}));
}

TEST_F(SdlRendererTest, ColourTintsAndFades) {
    SpriteDraw d = sprite("white");
    d.color = {1, 0.5f, 0, 1};
    draw({d});
    EXPECT_TRUE(near(at(100, 100), {1, 0.5f, 0, 1}));
    // Half of white over the 0.2 background gives 0.5 × 1 + 0.5 × 0.2 = 0.6.
    d.color = {1, 1, 1, 0.5f};
    draw({d});
    EXPECT_TRUE(near(at(100, 100), {0.6f, 0.6f, 0.6f, 1}));
    d.color.a = 0;
    draw({d});
    EXPECT_TRUE(near(at(100, 100), kClear));
}

TEST_F(SdlRendererTest, UnnamedSpriteIsAPlainRectangleOfItsColour) {
    // Half-transparent black over the background gives 0.5 × 0 + 0.5 × 0.2 = 0.1, the colour the
    // covered probes expect.
    const Color dim{0, 0, 0, 0.5f};
    // Turned by 45 degrees, the 100 px square reaches 70.7 px from its centre along the axes. The
    // probe 65 px above the centre is therefore covered, though it lies outside the upright
    // square, while (55, 55), near an upright corner, becomes clear.
    struct Case {
        const char* name;
        float rotation;
        FillMethod fill;
        float amount;
        std::vector<Probe> probes;
    } cases[] = {
        {"whole", 0, FillMethod::None, 1, {{60, 60, {0.1f, 0.1f, 0.1f, 1}}, {40, 100, kClear}}},
        {"horizontal fill", 0, FillMethod::Horizontal, 0.5f,
         {{75, 100, {0.1f, 0.1f, 0.1f, 1}}, {125, 100, kClear}}},
        {"turned about its pivot", 45, FillMethod::None, 1,
         {{100, 100 - 65, {0.1f, 0.1f, 0.1f, 1}}, {55, 55, kClear}}},
        {"radial fill", 0, FillMethod::Radial360, 0.25f,
         {{125, 75, {0.1f, 0.1f, 0.1f, 1}}, {75, 75, kClear}}},
    };
    for (const Case& c : cases) {
        SpriteDraw d = sprite("", {50, 50, 100, 100});
        d.color = dim;
        d.rotation = c.rotation;
        d.fill = c.fill;
        d.fillAmount = c.amount;
        draw({d});
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(at(p.x, p.y), p.expected)) << c.name << " at " << p.x << "," << p.y;
    }
    EXPECT_TRUE(logLines.empty()) << "no art is looked up";
}

TEST_F(SdlRendererTest, LaterCommandsDrawOnTopAndClipsHoldPerCommand) {
    // The clip ends at x = 100 and belongs to this command alone. The sprite after it starts at
    // 150 and would vanish if the clip stayed set.
    DrawCommand clipped{sprite("white", {0, 0, 200, 200}), Rect{0, 0, 100, 200}};
    drawCommands({{sprite("quarters"), std::nullopt}, clipped,
                  {sprite("quarters", {150, 150, 50, 50}), std::nullopt}});
    EXPECT_TRUE(near(at(50, 50), {1, 1, 1, 1})) << "white covers the left half";
    EXPECT_TRUE(near(at(150, 50), kGreen)) << "the clip kept the right half";
    EXPECT_TRUE(near(at(160, 160), kRed)) << "the last sprite, unclipped, is on top";

    // An empty rectangle is not the same as no clip: `std::nullopt` leaves a command unrestricted,
    // a zero-sized clip lets nothing through.
    DrawCommand empty{sprite("white"), Rect{50, 50, 0, 0}};
    drawCommands({empty});
    EXPECT_TRUE(near(at(50, 50), kClear)) << "an empty clip hides everything";
}

TEST_F(SdlRendererTest, UnknownAndBrokenArtIsSkippedAndLoggedOnce) {
    // The file stops in the middle of an attribute, so it exists but cannot be parsed, unlike
    // "nosuch", which has no catalogue entry.
    art.writeRaw("broken", "<svg width=\"10\" height=\"10\"><rect x=\"0\" y=\"0\" widt");
    art.catalog.add("broken", {art.dir() / "broken.svg", {10, 10}});
    // Two bad sprites over three frames would log six lines if failures were not remembered. The
    // good sprite comes last, so it shows that the failures before it do not end the frame.
    for (int frame = 0; frame < 3; ++frame)
        draw({sprite("nosuch"), sprite("broken"), sprite("quarters", {0, 0, 100, 100})});
    EXPECT_TRUE(near(at(25, 25), kRed)) << "the good sprite still draws";
    // Fatal, because the checks below index both lines. Their order follows the order of the
    // sprites in the list.
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines[0].find("nosuch"), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[1].find("broken.svg"), std::string::npos) << logLines[1];
}

TEST_F(SdlRendererTest, ScreenshotHoldsTheFrame) {
    draw({sprite("quarters")});
    const auto file = art.dir() / "shot.png";
    std::string error;
    ASSERT_TRUE(screen->savePng(file, &error)) << error;
    SurfacePtr png(IMG_Load(file.c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 200);
    EXPECT_EQ(png->h, 200);
    // Converted because a loaded PNG may come in another pixel layout. On a little-endian machine
    // this format stores its bytes as red, green, blue, alpha, the order in which `px` is read.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    // Rows are `pitch` bytes apart, which may be more than width × 4. This is pixel (50, 150), in
    // the blue bottom-left quarter.
    const auto* px = static_cast<const Uint8*>(rgba->pixels) + 150 * rgba->pitch + 50 * 4;
    EXPECT_TRUE(near(Color::rgba8(px[0], px[1], px[2]), kBlue));

    // The parent directories do not exist, so saving must return false, with an error that names
    // the file.
    EXPECT_FALSE(screen->savePng(art.dir() / "no" / "such" / "dir.png", &error));
    EXPECT_NE(error.find("dir.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace farm
