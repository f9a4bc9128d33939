// Export and import of the preference store on temporary folders: what an export holds, what
// an import refuses, and that a refused import changes nothing.
#include "platform/store/StoreTransfer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/device/Log.h"
#include "platform/store/PrefStore.h"
#include "platform/store/StoredRanges.h"

namespace farm {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, int>>;

// A file that cannot be opened reads as an empty string, so a comparison of two readBytes()
// results says nothing unless the file is known to exist.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening truncates whatever the file held, and the stream is a temporary that closes at the end
// of the statement, so the bytes can be read back at once.
void writeBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
}

// Lists plain names, without descending into folders. Comparing whole sets rather than looking for
// one name also catches files left over, such as SQLite's "-wal" and "-shm" companions.
std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
    return names;
}

// Makes `file` a database of its own through a connection of its own.
void makeDatabase(const fs::path& file, const std::string& sql) {
    // An ASSERT here leaves only this helper, not the test that called it. The message is copied
    // before it is freed and the connection closed before the result is checked, so a failing
    // statement still reports its text and leaves nothing open.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << text;
}

// A store whose rows read well but whose list of free pages is broken: only SQLite's integrity
// check sees it.
std::string withBrokenFreelist(const fs::path& scratch) {
    // Fifty rows of 1000 zero bytes spread over many pages; dropping their table puts those pages
    // on the free list and leaves the prefs row untouched.
    makeDatabase(scratch, std::string(kPrefsTableSql) +
                              "; INSERT INTO prefs VALUES('coinshow', 5); CREATE TABLE filler(x);"
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < 50) INSERT INTO filler SELECT zeroblob(1000) FROM n;"
                              "DROP TABLE filler");
    // The damage is done on a copy in memory, so the scratch file can go at once and the caller
    // decides where the bytes land.
    std::string bytes = readBytes(scratch);
    fs::remove(scratch);
    // The cast matters: a plain char may be signed, and a byte above 127 would then spread its
    // sign over the higher bits when widened. at() throws if the file is shorter than expected.
    auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes.at(i)); };
    // SQLite's header stores its numbers with the high byte first: bytes 0, 0, 0, 5 mean page 5.
    const std::size_t trunk = std::size_t(byteAt(32)) << 24 | std::size_t(byteAt(33)) << 16 |
                              std::size_t(byteAt(34)) << 8 | byteAt(35);  // first freelist page
    // Also high byte first: 0x10, 0x00 gives 4096.
    const std::size_t pageSize = std::size_t(byteAt(16)) << 8 | byteAt(17);
    // Pages count from 1, so page 5 of 4096 bytes starts at offset 16384. Eight 0xff bytes make
    // the leaf count far larger than a page can hold, which is the complaint the "broken freelist"
    // case expects.
    bytes.replace((trunk - 1) * pageSize, 8, 8, '\xff');  // its next page and leaf count
    return bytes;
}

// Keys stand in byte order, capital C before the small letters, because the tests compare this
// list with entries() element by element. It covers the edges on purpose: an empty key, a key
// outside ASCII, and the lowest and highest int.
const Entries kFarm{{"", 3}, {"Cấp", 2}, {"coinshow", 250}, {"id100", 1},
                    {"low", INT_MIN}, {"timestart100", INT_MAX}};
// Shares "coinshow" with kFarm and adds "kthd0", so writing it over kFarm changes one row and adds
// one.
const Entries kOther{{"coinshow", 9}, {"kthd0", 1}};
// The keys of both, as a game would list them.
const StoredRanges kKeys{{"", 0},       {"Cấp", 0},          {"coinshow", 0}, {"low", 0},
                         {"id", 256},   {"timestart", 256},  {"kthd", 18},    {"crashed", 0}};

// Each test gets its own folder with "game" for the save and "out" for exported files, kept apart
// so that the contents of each can be checked on their own. The helpers open a store only for the
// length of one call, so no connection is left over unless a test holds one itself.
struct StoreTransferTest : ::testing::Test {
    fs::path dir, save, exported;
    Log log;
    std::vector<std::string> lines;

    void SetUp() override {
        // mkdtemp writes the chosen name over the six X characters, so it needs a writable string,
        // and that same string is then the path.
        std::string pattern = (fs::temp_directory_path() / "storetransfer-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::create_directories(dir / "game");
        fs::create_directories(dir / "out");
        save = dir / "game" / "prefs.sqlite";
        exported = dir / "out" / "farm.sqlite";
        log.captureInto(lines);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A failure marks the test as failed but does not end it, so callers must check for null
    // before using the store.
    std::unique_ptr<PrefStore> open(const fs::path& file) {
        std::string error;
        auto store = PrefStore::open(file, log, &error);
        EXPECT_TRUE(store) << error;
        return store;
    }
    // Adds to what the file already holds and makes the file if there is none. The store closes on
    // return, and the tests count on the rows being in the file by then.
    void fill(const fs::path& file, const Entries& entries) {
        auto store = open(file);
        ASSERT_TRUE(store);
        for (const auto& [key, value] : entries) store->setInt(key, value);
    }
    // Opens the file as a real store, so it also proves that an exported, imported or backup file
    // is usable by PrefStore. An open that fails yields an empty list beside the failure already
    // recorded.
    Entries entries(const fs::path& file) {
        auto store = open(file);
        return store ? store->entries() : Entries{};
    }
    void exportOk(const fs::path& from, const fs::path& to) {
        std::string error;
        ASSERT_TRUE(exportStore(from, to, &error)) << error;
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The result is
    // the backup's path, empty when there was no save to replace. The fixed default stamp makes
    // two imports in one test collide, as two within one second would.
    fs::path importOk(const fs::path& from, std::string_view stamp = "20260309-140307") {
        std::string error;
        fs::path backup;
        EXPECT_TRUE(importStore(from, save, kKeys, stamp, log, &backup, &error)) << error;
        return backup;
    }
};

TEST_F(StoreTransferTest, ExportThenImportRoundTripsTheWholeStore) {
    fill(save, kFarm);
    exportOk(save, exported);
    // Checked before entries() opens the export, since an open store in WAL mode has companion
    // files of its own.
    EXPECT_EQ(namesIn(dir / "out"), std::set<std::string>{"farm.sqlite"})
        << "one self-contained file, nothing left beside it";
    EXPECT_EQ(entries(exported), kFarm);

    save = dir / "new" / "data" / "prefs.sqlite";  // a data directory not made yet
    EXPECT_EQ(importOk(exported), fs::path()) << "nothing was replaced";
    EXPECT_EQ(entries(save), kFarm);
    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
}

// The game may be running: its last commits are still in the write-ahead log.
TEST_F(StoreTransferTest, AnExportHoldsWhatAnOpenStoreHasCommitted) {
    // Stays open to the end of the test, so the export has to read the save through SQLite: a
    // plain copy of the main file could miss rows that are still in the log.
    auto running = open(save);
    ASSERT_TRUE(running);
    for (const auto& [key, value] : kFarm) running->setInt(key, value);
    ASSERT_TRUE(running->commit());
    exportOk(save, exported);
    EXPECT_EQ(entries(exported), kFarm);
}

TEST_F(StoreTransferTest, AnImportKeepsTheReplacedSaveBesideItUnderItsStamp) {
    fill(save, kFarm);
    exportOk(save, exported);
    // This writes over the six rows of kFarm and does not clear them: "coinshow" goes from 250 to
    // 9 and "kthd0" is new, which gives the seven rows expected in the backup.
    fill(save, kOther);
    const fs::path first = importOk(exported);
    EXPECT_EQ(first, dir / "game" / "prefs.sqlite.20260309-140307.bak");
    EXPECT_EQ(entries(first), (Entries{{"", 3}, {"Cấp", 2}, {"coinshow", 9}, {"id100", 1},
                                       {"kthd0", 1}, {"low", INT_MIN}, {"timestart100", INT_MAX}}));
    EXPECT_EQ(entries(save), kFarm);
    // The stamp is the same as before, so the name is already taken and the new backup gets "-2"
    // instead of overwriting the first.
    const fs::path second = importOk(exported);
    EXPECT_EQ(second, dir / "game" / "prefs.sqlite.20260309-140307-2.bak") << "same second";
    EXPECT_EQ(entries(first).size(), 7u) << "the first backup stays";
    EXPECT_EQ(namesIn(dir / "game"),
              (std::set<std::string>{"prefs.sqlite", first.filename(), second.filename()}));
}

// A crash left the save's last commit in its log: that commit belongs to the backup, and the
// log must not be replayed into the imported save.
TEST_F(StoreTransferTest, ALogLeftByACrashGoesToTheBackupNotIntoTheImport) {
    fill(save, kFarm);
    exportOk(save, exported);
    // No store is open in this process at the fork: SQLite connections must not be carried into a
    // child.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Log quiet;
        auto store = PrefStore::open(save, quiet, nullptr);
        if (!store) _exit(1);
        store->setInt("coinshow", 1);
        store->setInt("crashed", 1);
        // _exit runs no destructors, so the store is never closed, and the child does not go on
        // into the rest of the test run. Code 1 means the open failed, 2 the commit.
        _exit(store->commit() ? 0 : 2);  // no close: the commit stays in the log
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    const fs::path backup = importOk(exported);
    // A replayed log would show here as "coinshow" 1 instead of 250 and an extra "crashed" row.
    EXPECT_EQ(entries(save), kFarm);
    Entries crashed = entries(backup);
    EXPECT_NE(std::find(crashed.begin(), crashed.end(), std::pair<std::string, int>{"crashed", 1}),
              crashed.end())
        << ::testing::PrintToString(crashed);
}

TEST_F(StoreTransferTest, BadFilesAreRefusedNamingTheFileAndTheReasonAndChangeNothing) {
    const std::string ours = kPrefsTableSql;
    // At most one of sql and bytes is filled in. The reason needs to be only a part of the error,
    // which also carries the file's path.
    struct Case {
        const char* name;
        std::string sql;    // makes the file a database, or
        std::string bytes;  // the file's bytes; neither: no file at all
        const char* reason;
    };
    fill(save, kFarm);
    exportOk(save, exported);
    const std::string good = readBytes(exported);
    // Read after the store has closed, so the bytes are those of a complete file that the case
    // then cuts in half.
    const std::string walSave = readBytes(save);  // the game's own file, in WAL mode
    // The keys are judged by kKeys: "kthd" has 18 indexes, so 17 is the last, and the 12 bytes
    // named for the huge key are the length of "timestart255". SQLite columns do not enforce their
    // type, so 'lots' and 1.5 really are stored as text and real. 4294967296 is 2 to the 32nd and
    // would turn into 0 if cut to 32 bits before the range check.
    const Case cases[] = {
        {"truncated save", "", walSave.substr(0, walSave.size() / 2), "damaged"},
        {"unknown key", ours + "; INSERT INTO prefs VALUES('coinshows', 1)", "",
         "not a store of this game: key \"coinshows\" is not one this game stores"},
        {"index past the last", ours + "; INSERT INTO prefs VALUES('kthd18', 1)", "",
         "not a store of this game: key \"kthd18\" is not one this game stores"},
        {"huge key", ours + "; INSERT INTO prefs VALUES(printf('%.*c', 30000000, 'k'), 1)", "",
         "is longer than any this game writes (12 bytes)"},
        {"missing", "", "", "no such file"},
        {"text", "", "coinshow=250\n", "not a store of this game: not an SQLite database"},
        {"truncated", "", good.substr(0, good.size() / 2), "damaged"},
        {"header only", "", good.substr(0, 100), "damaged"},
        {"broken freelist", "", withBrokenFreelist(dir / "scratch.sqlite"),
         "damaged: *** in database main *** Main freelist: freelist leaf count too big"},
        {"empty database", "CREATE TABLE t(x); DROP TABLE t;", "",
         "not a store of this game: no prefs table"},
        {"foreign", "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT)", "",
         "not a store of this game: it holds the table \"notes\""},
        {"other columns", "CREATE TABLE prefs(name TEXT PRIMARY KEY, n INTEGER)", "",
         "not a store of this game: the prefs table has other columns"},
        {"a third column", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER, x)", "",
         "not a store of this game: the prefs table has other columns"},
        {"trigger", ours + "; CREATE TRIGGER t AFTER UPDATE ON prefs BEGIN SELECT 1; END", "",
         "not a store of this game: it holds the trigger \"t\""},
        {"view", ours + "; CREATE VIEW v AS SELECT key FROM prefs", "",
         "not a store of this game: it holds the view \"v\""},
        {"text value", ours + "; INSERT INTO prefs VALUES('coinshow', 'lots')", "",
         "not a store of this game: key \"coinshow\": value is not an integer"},
        {"real value", ours + "; INSERT INTO prefs VALUES('coinshow', 1.5)", "",
         "not a store of this game: key \"coinshow\": value is not an integer"},
        {"big value", ours + "; INSERT INTO prefs VALUES('coinshow', 4294967296)", "",
         "not a store of this game: key \"coinshow\": value 4294967296 is out of range"},
        {"blob key", ours + "; INSERT INTO prefs VALUES(x'6b', 1)", "",
         "not a store of this game: a row whose key is not text"},
    };
    // Taken once before the loop, so a change made by any case fails that case and those after it.
    const std::string saveBefore = readBytes(save);
    const std::set<std::string> filesBefore = namesIn(dir / "game");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path from = dir / "out" / (std::string(c.name) + ".sqlite");
        if (!c.sql.empty()) makeDatabase(from, c.sql);
        if (!c.bytes.empty()) writeBytes(from, c.bytes);
        // Taken after the case's file is made, so only what importStore itself adds or removes
        // shows as a difference.
        const std::set<std::string> besideBefore = namesIn(dir / "out");
        std::string error;
        // A value that cannot be right, so the later check proves that importStore cleared the
        // path and did not merely leave it alone.
        fs::path backup = "unset";
        EXPECT_FALSE(importStore(from, save, kKeys, "20260309-140307", log, &backup, &error));
        // rfind with position 0 can match only at the start, so this tests that the error begins
        // with the file's path.
        EXPECT_EQ(error.rfind(from.string() + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_LT(error.size(), 300u) << "a short line, whatever the file holds";
        EXPECT_EQ(backup, fs::path());
        EXPECT_EQ(readBytes(save), saveBefore);
        EXPECT_EQ(namesIn(dir / "game"), filesBefore);
        EXPECT_EQ(namesIn(dir / "out"), besideBefore) << "nothing appears beside the file";
    }
}

TEST_F(StoreTransferTest, AnImportWaitsForTheGameToClose) {
    fill(save, kOther);
    fill(exported, kFarm);
    auto running = open(save);
    ASSERT_TRUE(running);
    std::string error;
    fs::path backup;
    // The file to import is good; the refusal comes from the save being open, so the error names
    // the save.
    EXPECT_FALSE(importStore(exported, save, kKeys, "20260309-140307", log, &backup, &error));
    EXPECT_NE(error.find(save.string() + ": cannot replace it while another program has it open"),
              std::string::npos)
        << error;
    EXPECT_EQ(namesIn(dir / "game").count("prefs.sqlite.20260309-140307.bak"), 0u);
    // Closing the store is all that changes before the second attempt, which must then succeed
    // with the same file.
    running.reset();
    EXPECT_EQ(entries(save), kOther);
    importOk(exported);
    EXPECT_EQ(entries(save), kFarm);
}

TEST_F(StoreTransferTest, AFailedExportNamesTheFileAndLeavesNothing) {
    std::string error;
    // Nothing has made the save yet at this point.
    EXPECT_FALSE(exportStore(save, exported, &error));
    EXPECT_EQ(error, save.string() + ": no save to export");

    fill(save, kFarm);
    // Unlike an import, which makes the folders of a new save, an export does not make a missing
    // target folder.
    const fs::path nowhere = dir / "missing" / "farm.sqlite";
    EXPECT_FALSE(exportStore(save, nowhere, &error));
    EXPECT_EQ(error.rfind(nowhere.string() + ": cannot write beside it", 0), 0u) << error;

    writeBytes(save, "not a database at all, but it is where the save should be");
    EXPECT_FALSE(exportStore(save, exported, &error));
    EXPECT_EQ(error.rfind(save.string() + ": cannot copy it", 0), 0u) << error;
    // Holds for all three failures together, as no export in this test succeeds.
    EXPECT_TRUE(namesIn(dir / "out").empty());
}

TEST_F(StoreTransferTest, AnExportReplacesAnOlderSaveButNoOtherFile) {
    fill(save, kFarm);
    fill(exported, kOther);
    exportOk(save, exported);
    // "kthd0" from kOther must be gone: the older save is replaced, not merged with.
    EXPECT_EQ(entries(exported), kFarm);

    struct Case { const char* name; std::string sql, bytes; const char* reason; };
    const Case cases[] = {
        {"notes.txt", "", "shopping: seeds, a hoe\n", "not an SQLite database"},
        {"other.sqlite", "CREATE TABLE notes(body TEXT)", "", "it holds the table \"notes\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = dir / "out" / c.name;
        if (!c.sql.empty()) makeDatabase(target, c.sql);
        if (!c.bytes.empty()) writeBytes(target, c.bytes);
        // Both snapshots follow the making of the target, so a temporary file left beside it or a
        // single changed byte would show.
        const std::string before = readBytes(target);
        const std::set<std::string> names = namesIn(dir / "out");
        std::string error;
        EXPECT_FALSE(exportStore(save, target, &error));
        EXPECT_EQ(error.rfind(target.string() + ": not replaced, it is not a save of this game", 0),
                  0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(readBytes(target), before);
        EXPECT_EQ(namesIn(dir / "out"), names);
    }
}

TEST_F(StoreTransferTest, AnAcceptedImportLeavesNothingBesideTheFile) {
    // Reading a WAL database in place normally makes companion files next to it, which is what the
    // comparison of names would catch.
    fill(exported, kFarm);  // a store in WAL mode, as the game leaves its save
    const std::set<std::string> before = namesIn(dir / "out");
    importOk(exported);
    EXPECT_EQ(namesIn(dir / "out"), before);
    EXPECT_EQ(entries(save), kFarm);
}

}  // namespace
}  // namespace farm
