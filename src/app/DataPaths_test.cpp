// Which data folder a run reads: FARM_ASSETS alone when set, else the install tree beside the
// binary, else the sources (from the build folder); a miss names every place looked in.
#include "app/DataPaths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <ostream>
#include <vector>

namespace farm {
namespace {

namespace fs = std::filesystem;

// Absent and NotGiven differ in what the lookup receives: Absent hands it a path where nothing
// exists, NotGiven hands it no path at all.
enum class Place { Absent, Folder, File, NotGiven };

struct Case {
    const char* what;
    Place chosen, beside, source;
    const char* found;                 // the place expected, or nullptr for an error
    std::vector<const char*> named;    // places whose paths the error must name
    const char* says = "";             // and a hint it must give
};

// Names each case in test listings and failures.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

// The three states in a row stand in the order chosen, beside, source. A row with a found name
// expects success, and its named list stays empty because the test returns before reading it.
const Case kCases[] = {
    {"the chosen folder wins over both others", Place::Folder, Place::Folder, Place::Folder, "chosen", {}},
    {"a missing chosen folder is an error, not a fallback", Place::Absent, Place::Folder, Place::Folder,
     nullptr, {"chosen"}, "FARM_ASSETS"},
    {"a chosen file is not a folder", Place::File, Place::Folder, Place::NotGiven, nullptr, {"chosen"}},
    {"the install tree beside the binary", Place::NotGiven, Place::Folder, Place::Folder, "beside", {}},
    {"the sources when nothing is installed beside", Place::NotGiven, Place::Absent, Place::Folder, "source", {}},
    {"a file beside is passed over", Place::NotGiven, Place::File, Place::Folder, "source", {}},
    {"an installed binary without data names where it looked", Place::NotGiven, Place::Absent,
     Place::NotGiven, nullptr, {"beside"}, "set FARM_ASSETS"},
    {"the build folder's binary without sources names both", Place::NotGiven, Place::Absent, Place::Absent,
     nullptr, {"beside", "source"}},
    {"no binary folder known and no data", Place::NotGiven, Place::NotGiven, Place::NotGiven, nullptr,
     {}, "own folder is unknown"},
};

class DataPathsTest : public ::testing::TestWithParam<Case> {
protected:
    // Each case gets its own fresh root, so folders made for one row cannot satisfy another.
    // mkdtemp overwrites the six X's in place, which is why it is given a writable string and not
    // a literal.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "farm-data-paths-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override { fs::remove_all(root_); }

    // Puts one place on disk and returns the path to pass on. Absent matches none of the three
    // tests, so its path comes back with nothing created there.
    std::optional<fs::path> make(const char* name, Place place) {
        const fs::path p = root_ / name;
        if (place == Place::NotGiven) return std::nullopt;
        if (place == Place::Folder) fs::create_directories(p);
        if (place == Place::File) std::ofstream(p) << "not a folder";
        return p;
    }
    fs::path root_;
};

// Builds the three places under the root, asks findDataDir once, then checks either the folder
// found or the error text, depending on the row.
TEST_P(DataPathsTest, FindsTheFirstFolderOrNamesWhereItLooked) {
    const Case& c = GetParam();
    DataPlaces places;
    places.chosen = make("chosen", c.chosen);
    places.besideBinary = make("beside", c.beside);
    places.sourceTree = make("source", c.source);
    std::string error;
    const std::optional<fs::path> found = findDataDir(places, &error);
    // The expected name is also the subfolder's name, so "beside" means root_/beside must be
    // returned.
    if (c.found) {
        EXPECT_EQ(found, root_ / c.found) << "error: " << error;
        return;
    }
    EXPECT_EQ(found, std::nullopt);
    // Only the listed places are required. An error that names further places still passes.
    for (const char* name : c.named)
        EXPECT_NE(error.find((root_ / name).string()), std::string::npos)
            << "expected " << (root_ / name) << " named in: " << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << "expected '" << c.says << "' in: " << error;
}

INSTANTIATE_TEST_SUITE_P(Places, DataPathsTest, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace farm
