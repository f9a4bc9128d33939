// The player's settings in the save: defaults when absent, values outside their range read as
// the default with a log line, and the language the texts follow at launch.
#include "game/core/PlayerSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "platform/store/PrefStore.h"

namespace farm {
namespace {

// Gives each test a directory and store of its own, and gathers the log in `lines` so that tests
// can count the warnings.
class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() {
        // mkdtemp replaces the X's in place, so the pattern must be a writable string; afterwards
        // it holds the path of the new directory.
        std::string pattern = (std::filesystem::temp_directory_path() / "settings-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir = pattern;
        log.captureInto(lines);
        std::string error;
        store = PrefStore::open(dir / "prefs.db", log, &error);
        if (!store) throw std::runtime_error(error);
    }
    ~SettingsTest() override {
        // The store is closed before its directory is deleted. The error_code overload keeps a
        // failed deletion from throwing out of the destructor.
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
    Log log;
    std::vector<std::string> lines;
    std::unique_ptr<PrefStore> store;
};

TEST_F(SettingsTest, AbsentKeysMeanMusicAndSoundOnDeviceLanguageSmallestTextFullMotion) {
    const PlayerSettings s(*store, log);
    EXPECT_TRUE(s.music());
    EXPECT_TRUE(s.sound());
    EXPECT_EQ(s.language(), std::nullopt);
    EXPECT_EQ(s.textSize(), 100);
    EXPECT_FALSE(s.reducedMotion());
    EXPECT_TRUE(lines.empty()) << "nothing to report about absent keys";
}

TEST_F(SettingsTest, StoredValuesOutsideTheirRangeReadAsTheDefaultWithALogLine) {
    struct Case {
        const char* key;
        int stored;
        // Must call its getter exactly once, since every read of a bad value logs a line and the
        // loop expects one.
        std::function<bool(const PlayerSettings&)> isDefault;
    };
    // 130 lies between two offered sizes, which shows that sizes are matched exactly and neither
    // rounded nor checked against a range. 2 would count as true if any nonzero number switched
    // reduced motion on.
    const Case cases[] = {
        {PlayerSettings::kMusicKey, 7, [](auto& s) { return s.music(); }},
        {PlayerSettings::kSoundKey, -1, [](auto& s) { return s.sound(); }},
        {PlayerSettings::kLanguageKey, 3, [](auto& s) { return !s.language(); }},
        {PlayerSettings::kTextSizeKey, 130, [](auto& s) { return s.textSize() == 100; }},
        {PlayerSettings::kReducedMotionKey, 2, [](auto& s) { return !s.reducedMotion(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Drops the previous case's warning, so the count below covers this key alone.
        lines.clear();
        store->setInt(c.key, c.stored);
        EXPECT_TRUE(c.isDefault(PlayerSettings(*store, log)));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.key), std::string::npos) << lines[0];
    }
}

TEST_F(SettingsTest, ChoicesAreStoredAndReadBack) {
    PlayerSettings s(*store, log);
    // Each value chosen here differs from its default, so a setting that was lost would not pass
    // for one that was kept.
    s.setMusic(false);
    s.setSound(false);
    s.setLanguage(Language::Vietnamese);
    s.setTextSize(150);
    s.setReducedMotion(true);
    store->commit();
    std::string error;
    // The new store is opened before the assignment destroys the old one, hence the commit
    // beforehand. `s` still refers to the old store and must not be used from here on.
    store = PrefStore::open(dir / "prefs.db", log, &error);  // the next launch
    const PlayerSettings again(*store, log);
    EXPECT_FALSE(again.music());
    EXPECT_FALSE(again.sound());
    EXPECT_EQ(again.language(), Language::Vietnamese);
    EXPECT_EQ(again.textSize(), 150);
    EXPECT_TRUE(again.reducedMotion());
}

TEST_F(SettingsTest, TextSizeStepsThroughTheOfferedSizesAndRefusesOthers) {
    PlayerSettings s(*store, log);
    EXPECT_EQ(s.nextTextSize(), 125);
    s.setTextSize(125);
    EXPECT_EQ(s.nextTextSize(), 150);
    s.setTextSize(150);
    EXPECT_EQ(s.nextTextSize(), 100) << "round to the smallest";
    // Tried while 150 is in force, because a stored 90 would read back as 100 and so be told apart
    // from a refusal.
    s.setTextSize(90);
    EXPECT_EQ(s.textSize(), 150) << "a size not offered is not stored";
}

TEST_F(SettingsTest, TheCommandLineLanguageHoldsForItsRunThenTheChoiceThenTheDevice) {
    // In each step the expected name differs from what the next source in line would give, so a
    // wrong order of precedence fails.
    PlayerSettings s(*store, log);
    EXPECT_EQ(textLanguageName(s, false, "Vietnamese"), "Vietnamese") << "no choice: the device";
    s.setLanguage(Language::English);
    EXPECT_EQ(textLanguageName(s, false, "Vietnamese"), "English") << "the choice over the device";
    s.setLanguage(Language::Vietnamese);
    EXPECT_EQ(textLanguageName(s, true, "English"), "English") << "--lang en over the choice";
}

}  // namespace
}  // namespace farm
