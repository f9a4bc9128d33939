// Local times: parsing, and the fake clock's calendar arithmetic.
#include "platform/device/WallClock.h"

#include <gtest/gtest.h>

#include <limits>

namespace farm {
namespace {

// Parses a time the test expects to be good. EXPECT_TRUE does not stop the test, so a bad text is
// reported and the default, 1970-01-01T00:00:00, stands in for the missing value.
LocalTime at(std::string_view text) {
    std::optional<LocalTime> t = parseLocalTime(text);
    EXPECT_TRUE(t) << text;
    return t.value_or(LocalTime{});
}

TEST(LocalTimeTest, ParsesWellFormedTimes) {
    EXPECT_EQ(at("2024-02-29T23:59:59"), (LocalTime{2024, 2, 29, 23, 59, 59}));
    EXPECT_EQ(at("2000-01-01T00:00:00"), (LocalTime{2000, 1, 1, 0, 0, 0}));
    // Single-digit fields must keep their leading zeros for the text to survive the round trip.
    EXPECT_EQ(formatLocalTime(at("2031-07-04T08:05:09")), "2031-07-04T08:05:09");
}

TEST(LocalTimeTest, RejectsMalformedOrImpossibleTimes) {
    // The year 2100 divides by 100 but not by 400, so it has no 29 February. "+024" has the right
    // length and a general integer parser would accept it, but a sign is not a digit.
    for (std::string_view bad :
         {"", "2024-02-30T10:00:00", "2023-02-29T10:00:00", "2100-02-29T10:00:00",
          "2024-04-31T10:00:00", "2024-13-01T10:00:00", "2024-00-10T10:00:00",
          "2024-01-00T10:00:00", "2024-01-01T24:00:00", "2024-01-01T10:60:00",
          "2024-01-01T10:00:60", "2024-01-01 10:00:00", "2024-1-01T10:00:00",
          "2024-01-01T10:00:00Z", "2024-01-01T10:00", "20a4-01-01T10:00:00",
          "2024-01-01T1-:00:00", "+024-01-01T10:00:00"}) {
        EXPECT_FALSE(parseLocalTime(bad)) << bad;
    }
}

TEST(FakeClockTest, AdvanceRollsOverEveryField) {
    struct Case {
        const char* start;
        double seconds;
        const char* expected;
    };
    // Each row crosses a different boundary. In the 45.5 s row, 12:59:30 becomes 13:00:15 and the
    // half second stays pending, unseen in the output. The row of 366 days spans the whole of leap
    // year 2024.
    const Case cases[] = {
        {"2024-05-10T12:00:00", 0.0, "2024-05-10T12:00:00"},
        {"2024-05-10T12:00:00", 0.999, "2024-05-10T12:00:00"},
        {"2024-05-10T12:00:59", 1.0, "2024-05-10T12:01:00"},
        {"2024-05-10T12:59:30", 45.5, "2024-05-10T13:00:15"},
        {"2024-05-10T23:59:59", 1.0, "2024-05-11T00:00:00"},
        {"2024-02-28T23:00:00", 3600.0, "2024-02-29T00:00:00"},  // leap year
        {"2023-02-28T23:00:00", 3600.0, "2023-03-01T00:00:00"},
        {"2024-04-30T12:00:00", 86400.0, "2024-05-01T12:00:00"},
        {"2024-12-31T23:59:59", 1.0, "2025-01-01T00:00:00"},
        {"2024-01-01T00:00:00", 366 * 86400.0, "2025-01-01T00:00:00"},
        // Ignored: the clock never runs backwards or off the calendar by accident.
        {"2024-05-10T12:00:00", -5.0, "2024-05-10T12:00:00"},
        {"2024-05-10T12:00:00", std::numeric_limits<double>::quiet_NaN(), "2024-05-10T12:00:00"},
        {"2024-05-10T12:00:00", std::numeric_limits<double>::infinity(), "2024-05-10T12:00:00"},
        {"2024-05-10T12:00:00", 1e300, "2024-05-10T12:00:00"},
    };
    for (const Case& c : cases) {
        // A fresh clock for each row, so no pending fraction carries over from the one before.
        FakeClock clock(at(c.start));
        clock.advance(c.seconds);
        EXPECT_EQ(formatLocalTime(clock.now()), c.expected) << c.start << " + " << c.seconds;
    }
}

TEST(FakeClockTest, FramesAddUpToWholeSeconds) {
    FakeClock clock(at("2024-05-10T12:00:00"));
    // 1.0 / 60 is inexact in binary, so sixty of them may sum to just under 1; the tolerance in
    // advance() still counts a full second.
    for (int frame = 0; frame < 60; ++frame) clock.advance(1.0 / 60);
    EXPECT_EQ(formatLocalTime(clock.now()), "2024-05-10T12:00:01");
    // An hour of frames, 216000 calls, would show rounding errors that build up from one second to
    // the next.
    for (int frame = 0; frame < 60 * 3600; ++frame) clock.advance(1.0 / 60);
    EXPECT_EQ(formatLocalTime(clock.now()), "2024-05-10T13:00:01");
    // The three steps add up to 1.2 s, so the clock shows one more second and keeps about 0.2
    // pending.
    for (int frame = 0; frame < 3; ++frame) clock.advance(0.4);
    EXPECT_EQ(formatLocalTime(clock.now()), "2024-05-10T13:00:02");
}

TEST(FakeClockTest, SetJumpsAndDropsTheFraction) {
    FakeClock clock(at("2024-05-10T12:00:00"));
    clock.advance(0.75);
    clock.set(at("2030-01-31T08:00:00"));
    // Had set() kept the earlier 0.75, this step would reach 1.25 and show 08:00:01.
    clock.advance(0.5);
    EXPECT_EQ(formatLocalTime(clock.now()), "2030-01-31T08:00:00");
    // The two halves after the jump now make one second, so fractions gather afresh from the time
    // that was set.
    clock.advance(0.5);
    EXPECT_EQ(formatLocalTime(clock.now()), "2030-01-31T08:00:01");
}

}  // namespace
}  // namespace farm
