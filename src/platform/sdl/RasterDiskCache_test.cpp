// Rasterised art kept on disk: a kept entry gives back exactly the pixels of a fresh
// rasterisation; a changed drawing or another size misses; a damaged or foreign entry is
// ignored and rewritten; a cache folder that cannot be written costs nothing but the saving;
// a shipped folder is read first, never written, and a bad entry there is passed over; the
// packed entries a build ships give back the same pixels, and a damaged one is passed over.
#include "platform/sdl/RasterDiskCache.h"

#include <cstring>
#include <fstream>

#include "platform/sdl/SdlTestArt.h"
#include "platform/sdl/SvgRaster.h"

namespace farm {
namespace {

/// Whether two surfaces hold the same size and the same pixel bytes.
::testing::AssertionResult samePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b) return ::testing::AssertionFailure() << "a surface is missing";
    if (a->w != b->w || a->h != b->h)
        return ::testing::AssertionFailure() << a->w << "x" << a->h << " against " << b->w << "x" << b->h;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                        static_cast<const char*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0)
            return ::testing::AssertionFailure() << "row " << y << " differs";
    return ::testing::AssertionSuccess();
}

struct RasterDiskCacheTest : ::testing::Test {
    TestArt art;
    std::filesystem::path dir = art.dir() / "cache";
    std::filesystem::path svg = art.addSolid("red", "#ff0000", 40, 20);
    std::string error;

    SurfacePtr fresh(int w = 40, int h = 20) { return rasteriseSvg(svg, w, h, &error); }
    /// The entry a first rasterisation through a cache leaves on disk.
    std::filesystem::path keptEntry() {
        RasterDiskCache cache(dir);
        EXPECT_TRUE(rasteriseArt(&cache, svg, 40, 20, &error)) << error;
        auto file = cache.entryFile(svg, 40, 20);
        EXPECT_TRUE(std::filesystem::exists(file));
        return file;
    }
    std::string read(const std::filesystem::path& f) {
        std::ifstream in(f, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void write(const std::filesystem::path& f, const std::string& bytes) {
        std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes;
    }
};

TEST_F(RasterDiskCacheTest, AKeptEntryGivesBackTheFreshPixels) {
    keptEntry();
    RasterDiskCache later(dir);  // a later run
    SurfacePtr kept = later.load(svg, 40, 20);
    ASSERT_TRUE(kept) << "no entry after a rasterisation through the cache";
    EXPECT_TRUE(samePixels(kept.get(), fresh().get()));
}

TEST_F(RasterDiskCacheTest, ADrawingChangedOnDiskOrAnotherSizeMisses) {
    keptEntry();
    {
        RasterDiskCache later(dir);
        EXPECT_FALSE(later.load(svg, 80, 40)) << "another size";
    }
    art.addSolid("red", "#0000ff", 40, 20);  // the same file, now blue
    RasterDiskCache later(dir);
    EXPECT_FALSE(later.load(svg, 40, 20)) << "the entry of the old drawing was used";
    SurfacePtr s = rasteriseArt(&later, svg, 40, 20, &error);
    EXPECT_TRUE(samePixels(s.get(), fresh().get())) << "not the new drawing";
}

TEST_F(RasterDiskCacheTest, ADamagedOrForeignEntryIsIgnoredAndRewritten) {
    // Each damage flips a byte, keeps only a prefix or appends bytes to a sound entry.
    constexpr size_t kNone = std::string::npos;
    constexpr size_t kWidth = 16;  // the header's width, after the magic and the content hash
    struct Case {
        const char* what;
        size_t flip = kNone;  // a byte whose bits are changed
        size_t keep = kNone;
        std::string append;
        bool foreign = false;  // every byte replaced
    };
    const Case cases[] = {
        {"a pixel changed", 1000, kNone, "", false},
        {"the header's size changed", kWidth, kNone, "", false},
        {"cut short", kNone, 3000, "", false},
        {"cut inside its header", kNone, 12, "", false},
        {"empty", kNone, 0, "", false},
        {"bytes after the pixels", kNone, kNone, "more", false},
        {"another program's file", kNone, kNone, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        const auto file = keptEntry();
        const std::string sound = read(file);
        std::string damaged = c.foreign ? std::string(sound.size(), 'x') : sound;
        if (c.flip != kNone) damaged[c.flip] = char(damaged[c.flip] ^ 0x41);
        damaged = damaged.substr(0, c.keep) + c.append;
        write(file, damaged);
        RasterDiskCache later(dir);
        EXPECT_FALSE(later.load(svg, 40, 20)) << "a damaged entry was trusted";
        SurfacePtr s = rasteriseArt(&later, svg, 40, 20, &error);
        EXPECT_TRUE(samePixels(s.get(), fresh().get()));
        EXPECT_EQ(read(file), sound) << "the entry was not rewritten";
    }
}

TEST_F(RasterDiskCacheTest, AShippedEntryIsReadAndNeverWritten) {
    const std::filesystem::path shipped = art.dir() / "shipped";
    std::filesystem::create_directories(shipped);
    const auto name = keptEntry().filename();
    std::filesystem::rename(dir / name, shipped / name);  // what the build leaves
    RasterDiskCache cache(dir, shipped);
    SurfacePtr s = rasteriseArt(&cache, svg, 40, 20, &error);
    EXPECT_TRUE(samePixels(s.get(), fresh().get())) << error;
    EXPECT_FALSE(std::filesystem::exists(dir / name)) << "a shipped entry was copied, or rasterised again";

    // Another size is made and kept in the own folder, not the shipped one.
    ASSERT_TRUE(rasteriseArt(&cache, svg, 80, 40, &error)) << error;
    const auto other = cache.entryFile(svg, 80, 40);
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_FALSE(std::filesystem::exists(shipped / other.filename()));
}

TEST_F(RasterDiskCacheTest, ADamagedOrStaleShippedEntryIsPassedOver) {
    const std::filesystem::path shipped = art.dir() / "shipped";
    std::filesystem::create_directories(shipped);
    const auto name = keptEntry().filename();
    std::filesystem::remove(dir / name);
    // A sound entry of another drawing, of the same size, under this drawing's name.
    TestArt other;
    const auto blue = other.addSolid("red", "#0000ff", 40, 20);
    RasterDiskCache blueCache(other.dir() / "cache");
    ASSERT_TRUE(rasteriseArt(&blueCache, blue, 40, 20, &error)) << error;
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"cut short", "IFARTPX2 and no more"},
        {"another drawing's pixels", read(blueCache.entryFile(blue, 40, 20))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        write(shipped / name, c.bytes);
        RasterDiskCache cache(dir, shipped);
        SurfacePtr s = rasteriseArt(&cache, svg, 40, 20, &error);
        EXPECT_TRUE(samePixels(s.get(), fresh().get())) << "the bad shipped entry was drawn";
        EXPECT_EQ(read(shipped / name), c.bytes) << "the shipped folder was written";
        EXPECT_TRUE(std::filesystem::exists(dir / name)) << "the fresh pixels were not kept";
    }
}

/// A shipped folder holding the packed entry of `file` at `w` × `h`, as the build leaves it.
struct PackedShipped : RasterDiskCacheTest {
    std::filesystem::path shipped = art.dir() / "shipped";
    std::filesystem::path packedEntry(const std::filesystem::path& file, int w, int h) {
        RasterDiskCache made(art.dir() / "made");
        EXPECT_TRUE(rasteriseArt(&made, file, w, h, &error)) << error;
        EXPECT_TRUE(RasterDiskCache::pack(made.entryFile(file, w, h), shipped, &error)) << error;
        auto packed = shipped / made.entryFile(file, w, h).filename().replace_extension(".pxz");
        EXPECT_TRUE(std::filesystem::exists(packed));
        return packed;
    }
};

TEST_F(PackedShipped, APackedEntryGivesBackTheFreshPixels) {
    // One band, and a picture of several bands with a short last one.
    const std::filesystem::path tall = art.add("tall", 30, 150,
                                               TestArt::rect(0, 0, 30, 70, "#ff0000") +
                                                   TestArt::rect(0, 70, 30, 40, "#00ff00") +
                                                   "<circle cx=\"15\" cy=\"128\" r=\"11.5\" fill=\"#0000ff\" "
                                                   "fill-opacity=\"0.5\"/>");
    struct Case {
        std::filesystem::path file;
        int w, h;
    };
    for (const Case& c : {Case{svg, 40, 20}, Case{tall, 30, 150}}) {
        SCOPED_TRACE(c.file.filename().string());
        const auto packed = packedEntry(c.file, c.w, c.h);
        EXPECT_LT(std::filesystem::file_size(packed), size_t(c.w) * c.h * 4) << "not packed";
        RasterDiskCache cache(dir, shipped);
        SurfacePtr s = rasteriseArt(&cache, c.file, c.w, c.h, &error);
        EXPECT_TRUE(samePixels(s.get(), rasteriseSvg(c.file, c.w, c.h, &error).get()));
        EXPECT_FALSE(std::filesystem::exists(cache.entryFile(c.file, c.w, c.h))) << "rasterised again";
    }
}

TEST_F(PackedShipped, ADamagedPackedEntryIsPassedOver) {
    const auto packed = packedEntry(svg, 40, 20);
    const std::string sound = read(packed);
    constexpr size_t kHeader = 40, kFirstBand = kHeader + 4;
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string flipped = sound, huge = sound;
    flipped[kFirstBand + 60] = char(flipped[kFirstBand + 60] ^ 0x41);  // inside the PNG's data
    huge.replace(kHeader, 4, "\xff\xff\xff\x7f");                    // a band longer than the file
    const Case cases[] = {
        {"a byte of the picture changed", flipped},
        {"a band's length past the end", huge},
        {"cut inside a band", sound.substr(0, sound.size() - 10)},
        {"cut after its header", sound.substr(0, kHeader)},
        {"bytes after the last band", sound + "more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        write(packed, c.bytes);
        RasterDiskCache cache(dir, shipped);
        EXPECT_FALSE(cache.load(svg, 40, 20)) << "a damaged packed entry was trusted";
        SurfacePtr s = rasteriseArt(&cache, svg, 40, 20, &error);
        EXPECT_TRUE(samePixels(s.get(), fresh().get()));
        EXPECT_EQ(read(packed), c.bytes) << "the shipped folder was written";
    }
}

TEST_F(RasterDiskCacheTest, PackingRefusesWhatIsNotASoundEntry) {
    const auto file = keptEntry();
    const std::string sound = read(file);
    write(file, sound.substr(0, sound.size() - 1));
    EXPECT_FALSE(RasterDiskCache::pack(file, art.dir() / "out", &error));
    EXPECT_NE(error.find(file.filename().string()), std::string::npos) << error;
    write(file, "not an entry at all");
    EXPECT_FALSE(RasterDiskCache::pack(file, art.dir() / "out", &error));
    EXPECT_NE(error.find("not an art cache entry"), std::string::npos) << error;
}

TEST_F(RasterDiskCacheTest, AFolderThatCannotBeWrittenStillRasterises) {
    write(art.dir() / "not-a-folder", "a file where the cache folder would be");
    RasterDiskCache cache(art.dir() / "not-a-folder" / "art");
    SurfacePtr s = rasteriseArt(&cache, svg, 40, 20, &error);
    EXPECT_TRUE(samePixels(s.get(), fresh().get())) << error;
    EXPECT_FALSE(cache.load(svg, 40, 20));
}

TEST_F(RasterDiskCacheTest, AFileThatCannotBeReadFailsAsWithoutACache) {
    RasterDiskCache cache(dir);
    EXPECT_FALSE(rasteriseArt(&cache, art.dir() / "gone.svg", 40, 20, &error));
    EXPECT_NE(error.find("gone.svg"), std::string::npos) << error;
}

TEST(RasterDiskCacheDir, FollowsXdgCacheHomeElseHome) {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const std::string savedXdg = xdg ? xdg : "";
    setenv("XDG_CACHE_HOME", "/tmp/xdg-cache", 1);
    EXPECT_EQ(RasterDiskCache::defaultDir(), std::filesystem::path("/tmp/xdg-cache/isofarm/art"));
    setenv("XDG_CACHE_HOME", "", 1);
    const char* home = std::getenv("HOME");
    if (home && *home) {
        EXPECT_EQ(RasterDiskCache::defaultDir(), std::filesystem::path(home) / ".cache/isofarm/art");
    }
    if (xdg) setenv("XDG_CACHE_HOME", savedXdg.c_str(), 1);
    else unsetenv("XDG_CACHE_HOME");
}

}  // namespace
}  // namespace farm
