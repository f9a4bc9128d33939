// Text through SDL_ttf: Vietnamese glyphs, layout in the box, outline, and the texture cache.
#include "platform/sdl/TextCache.h"

#include "platform/device/Log.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlTestArt.h"

namespace farm {
namespace {

const Color kClear{0, 0, 0, 1};

// Draws on a 400 by 100 offscreen screen and judges the text by reading pixels back. The screen is
// declared last, so it is destroyed before the catalog and log it was created with.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        screen = OffscreenRenderer::create(400, 100, catalog, log, {}, &error);
        ASSERT_TRUE(screen) << error;
    }
    void draw(const TextDraw& t) {
        DrawList list;
        list.clearColor = kClear;
        list.commands.push_back({t, std::nullopt});
        screen->render(list);
    }
    // White text at 40 px in a box that covers the whole screen; tests change only the fields they
    // are about.
    static TextDraw text(std::string s, TextAlign align = TextAlign::Center) {
        TextDraw t;
        t.text = std::move(s);
        t.box = {0, 0, 400, 100};
        t.fontPx = 40;
        t.color = {1, 1, 1, 1};
        t.align = align;
        return t;
    }
    /// Columns [x0, x1) and rows [y0, y1) that hold any lit pixel.
    bool inkIn(int x0, int x1, int y0 = 0, int y1 = 100) const {
        // The red channel tells white fill from the black background, and a pure blue outline does
        // not count. The 0.3 threshold ignores the faintest edges of smoothed glyphs.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (screen->pixel(x, y).r > 0.3f) return true;
        return false;
    }
    /// The lit pixels, as a coarse signature of what was drawn.
    std::vector<bool> ink() const {
        std::vector<bool> lit;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 400; ++x) lit.push_back(screen->pixel(x, y).r > 0.3f);
        return lit;
    }

    SpriteCatalog catalog;
    Log log;
    std::unique_ptr<OffscreenRenderer> screen;
};

// Asks both font files for each letter first, because a font may draw a placeholder for a missing
// glyph and pixels alone would not show that. The drawing afterwards checks that an accent reaches
// the screen.
TEST_F(TextTest, VietnameseLettersHaveTheirOwnGlyphs) {
    // Every letter of the Vietnamese alphabet with each tone mark, upper and lower case.
    const std::u32string letters =
        U"ÀÁẢÃẠĂẰẮẲẴẶÂẦẤẨẪẬĐÈÉẺẼẸÊỀẾỂỄỆÌÍỈĨỊÒÓỎÕỌÔỒỐỔỖỘƠỜỚỞỠỢÙÚỦŨỤƯỪỨỬỮỰỲÝỶỸỴ"
        U"àáảãạăằắẳẵặâầấẩẫậđèéẻẽẹêềếểễệìíỉĩịòóỏõọôồốổỗộơờớởỡợùúủũụưừứửữựỳýỷỹỵ";
    const FontFiles fonts;
    for (const auto& file : {fonts.regular, fonts.bold}) {
        TTF_Font* font = TTF_OpenFont(file.c_str(), 20);
        // Stops the test here on failure, since the calls below need an open font.
        ASSERT_TRUE(font) << file;
        for (char32_t c : letters)
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, Uint32(c))) << file << " U+" << std::hex << unsigned(c);
        TTF_CloseFont(font);
    }

    // The two strings differ only in the accent, so a difference in the lit pixels must come from
    // it.
    draw(text("Cà chua"));
    const auto accented = ink();
    draw(text("Ca chua"));
    const auto plain = ink();
    EXPECT_TRUE(inkIn(0, 400)) << "the text drew";
    EXPECT_NE(accented, plain) << "the grave accent is drawn, not dropped";
}

TEST_F(TextTest, AlignmentPlacesTheLineInItsBox) {
    struct Case {
        TextAlign align;
        // Whether the first and the last 20 columns hold ink. A short centred word reaches
        // neither.
        bool leftInk, rightInk;
    } cases[] = {{TextAlign::Left, true, false}, {TextAlign::Right, false, true},
                 {TextAlign::Center, false, false}};
    for (const Case& c : cases) {
        draw(text("Mua", c.align));
        EXPECT_EQ(inkIn(0, 20), c.leftInk) << int(c.align);
        EXPECT_EQ(inkIn(380, 400), c.rightInk) << int(c.align);
        EXPECT_TRUE(inkIn(0, 400, 30, 70)) << "centred vertically";
        EXPECT_FALSE(inkIn(0, 400, 0, 15)) << "centred vertically";
    }
}

// One 16 px line centred in the box would lie around rows 40 to 60, so ink both above row 40 and
// below row 60 shows that the text was broken into several lines.
TEST_F(TextTest, LongTextWrapsAtTheBoxWidth) {
    TextDraw t = text("một hai ba bốn năm sáu bảy tám chín mười", TextAlign::Left);
    t.box = {0, 0, 150, 100};
    t.fontPx = 16;
    draw(t);
    // Starts 5 columns past the box's edge at 150, as slack for edge pixels.
    EXPECT_FALSE(inkIn(155, 400)) << "nothing runs past the box";
    EXPECT_TRUE(inkIn(0, 150, 0, 40)) << "the first lines";
    EXPECT_TRUE(inkIn(0, 150, 60, 100)) << "the last lines";
}

// Each row checks the size search by itself and then the drawn result. Full size is 40, so a px
// below 40 means that the text shrank.
TEST_F(TextTest, TextShrinksToFitItsBoxDownToItsSmallestSize) {
    struct Case {
        const char* text;
        Rect box;
        float smallest;
        // Separate answers: text may shrink and fit, or shrink to its smallest size and still not
        // fit.
        bool shrinks, fits;
        int maxLines = 0;
    } cases[] = {
        {"Wooden fence", {0, 0, 400, 50}, 20, false, true},    // one line, room to spare
        {"Wooden fence", {0, 0, 200, 50}, 20, true, true},     // would wrap into a one-line box
        {"Wooden fence", {0, 0, 200, 100}, 20, false, true},   // the box holds both lines
        {"Strawberry", {0, 0, 150, 100}, 20, true, true},      // one word wider than the box
        {"Wooden fence", {0, 0, 200, 50}, 0, false, true},     // no smallest size: never shrinks
        {"a sentence far too long for this box", {0, 0, 120, 30}, 20, true, false},
        {"Wooden fence", {0, 0, 200, 100}, 20, true, true, 1},  // kept to one line
    };
    std::vector<std::string> lines;
    log.captureInto(lines);
    TextCache& cache = screen->renderer().text();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(int(c.box.w)) + "x" +
                     std::to_string(int(c.box.h)));
        TextDraw t = text(c.text);
        t.box = c.box;
        t.minFontPx = c.smallest;
        t.maxLines = c.maxLines;
        // fit only measures and logs nothing, so calling it here does not disturb the count of
        // warnings below.
        const TextCache::Fit fit = cache.fit(t);
        EXPECT_EQ(fit.px < 40, c.shrinks) << fit.px;
        EXPECT_GE(fit.px, c.smallest);
        EXPECT_EQ(fit.fits, c.fits);
        draw(t);
        // The text that cannot fit is left out, as its layout is not promised to stay inside the
        // box.
        if (c.fits) {
            EXPECT_FALSE(inkIn(int(c.box.w) + 1, 400)) << "nothing runs past the box";
        }
    }
    ASSERT_EQ(lines.size(), 1u) << "only the one that cannot fit is reported, when drawn";
    EXPECT_NE(lines[0].find("text overflows its box even at 20 px: \"a sentence"), std::string::npos)
        << lines[0];
}

// At 40 px the outline is 3 px wide, from 40 / 16 = 2.5 rounded up. Counting both colours shows
// that the outline is there and that the fill was laid over it.
TEST_F(TextTest, OutlineSurroundsTheGlyphsInItsColour) {
    TextDraw t = text("88");
    t.outline = true;
    t.outlineColor = {0, 0, 1, 1};
    draw(t);
    int blue = 0, white = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 400; ++x) {
            const Color c = screen->pixel(x, y);
            // The thresholds take only nearly pure colours, so smoothed pixels between blue and
            // white count for neither.
            if (c.b > 0.8f && c.r < 0.2f) ++blue;
            if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++white;
        }
    EXPECT_GT(blue, 50) << "outline pixels";
    EXPECT_GT(white, 50) << "fill pixels";
}

// The cache key leaves alpha out, so the second draw must find the first one's texture and leave
// the render count at 1.
TEST_F(TextTest, FadingAlphaBlendsWithoutRerendering) {
    TextDraw t = text("Lúa");
    draw(t);
    TextDraw faded = t;
    faded.color.a = 0.5f;
    draw(faded);
    EXPECT_EQ(screen->renderer().text().renders(), 1u) << "alpha is applied at draw time";
    float brightest = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 400; ++x) brightest = std::max(brightest, screen->pixel(x, y).r);
    // White at half alpha over black gives 0.5, and the brightest pixel is one that a glyph covers
    // fully.
    EXPECT_NEAR(brightest, 0.5f, 0.05f);
}

// The loop draws the text again before each step of the frame number, so its age never passes the
// 3 frames allowed.
TEST_F(TextTest, TexturesAreKeptWhileUsedAndDroppedWhenStale) {
    TextCache& cache = screen->renderer().text();
    TextDraw t = text("10");
    for (int i = 0; i < 5; ++i) {
        draw(t);
        cache.nextFrame(3);  // the frame after draw
    }
    EXPECT_EQ(cache.renders(), 1u) << "an unchanged text is rendered once";
    t.text = "9";
    draw(t);
    EXPECT_EQ(cache.renders(), 2u) << "a changed string renders again";
    EXPECT_EQ(cache.size(), 2u);
    // By the fourth call an unused text is 4 frames old, past the 3 kept, so five calls are enough
    // for both strings.
    for (int i = 0; i < 5; ++i) cache.nextFrame(3);
    EXPECT_EQ(cache.size(), 0u) << "unused textures are dropped";
    EXPECT_FALSE(cache.get(text(""))) << "empty text draws nothing";
}

// Calls get directly, without drawing, so the test itself decides which labels are used in which
// frame.
TEST(TextBudget, PastItsBudgetTheLeastRecentlyUsedTexturesGoFirst) {
    SpriteCatalog catalog;
    Log log;
    auto label = [](int n) {
        TextDraw t;
        t.text = std::to_string(100000 + n);  // six digits: every label has one size
        t.fontPx = 40;
        return t;
    };
    std::string error;
    RendererOptions options;
    // A first renderer measures the bytes of one label, so the budget for exactly three does not
    // rest on assumed font metrics.
    auto probe = OffscreenRenderer::create(400, 100, catalog, log, options, &error);
    ASSERT_TRUE(probe) << error;
    probe->renderer().text().get(label(0));
    options.textBudgetBytes = 3 * probe->renderer().text().bytes();  // three labels
    auto screen = OffscreenRenderer::create(400, 100, catalog, log, options, &error);
    ASSERT_TRUE(screen) << error;
    TextCache& cache = screen->renderer().text();
    // The last three go over the budget, but all six carry the current frame's number and eviction
    // finds nothing it may drop.
    for (int n = 0; n < 6; ++n) cache.get(label(n));  // one frame uses all six
    EXPECT_EQ(cache.size(), 6u) << "textures in use this frame are never dropped";
    // Under the default of 120 frames nothing is stale yet; the call only makes the six labels old
    // enough to evict.
    cache.nextFrame();
    // A hit only refreshes the entry's frame number. Eviction runs when a new texture is added,
    // which is the next call.
    cache.get(label(0));  // used again: the most recent
    // Seven labels now stand against room for three, so four of labels 1 to 5 go; 0 and 6 belong
    // to this frame and stay.
    cache.get(label(6));
    EXPECT_LE(cache.bytes(), options.textBudgetBytes);
    const size_t renders = cache.renders();
    cache.get(label(0));
    cache.get(label(6));
    EXPECT_EQ(cache.renders(), renders) << "the two used this frame were kept";
    for (int n = 1; n <= 5; ++n) cache.get(label(n));
    EXPECT_EQ(cache.renders(), renders + 4)
        << "of the five older ones, the one the budget left room for was kept";
}

// Only the bold path is broken, so the regular face has to open first and the error must come from
// the second check.
TEST(TextFonts, MissingFontIsNamed) {
    std::string error;
    SpriteCatalog catalog;
    Log log;
    RendererOptions options;
    // Creation opens both faces at once, so no text needs to be drawn for this to fail.
    options.fonts.bold = "/nonexistent/DejaVuSans-Bold.ttf";
    EXPECT_FALSE(OffscreenRenderer::create(10, 10, catalog, log, options, &error));
    EXPECT_NE(error.find("cannot open font /nonexistent/DejaVuSans-Bold.ttf"), std::string::npos)
        << error;
}

}  // namespace
}  // namespace farm
