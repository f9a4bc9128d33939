// The save's daily copies on a temporary folder: one a day, at the first launch, the newest
// seven kept, each a whole store.
#include "platform/store/DailyBackups.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "platform/device/Log.h"
#include "platform/store/PrefStore.h"

namespace farm {
namespace {

namespace fs = std::filesystem;

struct DailyBackupsTest : ::testing::Test {
    fs::path dir, save;
    Log log;

    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, which
        // then holds the folder's real name.
        std::string pattern = (fs::temp_directory_path() / "backups-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        save = dir / "prefs.sqlite";
    }
    void TearDown() override { fs::remove_all(dir); }

    // The store is closed on return, before a launch copies the file.
    void storeCoins(const fs::path& file, int coins) {
        std::string error;
        auto store = PrefStore::open(file, log, &error);
        ASSERT_TRUE(store) << error;
        store->setInt("coinshow", coins);
    }
    // Gives -1 when the store opens but has no value and -2 when it does not open, so a failed
    // comparison shows which happened.
    int coinsIn(const fs::path& file) {
        std::string error;
        auto store = PrefStore::open(file, log, &error);
        return store ? store->getInt("coinshow", -1) : -2;
    }
    std::set<std::string> backups() {
        std::set<std::string> names;
        // With an error code, a missing folder reads as an empty set instead of throwing.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir / "backups", ec))
            names.insert(entry.path().filename());
        return names;
    }
    void launchOn(const std::string& day) {
        std::string error;
        EXPECT_TRUE(backUpForTheDay(save, day, 7, &error)) << error;
    }
};

// The eighth launch leaves eight copies, one over the limit, so the oldest goes; the ninth does
// the same, which leaves days 3 to 9.
TEST_F(DailyBackupsTest, NineDaysKeepTheNewestSevenEachAWholeSave) {
    for (int day = 1; day <= 9; ++day) {
        // A different amount each day, 101 to 109, shows that each copy holds its own day's save.
        storeCoins(save, 100 + day);  // the day before's play
        launchOn("2026-03-0" + std::to_string(day));
    }
    std::set<std::string> expected;
    for (int day = 3; day <= 9; ++day)
        expected.insert("prefs-2026-03-0" + std::to_string(day) + ".sqlite");
    EXPECT_EQ(backups(), expected);
    for (int day = 3; day <= 9; ++day)
        EXPECT_EQ(coinsIn(dir / "backups" / ("prefs-2026-03-0" + std::to_string(day) + ".sqlite")),
                  100 + day)
            << "the save as that day's first launch found it";
}

// The second launch finds the day's copy and returns before exporting, so the copy keeps 5
// although the save now holds 6.
TEST_F(DailyBackupsTest, OnlyTheFirstLaunchOfADayIsCopied) {
    storeCoins(save, 5);
    launchOn("2026-03-09");
    storeCoins(save, 6);
    launchOn("2026-03-09");
    EXPECT_EQ(backups(), std::set<std::string>{"prefs-2026-03-09.sqlite"});
    EXPECT_EQ(coinsIn(dir / "backups" / "prefs-2026-03-09.sqlite"), 5);
}

TEST_F(DailyBackupsTest, WithoutASaveNothingIsMadeAndOtherFilesStay) {
    launchOn("2026-03-09");
    EXPECT_FALSE(fs::exists(dir / "backups"));
    storeCoins(save, 5);
    fs::create_directories(dir / "backups");
    // Near misses for the name check: a copy's name here has 6 + 10 + 7 = 23 characters, while
    // "prefs-old.sqlite" has 16 and the last name does not end in the save's extension.
    for (const char* name : {"notes.txt", "prefs-old.sqlite", "prefs-2026-03-01.sqlite.bak"})
        std::ofstream(dir / "backups" / name) << "mine";
    for (int day = 1; day <= 9; ++day) launchOn("2026-04-0" + std::to_string(day));
    EXPECT_EQ(backups().size(), 7u + 3u) << "only the game's own copies are removed";
}

TEST_F(DailyBackupsTest, ACopyThatCannotBeMadeSaysWhyAndLeavesTheSave) {
    storeCoins(save, 5);
    // A plain file takes the folder's name, so creating the folder fails before anything is
    // copied.
    std::ofstream(dir / "backups") << "a file where the folder should be";
    std::string error;
    EXPECT_FALSE(backUpForTheDay(save, "2026-03-09", 7, &error));
    // rfind from position 0 tests that the message begins with the path.
    EXPECT_EQ(error.rfind((dir / "backups").string(), 0), 0u) << error;
    EXPECT_EQ(coinsIn(save), 5);
}

}  // namespace
}  // namespace farm
