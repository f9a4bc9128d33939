// Data files: every bad value is reported with its file, its JSON pointer and a readable reason.
#include "platform/scene/DataFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

namespace farm {
namespace {

// One row of the table: `read` runs on the root of `json` and has to end in a DataError whose
// pointer and reason equal `path` and `reason` exactly. The file name is not part of a row, as the
// test body fixes it.
struct BadValueCase {
    const char* what;
    const char* json;
    std::function<void(const DataNode& root)> read;
    const char* path;
    const char* reason;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadValueCase. Without it a failing case would be printed as raw bytes instead of its `what`.
void PrintTo(const BadValueCase& c, std::ostream* os) { *os << c.what; }

class DataFileBadValue : public ::testing::TestWithParam<BadValueCase> {};

TEST_P(DataFileBadValue, ReportsPathAndReason) {
    const BadValueCase& c = GetParam();
    try {
        // Parsing sits inside the try because a row may fail here already: the duplicate field
        // case throws from parse, and its `read` is empty.
        const DataFile file = DataFile::parse(c.json, "test.json");
        c.read(file.root());
        // Reached only when nothing was thrown. FAIL() records the failure and returns from the
        // test, so the catch block is not entered.
        FAIL() << "no DataError for: " << c.what;
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), "test.json");
        EXPECT_EQ(e.path(), c.path);
        EXPECT_EQ(e.reason(), c.reason);
    }
}

// Both ends are accepted, so 10 would pass and 11 is the first value refused above. At namespace
// scope the lambdas below can use it without a capture.
const IntRange kCropId = IntRange::between(0, 10);

// The pointer names the place at fault. A missing or unknown member gets its own pointer (/a/name,
// /a/colour), while a container of the wrong type gets the container's, which is "" for the root
// array. Inside a token "/" is written ~1 and "~" is written ~0, so member "c~d" of "a/b" is
// reported as /a~1b/c~0d.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFileBadValue,
    ::testing::Values(
        BadValueCase{"negative where positive", R"({"crops":[{},{},{},{"growSeconds":-5}]})",
                     [](const DataNode& r) {
                         // Indexes count from zero, so the fourth element gives the 3 in the
                         // pointer. operator[] does not check its index, so the JSON above needs
                         // at least four elements.
                         r.at("crops").items()[3].getInt("growSeconds", IntRange::positive());
                     },
                     "/crops/3/growSeconds", "expected a positive integer, got -5"},
        BadValueCase{"fraction where integer", R"({"id": 5.5})",
                     [](const DataNode& r) { r.getInt("id", kCropId); }, "/id",
                     "expected an integer from 0 to 10, got 5.5"},
        BadValueCase{"above the range", R"({"id": 11})",
                     [](const DataNode& r) { r.getInt("id", kCropId); }, "/id",
                     "expected an integer from 0 to 10, got 11"},
        BadValueCase{"text where integer", R"({"n": "ten"})",
                     [](const DataNode& r) { r.getInt("n", IntRange::nonNegative()); }, "/n",
                     "expected a non-negative integer, got \"ten\""},
        BadValueCase{"integer beyond int", R"({"n": 99999999999})",
                     [](const DataNode& r) { r.getInt("n"); }, "/n",
                     "expected an integer, got 99999999999"},
        BadValueCase{"optional field present but wrong", R"({"tab": 7})",
                     [](const DataNode& r) { r.getInt("tab", -1, IntRange::between(0, 2)); },
                     "/tab", "expected an integer from 0 to 2, got 7"},
        BadValueCase{"missing required field", R"({"a": {}})",
                     [](const DataNode& r) { r.at("a").getString("name"); }, "/a/name",
                     "required field is missing"},
        BadValueCase{"wrong array length", R"({"looks": ["a", "b"]})",
                     [](const DataNode& r) { r.at("looks").itemsExactly(3); }, "/looks",
                     "expected an array of 3 entries, got 2"},
        BadValueCase{"array too short", R"({"list": []})",
                     [](const DataNode& r) { r.at("list").items(1); }, "/list",
                     "expected an array of at least 1 entry, got 0"},
        BadValueCase{"object where array", R"({"list": {}})",
                     [](const DataNode& r) { r.at("list").items(); }, "/list",
                     "expected an array, got an object"},
        BadValueCase{"array where object", R"([1, 2])",
                     [](const DataNode& r) { r.at("x"); }, "",
                     "expected an object, got an array"},
        BadValueCase{"misspelt field", R"({"a": {"color": 1, "colour": 2}})",
                     [](const DataNode& r) { r.at("a").allowOnly({"color", "size"}); },
                     "/a/colour", "unknown field (expected one of: color, size)"},
        BadValueCase{"pointer tokens escaped", R"({"a/b": {"c~d": null}})",
                     [](const DataNode& r) { r.at("a/b").getBool("c~d"); }, "/a~1b/c~0d",
                     "expected true or false, got null"},
        BadValueCase{"empty text", R"({"name": ""})",
                     [](const DataNode& r) { r.getText("name"); }, "/name",
                     "expected a non-empty string"},
        BadValueCase{"number outside its span", R"({"zoom": 9.5})",
                     [](const DataNode& r) { r.at("zoom").asNumber(0.5, 4); }, "/zoom",
                     "expected a number from 0.5 to 4, got 9.5"},
        BadValueCase{"caller's own reason", R"({"kind": 3})",
                     [](const DataNode& r) { r.at("kind").fail("not a production building"); },
                     "/kind", "not a production building"},
        BadValueCase{"duplicate field at parse", R"({"crops": [{}, {"name": 1, "name": 2}]})",
                     [](const DataNode&) {}, "/crops/1/name", "duplicate field"}));

TEST(DataFile, MessageJoinsFilePathAndReason) {
    const DataFile file = DataFile::parse(R"({"crops":[{"growSeconds":-5}]})", "data/crops.json");
    try {
        file.root().at("crops").items()[0].getInt("growSeconds", IntRange::positive());
        FAIL() << "no DataError";
    } catch (const DataError& e) {
        // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
        // addresses.
        EXPECT_STREQ(e.what(),
                     "data/crops.json: /crops/0/growSeconds: expected a positive integer, got -5");
    }
}

TEST(DataFile, ParseErrorNamesLineAndColumn) {
    try {
        // The stray bracket is on the third line after two spaces, "b" in quotes (columns 3 to 5),
        // a colon and a space, which puts it at column 8 counting from 1.
        DataFile::parse("{\n  \"a\": 1,\n  \"b\": ]\n}", "broken.json");
        FAIL() << "no DataError";
    } catch (const DataError& e) {
        EXPECT_EQ(e.path(), "");
        // rfind with position 0 can match only at the start, so this is a prefix test. The wording
        // after the position is left open and printed on failure.
        EXPECT_EQ(std::string(e.what()).rfind("broken.json: line 3, column 8: ", 0), 0u)
            << e.what();
    }
}

TEST(DataFile, ReadsValuesAndFallbacks) {
    const DataNode root =
        DataFile::parse(R"({"n": 4, "x": 1.5, "on": true, "s": "hé", "list": [1, 2]})", "ok.json")
            .root();  // the node keeps its document alive after the file object is gone
    EXPECT_EQ(root.getInt("n", IntRange::positive()), 4);
    // The argument before the range is the fallback, returned because "absent" is not a member.
    // The range applies to a member that is present.
    EXPECT_EQ(root.getInt("absent", 7, IntRange::positive()), 7);
    EXPECT_DOUBLE_EQ(root.getNumber("x"), 1.5);
    EXPECT_DOUBLE_EQ(root.getNumber("absent", 2.0), 2.0);
    EXPECT_TRUE(root.getBool("on"));
    EXPECT_EQ(root.getString("s"), "hé");
    EXPECT_EQ(root.getString("absent", "d"), "d");
    EXPECT_EQ(root.at("list").items()[1].asInt(), 2);
    // An element's pointer is its array's pointer plus the zero-based index.
    EXPECT_EQ(root.at("list").items()[1].path(), "/list/1");
    // The vectors compare in order, so this pins file order. A container that sorts its keys would
    // give list, n, on, s, x.
    EXPECT_EQ(root.keys(), (std::vector<std::string>{"n", "x", "on", "s", "list"}));
}

TEST(DataFile, LoadNamesAnUnreadableFile) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("farm-datafile-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto missing = dir / "missing.json";
    try {
        DataFile::load(missing);
        FAIL() << "no DataError";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), missing.string());
        // The part after the colon is the system's own text for a missing file.
        EXPECT_EQ(e.reason(), "cannot open the file: No such file or directory");
    }
    const auto bad = dir / "bad.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before load() reads it.
    std::ofstream(bad) << "{\"a\": tru}";
    try {
        DataFile::load(bad);
        FAIL() << "no DataError";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), bad.string());
        EXPECT_EQ(e.reason().rfind("line 1, column ", 0), 0u) << e.reason();
    }
    // A folder where a file should be opens, but seeking it reports an enormous size.
    const auto folder = dir / "folder.json";
    std::filesystem::create_directories(folder);
    try {
        DataFile::load(folder);
        FAIL() << "no DataError";
    } catch (const DataError& e) {
        // Only the file name is checked; the reason for a folder is left open.
        EXPECT_EQ(e.file(), folder.string());
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace farm
