// Reading art sizes from SVG files and pivots/borders from the manifest.
#include "platform/render/SpriteCatalog.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/scene/DataFile.h"

namespace farm {
namespace {

namespace fs = std::filesystem;

// Gives each test a directory of its own, named after the random seed and the test, so that tests
// do not see one another's files.
struct SpriteCatalogTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("farm-art-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that was cut short may have left under the same name.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& rel, const std::string& text) {
        // An ofstream does not create directories, so a name such as crops/wheat.svg needs its
        // parent made first.
        fs::create_directories((dir / rel).parent_path());
        // The temporary stream is closed at the end of the statement, so the text is on file
        // before load() reads it.
        std::ofstream(dir / rel) << text;
    }
    /// The DataError message of loading, or "" when it loads.
    std::string loadError() {
        // Other kinds of exception pass through and fail the test, so a filesystem error cannot
        // pose as a reported one.
        try {
            SpriteCatalog::load(dir);
        } catch (const DataError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(SpriteCatalogTest, NaturalSizeFromTheRootElement) {
    // A width of 100% is relative and gives way to the viewBox. A height of 10px with a box of 100
    // x 50 gives a width of 10 * 100 / 50 = 20, and 1in and 72pt both come to 96. The last case
    // puts a byte order mark, a declaration, a comment and a doctype holding '>' before a prefixed
    // root.
    struct Case {
        const char* svg;
        Vec2 size;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="145" height="73">)", {145, 73}},
        {R"(<svg viewBox="0 0 220 90">)", {220, 90}},
        {R"(<svg viewBox="10,10,64,32" width="100%">)", {64, 32}},
        {R"(<svg width="200" viewBox="0 0 100 50">)", {200, 100}},
        {R"(<svg height="10px" viewBox="0 0 100 50">)", {20, 10}},
        {R"(<svg width='1in' height='72pt'>)", {96, 96}},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- drawn by hand -->\n"
         "<!DOCTYPE svg [ <!ENTITY x \"<>\"> ]>\n<svg:svg width=\"3\" height=\"4\"/>",
         {3, 4}},
    };
    // The closing tag is added even after the self-closing root, which does no harm because
    // reading stops at the root's start tag.
    for (size_t i = 0; i < std::size(cases); ++i)
        write("case" + std::to_string(i) + ".svg", std::string(cases[i].svg) + "</svg>");
    SpriteCatalog catalog = SpriteCatalog::load(dir);
    ASSERT_EQ(catalog.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SpriteInfo* info = catalog.find("case" + std::to_string(i));
        ASSERT_NE(info, nullptr) << i;
        // The tolerance is for the unit conversions, which are done in float.
        EXPECT_NEAR(info->size.x, cases[i].size.x, 1e-3) << cases[i].svg;
        EXPECT_NEAR(info->size.y, cases[i].size.y, 1e-3) << cases[i].svg;
    }
}

TEST_F(SpriteCatalogTest, NamesAreRelativePathsAndTheManifestSetsPivotAndBorders) {
    write("crops/wheat.svg", R"(<svg width="145" height="130"></svg>)");
    write("ui/panel.svg", R"(<svg width="300" height="200"></svg>)");
    // Neither this file nor the manifest may be counted as a sprite, hence the size of 2 below.
    write("notes.txt", "not art");
    write("sprites.json", R"({"crops/wheat": {"pivot": [0.5, 0.78]},
                              "ui/panel": {"slice": [24, 24, 24, 30]}})");
    SpriteCatalog catalog = SpriteCatalog::load(dir);
    EXPECT_EQ(catalog.size(), 2u);
    const SpriteInfo* wheat = catalog.find("crops/wheat");
    ASSERT_NE(wheat, nullptr);
    EXPECT_EQ(wheat->pivot, (Vec2{0.5f, 0.78f}));
    EXPECT_EQ(wheat->file, dir / "crops/wheat.svg");
    const SpriteInfo* panel = catalog.find("ui/panel");
    ASSERT_NE(panel, nullptr);
    // The manifest gives the panel no pivot, so the default centre stays.
    EXPECT_EQ(panel->pivot, (Vec2{0.5f, 0.5f}));
    // Index 3 is the bottom border, the one value that differs from the others and so shows that
    // their order is kept.
    EXPECT_EQ(panel->slice[3], 30);
    EXPECT_EQ(catalog.find("notes"), nullptr);
}

TEST_F(SpriteCatalogTest, BadArtOrManifestNamesFilePlaceAndReason) {
    // Each case breaks one thing, and the parts expected in the message are the file, the place
    // and the reason where they matter. Places in the manifest are paths of keys and indexes
    // counted from 0: /a/slice/1 is the second border of sprite a.
    struct Case {
        const char* what;
        const char* svg;       // written as a.svg
        const char* manifest;  // null: no sprites.json
        std::vector<std::string> expected;  // parts of the message
    } cases[] = {
        {"svg without size", R"(<svg xmlns="x"><rect/></svg>)", nullptr,
         {"a.svg", "<svg>", "no usable size"}},
        {"relative size, no viewBox", R"(<svg width="50%" height="50%"/>)", nullptr,
         {"a.svg", "no usable size"}},
        {"not an svg", R"(<html width="3" height="3"/>)", nullptr, {"a.svg", "<html>"}},
        {"malformed json", R"(<svg width="3" height="3"/>)", R"({"a": {"pivot": [0.5, )",
         {"sprites.json", "line"}},
        {"unknown name", R"(<svg width="3" height="3"/>)", R"({"b": {"pivot": [0.5, 0.5]}})",
         {"sprites.json", "/b", "no such sprite"}},
        {"pivot of one number", R"(<svg width="3" height="3"/>)", R"({"a": {"pivot": [0.5]}})",
         {"sprites.json", "/a/pivot"}},
        {"misspelt field", R"(<svg width="3" height="3"/>)", R"({"a": {"pivto": [0.5, 0.5]}})",
         {"sprites.json", "/a/pivto"}},
        {"negative border", R"(<svg width="30" height="30"/>)",
         R"({"a": {"slice": [1, -1, 1, 1]}})", {"sprites.json", "/a/slice/1"}},
        {"borders wider than the art", R"(<svg width="30" height="30"/>)",
         R"({"a": {"slice": [20, 1, 20, 1]}})", {"sprites.json", "/a/slice", "do not fit"}},
        {"not an object", R"(<svg width="3" height="3"/>)", R"([1, 2])", {"sprites.json"}},
    };
    for (const Case& c : cases) {
        // Starts each case from an empty directory; a manifest left by an earlier case would be
        // read by one that has none.
        fs::remove_all(dir);
        fs::create_directories(dir);
        write("a.svg", c.svg);
        if (c.manifest) write("sprites.json", c.manifest);
        std::string message = loadError();
        // An empty message means that loading succeeded, and there would be nothing to search for
        // the expected parts.
        ASSERT_FALSE(message.empty()) << c.what << ": loaded without an error";
        for (const std::string& part : c.expected)
            EXPECT_NE(message.find(part), std::string::npos)
                << c.what << ": expected '" << part << "' in: " << message;
    }
}

TEST_F(SpriteCatalogTest, MissingDirectoryIsADataError) {
    // The directory check comes before the walk, which would throw a filesystem error instead.
    EXPECT_THROW(SpriteCatalog::load(dir / "nowhere"), DataError);
}

// Uses no fixture, since it reads the game's own art directory. Each SVG found there is measured
// and the manifest, if present, is applied in full, so one bad file makes load() throw and the
// test fail.
TEST(SpriteCatalogGameArt, TheShippedArtLoads) {
    SpriteCatalog catalog = SpriteCatalog::load(fs::path(FARM_DATA_DIR) / "art");
    EXPECT_GT(catalog.size(), 0u);
}

}  // namespace
}  // namespace farm
