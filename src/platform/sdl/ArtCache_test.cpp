// SVG rasterisation at quantised scales, the texture budget, and the load-time art check.
#include "platform/sdl/ArtCache.h"

#include "platform/device/Log.h"
#include "platform/sdl/SdlTestArt.h"
#include "platform/sdl/SvgRaster.h"

namespace farm {
namespace {

// 0.5 lies between 1.1^-8 and 1.1^-7 and goes up to the latter, 0.513; 3 goes up to 1.1^12. The
// exact 1.1 must stay on its own step, and zero and negative scales fall back to 1.
TEST(ArtCacheScale, RoundsUpToTenPercentSteps) {
    struct Case {
        float scale, expected;
    } cases[] = {{1, 1}, {1.05f, 1.1f}, {1.1f, 1.1f}, {1.15f, 1.21f}, {0.95f, 1},
                 {0.5f, 0.5131581f}, {3, 3.138428f}, {0, 1}, {-2, 1}};
    for (const Case& c : cases)
        EXPECT_NEAR(ArtCache::quantiseScale(c.scale), c.expected, 1e-4) << "scale " << c.scale;
}

// Gives each test a small catalogue, a software renderer that needs no window, and a log whose
// lines can be read back. "huge" is larger than the texture cap and large enough to go to the
// worker in asynchronous mode.
class ArtCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        art.addSolid("a", "#ff0000");
        art.addSolid("b", "#00ff00");
        art.addSolid("huge", "#0000ff", 8000, 2000);
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_TRUE(renderer) << sdlError();
        log.captureInto(logLines);
    }
    TestArt art;
    Log log;
    std::vector<std::string> logLines;
    // Declared before the renderer so that it is destroyed after it, as the renderer draws into
    // this surface. Each test's cache is a local, so its textures go before both.
    SurfacePtr surface;
    RendererPtr renderer;
};

TEST_F(ArtCacheTest, NearbyScalesShareOneRasterisation) {
    ArtCache cache(renderer.get(), art.catalog, log);
    ArtCache::Sprite* a = cache.find("a");
    ASSERT_TRUE(a);
    ArtCache::Art first = cache.texture(*a, 1.0f);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.width, 100);
    // 0.97 rounds up to step 0, the same as 1.0, so the very same texture must come back.
    EXPECT_EQ(cache.texture(*a, 0.97f).texture, first.texture);
    EXPECT_EQ(cache.rasterisations(), 1u);

    ArtCache::Art bigger = cache.texture(*a, 1.5f);
    EXPECT_EQ(bigger.width, 161) << "1.5 rounds up to 1.1^5";
    EXPECT_NEAR(bigger.scale, 1.61f, 0.01f);
    EXPECT_EQ(cache.rasterisations(), 2u);
    EXPECT_EQ(cache.textureCount(), 2u);
    EXPECT_EQ(cache.bytes(), size_t(100 * 100 + 161 * 161) * 4);
}

TEST_F(ArtCacheTest, HugeRasterisationsAreCappedAndKeepTheirProportions) {
    ArtCache cache(renderer.get(), art.catalog, log);
    ArtCache::Art huge = cache.texture(*cache.find("huge"), 2);
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge.width, 4096);
    // The height follows the capped width: 2000 × 4096 / 8000 = 1024.
    EXPECT_EQ(huge.height, 1024);
    EXPECT_NEAR(huge.scale, 4096.f / 8000, 1e-4);
}

TEST_F(ArtCacheTest, BudgetEvictsTheLeastRecentlyUsedButNeverThisFrame) {
    const size_t one = 100 * 100 * 4;
    // The budget is 100,000 bytes, room for two and a half textures of 100 × 100.
    ArtCache cache(renderer.get(), art.catalog, log, one * 5 / 2);
    ArtCache::Sprite* a = cache.find("a");
    ArtCache::Sprite* b = cache.find("b");
    cache.texture(*a, 1);
    cache.texture(*b, 1);
    cache.nextFrame();
    // Touching b stamps it with the new frame, which leaves a at 1.0 as the one texture that may
    // go. Adding 48,400 bytes to 80,000 passes the budget, and dropping a's 40,000 brings it to
    // 88,400.
    cache.texture(*b, 1);
    cache.texture(*a, 1.1f);  // over the budget: the oldest, a at 1.0, goes
    EXPECT_EQ(cache.textureCount(), 2u);
    EXPECT_EQ(cache.bytes(), one + size_t(110 * 110 * 4));
    EXPECT_EQ(cache.rasterisations(), 3u);

    cache.texture(*a, 1);  // made again; all else is in use this frame, so nothing goes
    EXPECT_EQ(cache.rasterisations(), 4u);
    EXPECT_EQ(cache.textureCount(), 3u);
    EXPECT_GT(cache.bytes(), one * 5 / 2);

    // In the new frame nothing is protected until it is asked for again, so the next two calls
    // shield both of a's steps and leave b at 1.0 exposed.
    cache.nextFrame();
    cache.texture(*a, 1);
    cache.texture(*a, 1.05f);
    EXPECT_EQ(cache.rasterisations(), 4u) << "both of a's steps are still cached";
    // The 51 × 51 texture adds 10,404 bytes to 128,400; without b's 40,000 the total is 98,804,
    // just within the budget.
    cache.texture(*b, 0.5f);  // a new step: b at 1.0, unused this frame, goes
    EXPECT_EQ(cache.textureCount(), 3u);
    cache.texture(*b, 1);
    EXPECT_EQ(cache.rasterisations(), 6u) << "b at 1.0 had been evicted";
}

TEST_F(ArtCacheTest, AsyncModeShowsAPreviewUntilTheWorkerIsDoneThenDropsIt) {
    ArtCache cache(renderer.get(), art.catalog, log);
    cache.setAsync(true);
    ArtCache::Sprite* huge = cache.find("huge");
    ArtCache::Art preview = cache.texture(*huge, 0.5f);
    ASSERT_TRUE(preview);
    EXPECT_LE(long(preview.width) * preview.height, ArtCache::kSyncPixels) << "made at once, small";
    // Waits for the worker, which makes the outcome independent of thread timing; the next call
    // must find the full size in place.
    cache.finishPending();
    ArtCache::Art full = cache.texture(*huge, 0.5f);
    EXPECT_EQ(full.width, 4096) << "8000 px at 0.5 rounds up to 0.513 and is capped at 4096";
    EXPECT_EQ(cache.textureCount(), 1u) << "the preview is kept beside the full size";
    EXPECT_EQ(cache.bytes(), size_t(4096) * 1024 * 4);

    ArtCache::Art small = cache.texture(*cache.find("a"), 1.f);
    EXPECT_EQ(small.width, 100) << "small art is always made at once";
}

TEST_F(ArtCacheTest, AsyncZoomShowsTheNearestSizeAndMakesOnlyTheNewest) {
    ArtCache cache(renderer.get(), art.catalog, log);
    cache.setAsync(true);
    ArtCache::Sprite* huge = cache.find("huge");
    cache.texture(*huge, 0.2f);  // preview now, 0.2 on the worker
    // Takes in the size for 0.2 and drops its preview, so the zoom below starts from one finished
    // level.
    cache.finishPending();
    const size_t made = cache.rasterisations();
    const ArtCache::Art at02 = cache.texture(*huge, 0.2f);
    // These scales fall on four different steps, -14, -12, -11 and -9, and each call submits a new
    // job. Nothing takes results in during the loop, so texture() can only show the size made for
    // 0.2.
    for (float scale : {0.25f, 0.3f, 0.35f, 0.4f}) {
        const ArtCache::Art shown = cache.texture(*huge, scale);
        EXPECT_TRUE(shown.texture == at02.texture || shown.scale > at02.scale)
            << "a finished size is shown while zooming";
    }
    cache.finishPending();
    // Had each of the four jobs been carried out and kept, the difference would be 4.
    EXPECT_LE(cache.rasterisations() - made, 2u) << "queued sizes were replaced by the newest";
    EXPECT_NEAR(cache.texture(*huge, 0.4f).scale, ArtCache::quantiseScale(0.4f), 0.01f);
}

TEST_F(ArtCacheTest, PrepareMakesAFramesNewArtTogether) {
    ArtCache cache(renderer.get(), art.catalog, log);
    ArtCache::Sprite* a = cache.find("a");
    ArtCache::Sprite* b = cache.find("b");
    // The repeated pair must be made once, and 2.0 is a step of its own, which leaves three
    // rasterisations from four requests.
    cache.prepare({{a, 1.f}, {b, 1.f}, {a, 1.f}, {a, 2.f}});
    EXPECT_EQ(cache.rasterisations(), 3u) << "each missing size once";
    cache.texture(*a, 1.f);
    cache.texture(*b, 1.f);
    cache.texture(*a, 2.f);
    EXPECT_EQ(cache.rasterisations(), 3u) << "texture() finds them made";
}

TEST_F(ArtCacheTest, UnknownNamesAreLoggedOnce) {
    ArtCache cache(renderer.get(), art.catalog, log);
    EXPECT_FALSE(cache.find("nosuch"));
    // The second lookup fails just like the first but finds the name already in the cache's set of
    // unknown names, so it adds no log line.
    EXPECT_FALSE(cache.find("nosuch"));
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("\"nosuch\""), std::string::npos);
}

// One drawing that checkArt() must refuse, with words its report has to contain.
struct BadArt {
    const char* name;
    const char* text;  // null: the file is missing
    const char* reason;
};

TEST(ArtCheck, NamesEveryFileThatCannotBeDrawn) {
    TestArt art;
    art.addSolid("good", "#ffffff");
    // Files without a usable size never get here: the catalogue refuses them at load.
    const BadArt bad[] = {
        {"missing", nullptr, "cannot read"},
        {"truncated", "<svg width=\"10\" height=\"10\"><rect x=\"0\" y=\"0\" wid", "empty"},
        {"empty", "<svg width=\"10\" height=\"10\"></svg>", "empty"},
        {"unsupported", "<svg width=\"10\" height=\"10\"><text x=\"1\" y=\"9\">A</text></svg>", "empty"},
        {"cut", "<svg width=\"10\" height=\"10\"><rect width=\"10\" height=\"10\" fill=\"#f00\"/><rect x=", "cut short"},
    };
    for (const BadArt& b : bad) {
        const auto file = art.dir() / (std::string(b.name) + ".svg");
        if (b.text) art.writeRaw(b.name, b.text);
        // Entries are added by hand with a size of 10 × 10, so a missing or broken file still
        // reaches checkArt(). For the null text no file is written, yet the entry exists.
        art.catalog.add(b.name, {file, {10, 10}});
    }
    std::string error;
    EXPECT_FALSE(checkArt(art.catalog, &error));
    for (const BadArt& b : bad) {
        const std::string file = (art.dir() / (std::string(b.name) + ".svg")).string();
        const auto line = error.find(file + ": ");
        // Asserted rather than expected, because the search on the next line starts from this
        // position.
        ASSERT_NE(line, std::string::npos) << b.name << " is named in:\n" << error;
        EXPECT_NE(error.find(b.reason, line), std::string::npos) << b.name << ": " << error;
    }
    EXPECT_EQ(error.find("good"), std::string::npos) << error;
    // Five failing files give four line breaks: the breaks stand between the lines, with none
    // after the last.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 4) << "one line per failing file";
}

TEST(ArtCheck, PassesTheGameArt) {
    const SpriteCatalog catalog = SpriteCatalog::load(FARM_DATA_DIR "/art");
    // An empty catalogue would pass the check below without testing anything.
    ASSERT_GT(catalog.size(), 0u);
    std::string error;
    EXPECT_TRUE(checkArt(catalog, &error)) << error;
}

}  // namespace
}  // namespace farm
