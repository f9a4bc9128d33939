// How the farm program ends and what it leaves in the save: a quit signal in the middle of a
// long scripted wait, a save folder that cannot be written, script numbers it cannot hold.
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <optional>

#include "FarmProcess.h"
#include "platform/store/ReadOnlyMarks.h"

namespace farm {
namespace {

namespace fs = std::filesystem;
using testkit::TempDir;

// The fixed clock starts each run that uses these arguments at the same moment, whatever the day
// the tests run.
const std::vector<std::string> kFarm{"--scene", "Farm", "--clock", "2026-03-09T14:03:07",
                                     "--pref", "kthd17=1"};

// A file that cannot be opened reads as an empty string, so a missing error log shows up as a
// failed text search.
std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path writeScript(const fs::path& dir, const std::string& name, const std::string& text) {
    const fs::path script = dir / name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the program is started on it.
    std::ofstream(script) << text;
    return script;
}

// Places a field plot on cell 100 (stored as id100 = 1), says so, then waits a whole day.
constexpr const char* kPlaceThenWaitADay =
    "wait 1\ntap-cell 100\nwait 0.2\ntap-cell 100\nwait 0.5\ndump prefs\n"
    "wait 86400\ndump prefs\n";

// Holds the write lock of a save, as another program may, so that nothing can be saved.
struct WriteLock {
    sqlite3* db = nullptr;
    // The save must exist already, since sqlite3_open would otherwise create an empty database at
    // that path. BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would take it only at
    // the first write and hold nothing here.
    explicit WriteLock(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // The transaction changed nothing, so rolling it back just gives up the lock and leaves the
    // save as it was.
    ~WriteLock() {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

TEST(ProgramExit, AQuitSignalInALongWaitFlushesTheSaveAndExitsZero) {
    struct Case {
        const char* name;
        int signal;
        bool saveLocked;  // the flush fails
        // A failed flush is reported as 128 plus the signal number: 143 for SIGTERM (15) and 130
        // for SIGINT (2). A flush that succeeds gives 0.
        int status;
    };
    const Case cases[] = {
        {"SIGTERM", SIGTERM, false, 0},
        {"SIGINT", SIGINT, false, 0},
        {"SIGTERM, save locked", SIGTERM, true, 128 + SIGTERM},
        {"SIGINT, save locked", SIGINT, true, 128 + SIGINT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path data = dir.path / "data";
        const fs::path errors = dir.path / "farm.err";
        const fs::path script = writeScript(dir.path, "session.farm", kPlaceThenWaitADay);
        std::optional<WriteLock> lock;
        if (c.saveLocked) {
            // This short run creates the save to be locked. It has to end before the lock is
            // taken, or its own save would fail, and it places no plot, so id100 is still absent.
            ASSERT_EQ(testkit::runFarm(data, {}, writeScript(dir.path, "quit.farm", "quit\n")), 0);
            lock.emplace(data / "prefs.sqlite");
        }
        testkit::FarmProcess farm(data, kFarm, script, errors);
        std::string line;
        // Waiting for the first dump, rather than for a fixed time, ensures that the plot is
        // placed before the signal goes out. Otherwise there might be no change to flush.
        ASSERT_TRUE(farm.readLine(line)) << readFile(errors);
        ASSERT_NE(line.find("\"id100\":1"), std::string::npos) << line;
        farm.sendSignal(c.signal);
        // The script's second dump comes only after the 86400 second wait, so another line here
        // would mean that the signal did not cut the wait short.
        EXPECT_FALSE(farm.readLine(line)) << "the wait ran to its end: " << line;
        EXPECT_EQ(farm.wait(), c.status) << readFile(errors);
        lock.reset();
        const auto saved = testkit::savedPrefs(data);
        // With the lock held, id100 must be absent; without it, the plot placed just before the
        // signal must have reached the file.
        EXPECT_EQ(saved.contains("id100"), !c.saveLocked);
    }
}

// A read-only folder plays on, but a run whose changes could not be kept does not end as done.
TEST(ProgramExit, AReadOnlySaveFolderPlaysAndExitsThreeForWhatItCouldNotSave) {
    for (bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "a save there" : "nothing saved yet");
        TempDir dir;
        const fs::path data = dir.path / "data";
        fs::create_directories(data);
        if (saved) {
            ASSERT_EQ(testkit::runFarm(data, {"--pref", "coinshow=7"},
                                       writeScript(dir.path, "quit.farm", "quit\n")),
                      0);
        }
        // The marks go on after the seeding run, which has to write its save. The script and error
        // log lie beside the data folder, not in it, so they stay writable.
        testkit::ReadOnlyMarks readOnly;
        if (!readOnly.add(data)) GTEST_SKIP() << testkit::ReadOnlyMarks::kCannot;
        const fs::path errors = dir.path / "farm.err";
        const fs::path script =
            writeScript(dir.path, "session.farm",
                        "wait 1\ntap-cell 100\nwait 0.2\ntap-cell 100\nwait 0.5\n"
                        "expect-pref id100 1\nquit\n");
        // The script's own expect-pref passes, because the run sees the plot it placed, and quit
        // is reached. Status 3 therefore comes from the changes that could not be kept.
        EXPECT_EQ(testkit::runFarm(data, kFarm, script, {}, errors), 3) << readFile(errors);
        EXPECT_NE(readFile(errors).find(data.string() + " is read-only"), std::string::npos)
            << readFile(errors);
        EXPECT_NE(readFile(errors).find("could not be saved to " + (data / "prefs.sqlite").string()),
                  std::string::npos)
            << readFile(errors);
        readOnly.clear();
        // The folder must look as it did before the run: no new file where there was none, or the
        // seeded save with 7 coins and no plot.
        EXPECT_EQ(fs::exists(data / "prefs.sqlite"), saved);
        if (saved) {
            const auto prefs = testkit::savedPrefs(data);
            EXPECT_EQ(prefs.at("coinshow"), 7);
            EXPECT_FALSE(prefs.contains("id100"));
        }
    }
}

TEST(ProgramExit, ScriptNumbersOutOfRangeExitTwoBeforeAnythingPlays) {
    // 1e39 is beyond the largest float, about 3.4e38, and 4294967296 is 2^32, which would wrap to
    // cell 0 in 32 bits. The wait of 40000000 seconds is about 463 days; the 86400 used above is
    // accepted.
    for (const char* line : {"wait 40000000", "wait inf", "tap 1e39 0", "tap-cell 4294967296"}) {
        SCOPED_TRACE(line);
        TempDir dir;
        const fs::path errors = dir.path / "farm.err";
        const fs::path script =
            writeScript(dir.path, "session.farm", std::string("wait 1\n") + line + "\n");
        EXPECT_EQ(testkit::runFarm(dir.path / "data", kFarm, script, {}, errors), 2);
        const std::string said = readFile(errors);
        EXPECT_NE(said.find("line 2: "), std::string::npos) << said;
        EXPECT_NE(said.find("is out of range"), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace farm
