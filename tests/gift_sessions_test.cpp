// Closing the game and opening it the next day: after the four gifts of one day, a later run
// on the same data directory whose clock is a day on offers the gift again.
#include "Sessions.h"

namespace farm {
namespace {

std::string contents(const testkit::fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(GiftSessions, TheDayAfterFourGiftsTheButtonWorksAgain) {
    testkit::TempDir dir;
    const testkit::fs::path data = dir.path / "data";
    const testkit::fs::path day = testkit::testsDir() / "scenarios" / "gift_four_videos.farm";
    ASSERT_EQ(testkit::runFarm(data, testkit::scriptArgs(day), day, {}, dir.path / "first.err"), 0)
        << "the first day: " << contents(dir.path / "first.err");
    ASSERT_EQ(testkit::storedValue(data, "NumberWatchDay"), 0);
    const std::vector<std::string> nextDay{"--scene", "Farm", "--clock", "2026-03-10T09:00:00"};
    ASSERT_EQ(testkit::runFarm(data, nextDay, testkit::testsDir() / "sessions" / "gift_next_day.farm",
                               {}, dir.path / "second.err"),
              0)
        << "the next day: " << contents(dir.path / "second.err");
}

}  // namespace
}  // namespace farm
