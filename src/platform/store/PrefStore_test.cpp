// The preference store on a temporary data directory: values, persistence, crash safety,
// failing commits and damaged files.
#include "platform/store/PrefStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <iterator>

#include "platform/device/Log.h"
#include "platform/store/FullDisk.h"
#include "platform/store/ReadOnlyMarks.h"

namespace farm {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exactly as they are on disk, which the before-and-after comparison
// of damaged files relies on. A file that cannot be opened reads as an empty string, so existence
// has to be checked separately.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The length is passed explicitly, so zero bytes inside the
// content are written too, and the temporary stream closes at the end of the statement, so the
// file is complete before the caller goes on.
void writeBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
}

// Runs SQL on the file through a connection of its own, as another program would.
void rawExec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    // The text is copied before SQLite frees it, and the connection is closed before the result is
    // asserted: a failing ASSERT returns at once and would leave the handle open.
    std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << text;
}

// Counts lines, not occurrences: a line holding the text twice adds one.
int countContaining(const std::vector<std::string>& lines, std::string_view part) {
    int n = 0;
    for (const std::string& line : lines) n += line.find(part) != std::string::npos;
    return n;
}

// Gives each test a fresh directory and a log captured in `lines`. The log is a fixture member, so
// it outlives the stores that test bodies hold as locals, as PrefStore requires, and what a
// closing store logs still lands in `lines`.
struct PrefStoreTest : ::testing::Test {
    fs::path dir;
    fs::path file;
    Log log;
    std::vector<std::string> lines;

    void SetUp() override {
        // mkdtemp overwrites the X's in place, so it needs a writable buffer, and `dir` can only
        // be taken from it after the call.
        std::string pattern = (fs::temp_directory_path() / "prefstore-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "prefs.db";
        log.captureInto(lines);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Reads `file` at the time of the call, so a test can point it elsewhere first. A failed open
    // is recorded but does not stop the test; the caller needs its own ASSERT before relying on
    // the pointer.
    std::unique_ptr<PrefStore> open() {
        std::string error;
        std::unique_ptr<PrefStore> store = PrefStore::open(file, log, &error);
        EXPECT_TRUE(store) << error;
        return store;
    }
};

TEST_F(PrefStoreTest, SetHasGetWithDefaults) {
    auto store = open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("coinshow", 200), 200);
    EXPECT_EQ(store->getInt("expnow"), 0);
    // The two reads above must not have created the key: a default is returned without being
    // stored.
    EXPECT_FALSE(store->hasKey("coinshow"));
    store->setInt("coinshow", 150);
    store->setInt("id0", 0);  // a stored 0 is a key all the same
    EXPECT_EQ(store->getInt("coinshow", 200), 150);
    EXPECT_TRUE(store->hasKey("coinshow"));
    EXPECT_TRUE(store->hasKey("id0"));
    // The default of 7 differs from the stored value, so a 0 here can only come from the store.
    EXPECT_EQ(store->getInt("id0", 7), 0);
    EXPECT_FALSE(store->hasKey("id"));  // keys are whole strings, not prefixes
}

TEST_F(PrefStoreTest, ValuesOutsideTheirRangeReadAsTheSafeValueWithOneLogLine) {
    // The last three numbers are the least, the most and the safe value, as the expected log lines
    // show. With 3 in its second field, "flag" covers flag2 but not flag3. Declared before the
    // store because the store keeps only a pointer to it.
    const StoredRanges ranges{{"coins", 0, 0, INT_MAX, 0}, {"level", 0, 1, 99, 1},
                              {"flag", 3, 0, 1, 0}};
    // `read` is what getInt must return for `stored`; `logged` is null where the read must stay
    // silent.
    struct Case { const char* key; int stored; int read; const char* logged; };
    const Case cases[] = {
        {"coins", 0, 0, nullptr},
        {"coins", -100, 0, "stored coins = -100 is outside 0 to 2147483647; using 0"},
        {"level", INT_MIN, 1, "stored level = -2147483648 is outside 1 to 99; using 1"},
        {"level", INT_MAX, 1, "stored level = 2147483647 is outside 1 to 99; using 1"},
        {"level", 99, 99, nullptr},
        {"flag2", 7, 0, "stored flag2 = 7 is outside 0 to 1; using 0"},
        {"flag3", 7, 7, nullptr},  // not of a listed shape: read as stored
        {"other", INT_MIN, INT_MIN, nullptr},
    };
    auto store = open();
    ASSERT_TRUE(store);
    store->useRanges(&ranges);
    EXPECT_EQ(store->getInt("level", 5), 5) << "a missing key reads as the default";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" = ") + std::to_string(c.stored));
        store->setInt(c.key, c.stored);
        // Cleared after the write, because the first setInt of flag3 or other logs a warning of
        // its own; what remains to count comes from the reads alone.
        lines.clear();
        EXPECT_EQ(store->getInt(c.key, 5), c.read);
        // The second read finds the entry already marked as reported and stays silent. Writing a
        // different value clears that mark, which is why level logs once for INT_MIN and again for
        // INT_MAX.
        EXPECT_EQ(store->getInt(c.key, 5), c.read);
        ASSERT_EQ(lines.size(), c.logged ? 1u : 0u) << "one line, however often it is read";
        if (c.logged) {
            EXPECT_NE(lines[0].find(std::string("warn [store] ") + c.logged), std::string::npos)
                << lines[0];
        }
    }
    // Of these four writes only the first one of "unlisted" both adds a key and finds no range for
    // it: "other" is already in the map, the second write of "unlisted" is an update, and "level"
    // is listed.
    lines.clear();
    store->setInt("other", 3);
    store->setInt("unlisted", 1);
    store->setInt("unlisted", 2);
    store->setInt("level", 4);
    EXPECT_EQ(lines, std::vector<std::string>{
                         "warn [store] wrote \"unlisted\", a key of no shape in the table of "
                         "stored keys"})
        << "only a new key of no shape, once";
    store->setInt("other", INT_MIN);
    EXPECT_EQ(store->entries().back(), (std::pair<std::string, int>{"unlisted", 2}));
    // getInt returned 0 for this key, yet entries() still gives the stored -100: the safe value is
    // applied on reading and never written back.
    EXPECT_EQ(store->entries().front(), (std::pair<std::string, int>{"coins", -100}))
        << "reading changes nothing stored";
}

TEST_F(PrefStoreTest, ValuesPersistAcrossReopen) {
    {
        // The inner scope closes this store, so the values checked below come from the file and
        // not from its map.
        auto store = open();
        ASSERT_TRUE(store);
        // Written out of key order, so the comparison below also checks that entries() sorts what
        // comes out of an unordered map.
        store->setInt("b", 1);
        store->setInt("a", INT_MIN);
        store->setInt("c", INT_MAX);
        ASSERT_TRUE(store->commit());
        store->setInt("b", 2);  // an update of a stored row
        ASSERT_TRUE(store->commit());
    }
    auto store = open();
    ASSERT_TRUE(store);
    using Entries = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(store->entries(), (Entries{{"a", INT_MIN}, {"b", 2}, {"c", INT_MAX}}));
}

TEST_F(PrefStoreTest, CommitWritesOnlyChanges) {
    auto store = open();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->commit());  // nothing pending
    store->setInt("a", 1);
    // The key is already pending, so only its value changes and it is not queued again: three
    // writes leave two pending entries, and the commit writes a = 2.
    store->setInt("a", 2);
    store->setInt("b", 3);
    EXPECT_EQ(store->pendingCount(), 2u);
    ASSERT_TRUE(store->commit());
    EXPECT_EQ(store->pendingCount(), 0u);
    store->setInt("a", 2);  // unchanged
    EXPECT_EQ(store->pendingCount(), 0u);
}

TEST_F(PrefStoreTest, CreatesTheMissingDataDirectory) {
    // Several levels are missing here, not just the last one, so the open has to create the whole
    // chain of directories.
    file = dir / "user" / "data" / "isofarm" / "prefs.db";
    {
        auto store = open();
        ASSERT_TRUE(store);
        store->setInt("x", 5);
    }  // closing commits what is pending
    auto store = open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("x"), 5);
}

TEST_F(PrefStoreTest, ACrashLosesOnlyTheUncommittedFrame) {
    // The fork comes before this process opens the store, since an SQLite connection must not be
    // carried across a fork.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child reports through its exit code, 1 for a failed open and 2 for a failed commit.
        // A failing ASSERT would only return from the test body and let the child carry on as a
        // second test runner.
        Log quiet;
        std::unique_ptr<PrefStore> store = PrefStore::open(file, quiet, nullptr);
        if (!store) _exit(1);
        store->setInt("frame1", 1);
        store->setInt("shared", 1);
        if (!store->commit()) _exit(2);
        store->setInt("frame2", 2);
        store->setInt("shared", 2);
        _exit(0);  // dies without closing the store or committing frame 2
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    auto store = open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("frame1"), 1);
    // The second frame had set this key to 2 in memory; reading 1 shows that the committed value
    // survived and the uncommitted one did not.
    EXPECT_EQ(store->getInt("shared"), 1);
    EXPECT_FALSE(store->hasKey("frame2"));
}

// Another program holds the write lock: commits fail until it lets go.
TEST_F(PrefStoreTest, LockedFileKeepsChangesUntilACommitSucceeds) {
    auto store = open();
    ASSERT_TRUE(store);
    store->setInt("kept", 1);
    ASSERT_TRUE(store->commit());
    EXPECT_TRUE(store->commit());  // nothing pending: nothing written
    EXPECT_EQ(store->writtenCommits(), 1u);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Takes the write lock without changing anything. The store's own BEGIN IMMEDIATE then fails
    // once its 20 ms busy timeout runs out, before any row is sent.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->setInt("kept", 2);
    store->setInt("new", 3);
    // Only the first of these failures finds the failure count at 0 and logs the error; the others
    // just raise the count.
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(store->commit()) << "frame " << frame;
    EXPECT_EQ(countContaining(lines, "error [store] cannot save"), 1)
        << ::testing::PrintToString(lines);
    EXPECT_EQ(store->getInt("kept"), 2);
    EXPECT_EQ(store->pendingCount(), 2u);

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(store->writtenCommits(), 1u) << "failed commits wrote nothing";
    EXPECT_TRUE(store->commit());
    EXPECT_EQ(store->writtenCommits(), 2u);
    EXPECT_EQ(countContaining(lines, "saved again"), 1);
    // Closed before reopening: with the assignment alone, the new store would be opened while the
    // old one still had the file open.
    store.reset();
    store = open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("kept"), 2);
    EXPECT_EQ(store->getInt("new"), 3);

    // Closing while still locked out says what is lost.
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->setInt("kept", 4);
    // The destructor makes one last commit attempt, so `other` must keep its lock until after this
    // line. Closing `other` then rolls back its open transaction.
    store.reset();
    sqlite3_close(other);
    EXPECT_EQ(countContaining(lines, "1 changes could not be saved"), 1)
        << ::testing::PrintToString(lines);
}

// Clears the read-only marks before the base class deletes the directory, because entries cannot
// be removed from a folder that is not writable.
struct ReadOnlyPrefStoreTest : PrefStoreTest {
    testkit::ReadOnlyMarks readOnly;
    void makeReadOnly(const fs::path& target) {
        // GTEST_SKIP returns from this helper only, so a test has to check IsSkipped() after
        // calling it or it would run on with files that are still writable.
        if (!readOnly.add(target)) GTEST_SKIP() << target << ": " << testkit::ReadOnlyMarks::kCannot;
    }
    void makeWritable() { readOnly.clear(); }
    void TearDown() override {
        makeWritable();
        PrefStoreTest::TearDown();
    }
};

// A store left as a crash leaves it: the last commit still in the write-ahead log beside the
// file, not yet in the file itself.
void leaveCommitInTheLog(const fs::path& file, std::string_view key, int value) {
    // Works in a child process because closing the last connection normally moves the log into the
    // file and deletes it. Leaving through _exit skips the store's destructor, so the commit stays
    // in the log. No store may be open in the calling process at the fork.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Log quiet;
        std::unique_ptr<PrefStore> store = PrefStore::open(file, quiet, nullptr);
        if (!store) _exit(1);
        store->setInt(key, value);
        _exit(store->commit() ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    fs::path wal = file;
    // Appends to the file name itself; the / operator would add a path component instead.
    wal += "-wal";
    // Proves the setup worked: with an empty log, the tests built on it would no longer check that
    // the log is read.
    ASSERT_GT(fs::file_size(wal), 0u);
}

TEST_F(ReadOnlyPrefStoreTest, ChangesWaitInMemoryUntilTheFileAndFolderAreWritable) {
    struct Case {
        const char* name;
        bool folder, file;  // which of them is read-only
        bool saved;         // a save exists before
        bool logLeft;       // its last commit is still in the write-ahead log
    };
    const Case cases[] = {
        {"read-only file", false, true, true, false},
        {"read-only folder", true, false, true, false},
        {"read-only folder and file, a commit left in the log", true, true, true, true},
        {"read-only folder, nothing saved yet", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty directory. This works only because the previous round
        // ended with everything writable again.
        fs::remove_all(dir);
        fs::create_directories(dir);
        lines.clear();
        if (c.saved) {
            auto store = open();
            ASSERT_TRUE(store);
            // There is no explicit commit: the store's destructor saves the 500 when the scope
            // ends.
            store->setInt("coinshow", 500);
        }
        if (c.logLeft) leaveCommitInTheLog(file, "coinshow", 520);
        if (c.file) makeReadOnly(file);
        if (c.folder) makeReadOnly(dir);
        if (IsSkipped()) return;
        // Where a commit is left in the log, the file itself still holds 500 and only the log has
        // 520, so reading 520 shows that the log was read as well.
        const int before = !c.saved ? 0 : c.logLeft ? 520 : 500;
        auto store = open();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->getInt("coinshow"), before);
        EXPECT_EQ(countContaining(lines, "read-only"), 1) << ::testing::PrintToString(lines);
        // The folder is the one named when it is read-only, even if the file is too.
        EXPECT_EQ(countContaining(lines, (c.folder ? dir : file).string() + " is read-only"), 1);
        store->setInt("coinshow", 450);
        for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(store->commit()) << "frame " << frame;
        EXPECT_EQ(countContaining(lines, "error [store] cannot save"), 1)
            << ::testing::PrintToString(lines);
        EXPECT_EQ(store->getInt("coinshow"), 450);
        if (!c.saved) {
            EXPECT_FALSE(fs::exists(file));
        }

        makeWritable();
        // The first commit after the change must succeed. Earlier failures let commit() reopen the
        // file as soon as it is writable, and the 60-frame spacing applies only to a full disk.
        EXPECT_TRUE(store->commit());
        store.reset();
        store = open();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->getInt("coinshow"), 450);
    }
}

// Without its "-shm" file, a log cannot be read where nothing can be created: the store
// refuses to open rather than show the file without the log's commits.
TEST_F(ReadOnlyPrefStoreTest, ALogThatCannotBeReadStopsTheOpen) {
    {
        auto store = open();
        ASSERT_TRUE(store);
        store->setInt("coinshow", 500);
    }
    leaveCommitInTheLog(file, "coinshow", 520);
    fs::path shm = file;
    shm += "-shm";
    // The log with its 520 stays behind; only the index needed to read it is gone, and the
    // read-only folder keeps SQLite from making a new one.
    fs::remove(shm);
    makeReadOnly(dir);
    if (IsSkipped()) return;
    std::string error;
    EXPECT_EQ(PrefStore::open(file, log, &error), nullptr);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    makeWritable();
    auto store = open();
    ASSERT_TRUE(store);
    // With the folder writable, SQLite rebuilds the index from the log, so the commit was held
    // back by the refusal and not lost.
    EXPECT_EQ(store->getInt("coinshow"), 520);
}

// A disk with no room opens as a read-only folder does: the game plays with its changes in
// memory and writes them once there is room again, whether the disk was full at the open or
// filled up during play.
TEST_F(PrefStoreTest, OnAFullDiskChangesWaitInMemoryUntilThereIsRoom) {
    struct Case { const char* name; bool saved, fullAtOpen; };
    for (const Case& c : {Case{"full at the open of a save", true, true},
                          Case{"full at the first open", false, true},
                          Case{"filled up during play", true, false}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The temporary store is destroyed at the end of this statement, which commits the 7 while
        // there is still room.
        if (c.saved) open()->setInt("coinshow", 7);
        testkit::FullDisk disk;
        disk.setFull(c.fullAtOpen);
        lines.clear();
        auto store = open();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->getInt("coinshow"), c.saved ? 7 : 0);
        EXPECT_EQ(countContaining(lines, " cannot be written ("), c.fullAtOpen ? 1 : 0)
            << ::testing::PrintToString(lines);
        disk.setFull(true);
        store->setInt("id100", 1);
        // 200 frames take the stores that were opened on a full disk through reopen attempts at
        // 60, 120 and 180 failures; those must fail without logging the error again.
        for (int frame = 0; frame < 200; ++frame) EXPECT_FALSE(store->commit());
        EXPECT_EQ(countContaining(lines, "error [store] cannot save"), 1)
            << ::testing::PrintToString(lines);
        disk.setFull(false);
        // A store opened on a full disk reopens only when its failure count is a multiple of 60:
        // from 200 the next is 240, so 40 more commits fail before one succeeds. A store whose
        // disk filled up later still has its read-write connection and tries to write on each
        // call.
        int frames = 0;
        while (!store->commit() && frames < 100) ++frames;
        EXPECT_LE(frames, 60) << "written within a second of frames once there is room";
        EXPECT_EQ(countContaining(lines, "saved again"), 1);
        store.reset();
        auto reopened = open();
        EXPECT_EQ(reopened->getInt("id100"), 1);
        EXPECT_EQ(reopened->getInt("coinshow"), c.saved ? 7 : 0);
    }
}

TEST_F(PrefStoreTest, StoredValuesThatAreNotIntsAreIgnoredWithALogLine) {
    struct Row {
        const char* key;    // SQL literal
        const char* value;  // SQL literal
        const char* logged; // part of the warning, or nullptr for a good row
    };
    // The two large numbers lie just outside what an int can hold: -2147483649 is one below
    // INT_MIN, and 4294967296 cut to 32 bits would pass for a plain 0. The NULL key is possible
    // because SQLite allows NULL in a primary key that is not an INTEGER one.
    const Row rows[] = {
        {"'good'", "5", nullptr},
        {"'numeric text'", "'12'", nullptr},  // the column's affinity makes it an integer
        {"'text'", "'abc'", "\"text\": value is not an integer"},
        {"'real'", "1.5", "\"real\": value is not an integer"},
        {"'blob'", "x'01'", "\"blob\": value is not an integer"},
        {"'big'", "4294967296", "\"big\": value 4294967296 is out of range"},
        {"'small'", "-2147483649", "\"small\": value -2147483649 is out of range"},
        {"'ctl\n'", "'x'", "\"ctl\\x0a\": value is not an integer"},
        {"x'6b6579'", "1", "a row whose key is not text"},
        {"NULL", "1", "a row whose key is not text"},
    };
    // The table is made through a separate connection because setInt could not produce such rows:
    // it takes only text keys and int values.
    rawExec(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
    for (const Row& row : rows) {
        rawExec(file, ("INSERT INTO prefs VALUES(" + std::string(row.key) + ", " + row.value + ")")
                          .c_str());
    }
    auto store = open();
    ASSERT_TRUE(store);
    using Entries = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(store->entries(), (Entries{{"good", 5}, {"numeric text", 12}}));
    int badRows = 0;
    for (const Row& row : rows) {
        if (!row.logged) continue;
        ++badRows;
        // At least one, not exactly one: the blob key and the NULL key give the same message, so
        // each of those two rows finds both lines.
        EXPECT_GE(countContaining(lines, row.logged), 1)
            << row.logged << " in " << ::testing::PrintToString(lines);
    }
    // The total closes the gap left above: eight bad rows must give eight warnings, and the two
    // good rows none.
    EXPECT_EQ(countContaining(lines, "warn [store]"), badRows) << ::testing::PrintToString(lines);
    // The game's next write of such a key replaces the bad row.
    store->setInt("text", 7);
    // The bad row was never loaded, so the key counted as new in memory, but its row is still in
    // the table; the upsert's conflict clause overwrites it where a plain insert would fail.
    ASSERT_TRUE(store->commit());
    store.reset();
    lines.clear();
    store = open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("text"), 7);
    // Only this key's warning is gone. The other bad rows are still in the table and are reported
    // at each open.
    EXPECT_EQ(countContaining(lines, "\"text\""), 0);
}

TEST_F(PrefStoreTest, UnusableFilesGiveAnErrorAndStayUntouched) {
    std::string noise(8192, '\0');
    // Fills the buffer with a fixed pattern, the same in every run, starting 0, 138, 25, so it
    // does not begin with SQLite's header text.
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 7919 % 251);
    struct Case {
        const char* name;
        std::string bytes;
        const char* prepare;  // SQL making a database of the wrong layout instead
    };
    // The header string is built with an explicit length of 16 to keep its closing zero byte; with
    // 84 more bytes it fills the 100 bytes of a database header. The last two cases are valid
    // databases that fail when the upsert is prepared: one has no unique constraint for ON
    // CONFLICT(key), the other no column of that name.
    const Case cases[] = {
        {"text", "key=value\nthis is not a database\n", nullptr},
        {"noise", noise, nullptr},
        {"sqlite header only", std::string("SQLite format 3\0", 16) + std::string(84, '\xff'),
         nullptr},
        {"no primary key", "", "CREATE TABLE prefs(key TEXT, value INTEGER)"},
        {"other columns", "", "CREATE TABLE prefs(name TEXT PRIMARY KEY, n INTEGER)"},
    };
    for (const Case& c : cases) {
        fs::remove(file);
        if (c.prepare) {
            rawExec(file, c.prepare);
        } else {
            writeBytes(file, c.bytes);
        }
        std::string before = readBytes(file);
        std::string error;
        EXPECT_EQ(PrefStore::open(file, log, &error), nullptr) << c.name;
        EXPECT_NE(error.find(file.string()), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(fs::exists(file)) << c.name;
        if (!c.prepare) {
            EXPECT_EQ(readBytes(file), before) << c.name;
        }
    }
}

TEST_F(PrefStoreTest, UnopenablePathsGiveAnError) {
    writeBytes(dir / "plain", "a file where a directory should be");
    fs::create_directories(dir / "folder");
    // The first path has a plain file as its parent, the second is itself a directory.
    for (const fs::path& bad : {dir / "plain" / "prefs.db", dir / "folder"}) {
        std::string error;
        EXPECT_EQ(PrefStore::open(bad, log, &error), nullptr) << bad;
        // Looks for the common directory, because a failure to create the data directory names the
        // parent path while a failure to open names the file.
        EXPECT_NE(error.find(dir.string()), std::string::npos) << bad << ": " << error;
    }
}

}  // namespace
}  // namespace farm
