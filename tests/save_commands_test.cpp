// The save copied out of the farm program and back in: `--export-save FILE` and
// `--import-save FILE` on the data directory `--data-dir` names.
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "FarmProcess.h"

namespace farm {
namespace {

namespace fs = std::filesystem;
using testkit::TempDir;

// Binary mode keeps the bytes as they are, since the tests compare whole databases for equality.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `farm <args>` to its end; its exit status, with its standard output in *out.
int farmCommand(std::vector<std::string> args, const fs::path& errors, std::string* out) {
    testkit::FarmProcess farm(std::move(args), errors);
    // Tests pass the same string for one command after another, so text from an earlier command
    // must not satisfy a later check.
    out->clear();
    // Output is read to its end before wait is called, so the program is not left with lines to
    // hand over while the test waits for its exit.
    for (std::string line; farm.readLine(line);) *out += line + "\n";
    return farm.wait();
}

// Each test gets its own folder with a freshly played save. dir has to stay the first member,
// because played and errors are built from its path in declaration order.
struct SaveCommands : ::testing::Test {
    TempDir dir;
    const fs::path played = dir.path / "played";  // a data directory with a session's save
    const fs::path errors = dir.path / "farm.err";
    std::string out;

    // The first two taps on cell 100 place a plot and the later two till it, which gives the save
    // something recognisable. A fatal failure here keeps the test body from running.
    void SetUp() override {
        const fs::path script = dir.path / "play.farm";
        std::ofstream(script) << "wait 1\ntap-cell 100\nwait 0.2\ntap-cell 100\nwait 0.5\n"
                                 "tap-cell 100\nwait 0.3\ntap-cell 100\nwait 1.5\nquit\n";
        ASSERT_EQ(testkit::runFarm(played, {"--scene", "Farm", "--clock", "2026-03-09T14:03:07",
                                            "--pref", "kthd17=1"},
                                   script, {}, errors),
                  0)
            << readFile(errors);
    }
    // The clock is fixed because the name of a replaced save's backup is made from it. Output
    // lands in out, and errors in the file that SetUp's run also used.
    int command(const fs::path& dataDir, const char* option, const fs::path& file) {
        return farmCommand({"--data-dir", dataDir.string(), option, file.string(),
                            "--clock", "2026-03-09T14:03:07"},
                           errors, &out);
    }
};

TEST_F(SaveCommands, ExportThenImportRoundTripsTheWholeSave) {
    const fs::path file = dir.path / "farm.sqlite";
    ASSERT_EQ(command(played, "--export-save", file), 0) << readFile(errors);
    const auto before = testkit::savedPrefs(played);
    // Guards the comparisons below: two saves that both lacked the session's progress would also
    // be equal.
    ASSERT_EQ(before.at("idgiaidoan100"), 1) << "the session tilled its plot";

    const fs::path other = dir.path / "other";
    ASSERT_EQ(command(other, "--import-save", file), 0) << readFile(errors);
    EXPECT_EQ(testkit::savedPrefs(other), before);

    // Over a save of its own, which is kept beside it.
    const fs::path quit = dir.path / "quit.farm";
    std::ofstream(quit) << "quit\n";
    // Three coins make this save differ from the imported one, so the test can tell which of the
    // two ends up in use and which in the backup.
    ASSERT_EQ(testkit::runFarm(other, {"--pref", "coinshow=3"}, quit), 0);
    ASSERT_EQ(command(other, "--import-save", file), 0) << readFile(errors);
    EXPECT_EQ(testkit::savedPrefs(other), before);
    // The name carries the command's clock: 2026-03-09T14:03:07 becomes 20260309-140307.
    const fs::path kept = other / "prefs.sqlite.20260309-140307.bak";
    EXPECT_NE(out.find("kept as " + kept.string()), std::string::npos) << out;
    Log log;
    std::string error;
    auto backup = PrefStore::open(kept, log, &error);
    ASSERT_TRUE(backup) << error;
    EXPECT_EQ(backup->getInt("coinshow"), 3);
}

// Played on nine different days, the save's folder keeps a copy from each of the last seven
// first launches, and each one imports as a whole save.
TEST_F(SaveCommands, NineDaysOfPlayKeepSevenDailyBackupsThatEachImport) {
    const fs::path quit = dir.path / "quit.farm";
    std::ofstream(quit) << "quit\n";
    // Nine launches, on the 10th to the 18th, each set the coins to the day's number, which later
    // shows which run a backup came from. Keeping seven leaves the 12th to the 18th.
    for (int day = 10; day <= 18; ++day) {
        const std::string clock = "2026-03-" + std::to_string(day) + "T09:00:00";
        ASSERT_EQ(testkit::runFarm(played, {"--clock", clock, "--pref",
                                            "coinshow=" + std::to_string(day)}, quit),
                  0);
    }
    std::vector<fs::path> backups;
    for (const auto& entry : fs::directory_iterator(played / "backups")) backups.push_back(entry);
    // Directory order is unspecified, but names with year, month and day in that order sort by
    // date, so front is the oldest.
    std::sort(backups.begin(), backups.end());
    ASSERT_EQ(backups.size(), 7u);
    EXPECT_EQ(backups.front().filename(), "prefs-2026-03-12.sqlite");
    EXPECT_EQ(backups.back().filename(), "prefs-2026-03-18.sqlite");
    for (const fs::path& backup : backups) {
        SCOPED_TRACE(backup.filename().string());
        const fs::path restored = dir.path / ("restored-" + backup.stem().string());
        ASSERT_EQ(command(restored, "--import-save", backup), 0) << readFile(errors);
        // Skips the 14 characters of "prefs-2026-03-", so "prefs-2026-03-12" gives 12. That backup
        // must hold 11 coins, set by the run of the 11th.
        const int day = std::stoi(backup.stem().string().substr(14));
        // The first launch of a day copies the save before that run's changes.
        EXPECT_EQ(testkit::savedPrefs(restored).at("coinshow"), day - 1);
        EXPECT_EQ(testkit::savedPrefs(restored).at("idgiaidoan100"), 1) << "the session's plot";
    }
}

TEST_F(SaveCommands, ATruncatedOrForeignFileIsRefusedAndNothingIsTouched) {
    const fs::path file = dir.path / "farm.sqlite";
    ASSERT_EQ(command(played, "--export-save", file), 0) << readFile(errors);
    const std::string exported = readFile(file);
    const fs::path truncated = dir.path / "truncated.sqlite";
    // Half the file still starts with a valid database header, so looking at the first bytes alone
    // would not be enough to refuse it.
    std::ofstream(truncated, std::ios::binary) << exported.substr(0, exported.size() / 2);
    const fs::path foreign = dir.path / "foreign.sqlite";  // another program's database
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(foreign.c_str(), &db), SQLITE_OK);
    // A sound database with the wrong tables: it opens without error and has to be refused for its
    // contents.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT);"
                               "INSERT INTO notes(body) VALUES('hello')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    const std::string save = readFile(played / "prefs.sqlite");
    for (const fs::path& bad :
         {truncated, foreign, dir.path / "missing.sqlite", dir.path / "play.farm"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(command(played, "--import-save", bad), 2);
        const std::string said = readFile(errors);
        // rfind with position 0 matches only at the start, so the message must begin with the
        // program's name and the refused path.
        EXPECT_EQ(said.rfind("farm: " + bad.string() + ": ", 0), 0u) << said;
        EXPECT_EQ(readFile(played / "prefs.sqlite"), save);
        // The one entry is prefs.sqlite itself. A refused import must not leave a backup of the
        // save or a partly written copy.
        EXPECT_EQ(std::distance(fs::directory_iterator(played), fs::directory_iterator()), 1)
            << "nothing written beside the save";
    }
    // Nor does an export replace a file that is not a save of this game.
    for (const fs::path& other : {foreign, dir.path / "play.farm"}) {
        // A path with no file is left out of this list, because exporting to a new name is
        // allowed, as at the top of this test.
        SCOPED_TRACE(other);
        const std::string before = readFile(other);
        EXPECT_EQ(command(played, "--export-save", other), 2);
        const std::string said = readFile(errors);
        EXPECT_EQ(said.rfind("farm: " + other.string() + ": not replaced", 0), 0u) << said;
        EXPECT_EQ(readFile(other), before);
    }
}

}  // namespace
}  // namespace farm
