// Settings chosen in one run hold in the next: the music and sound switches and the language,
// which --lang overrides for its own run only.
#include "Sessions.h"

namespace farm {
namespace {

TEST(SettingsSessions, SwitchesAndLanguageHoldAcrossLaunchesAndLangOverridesOneRun) {
    testkit::TempDir dir;
    const testkit::fs::path data = dir.path / "data";
    const testkit::fs::path sessions = testkit::testsDir() / "sessions";
    struct Run {
        const char* script;
        std::vector<std::string> args;
    };
    const Run runs[] = {
        {"settings_choose.farm", {"--scene", "1", "--lang", "en"}},
        {"settings_kept.farm", {"--scene", "1"}},
        {"settings_lang_en.farm", {"--scene", "1", "--lang", "en"}},
        {"settings_kept.farm", {"--scene", "1"}},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.script);
        const testkit::fs::path err = dir.path / "run.err";
        ASSERT_EQ(testkit::runFarm(data, r.args, sessions / r.script, {}, err), 0)
            << std::ifstream(err).rdbuf();
    }
    EXPECT_EQ(testkit::storedValue(data, "musicOn"), 0);
    EXPECT_EQ(testkit::storedValue(data, "soundOn"), 0);
}

}  // namespace
}  // namespace farm
