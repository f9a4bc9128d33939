// The game clock's value and elapsed times across month ends and a clock set back.
#include "game/core/GameClock.h"

#include <gtest/gtest.h>

namespace farm {
namespace {

// The day of the month counts from 1, so the first midnight of a month is already 86400.
// ManagerGame relies on this: it reads a stored start of 0 as no timer.
TEST(GameClockTest, SecondsWithinTheMonth) {
    EXPECT_EQ(gameClockSeconds({2026, 3, 9, 14, 3, 7}), 9 * 86400 + 14 * 3600 + 3 * 60 + 7);
    EXPECT_EQ(gameClockSeconds({2026, 3, 1, 0, 0, 0}), 86400);  // smallest: never 0
    EXPECT_EQ(gameClockSeconds({2026, 1, 31, 23, 59, 59}), 31 * 86400 + 86399);
}

// The expected days are counted from 2020-01-01. The first of March 2020 comes after 31 + 29 = 60
// days. For 9 March 2026, six years with two leap days give 2192, and 31 + 28 + 8 more make 2259.
TEST(GameClockTest, WallClockSecondsRunOnAcrossMonthsAndYears) {
    struct Case {
        const char* what;
        LocalTime t;
        long long seconds;
    };
    for (const Case& c : {
             Case{"the epoch is never a start", {2020, 1, 1, 0, 0, 0}, 0},
             Case{"before the epoch", {2019, 12, 31, 23, 59, 59}, 0},
             Case{"a second after it", {2020, 1, 1, 0, 0, 1}, 1},
             Case{"past a leap day", {2020, 3, 1, 0, 0, 0}, 60LL * 86400},
             Case{"a planting day", {2026, 3, 9, 14, 3, 7},
                  2259LL * 86400 + 14 * 3600 + 3 * 60 + 7},
             Case{"the last second that fits", {2088, 1, 19, 3, 14, 7}, 2147483647LL},
             Case{"past the range", {2100, 1, 1, 0, 0, 0}, 2147483647LL},
         })
        EXPECT_EQ(wallClockSeconds(c.t), c.seconds) << c.what;
    // A year away is a year, whatever the game clock says of it.
    EXPECT_EQ(wallClockSeconds({2027, 3, 9, 14, 3, 7}) - wallClockSeconds({2026, 3, 9, 14, 3, 7}),
              365 * 86400);
}

// The century years separate the two leap rules: 2100 divides by 100 but not by 400 and keeps 28
// days, while 2000 divides by 400 and gets 29.
TEST(GameClockTest, MonthLengths) {
    struct Case { int year, month, days; };
    for (Case c : {Case{2026, 1, 31}, {2026, 2, 28}, {2024, 2, 29}, {2100, 2, 28},
                   {2000, 2, 29}, {2026, 4, 30}, {2026, 12, 31}})
        EXPECT_EQ(daysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(GameClockTest, ElapsedTimes) {
    struct Case {
        const char* what;
        LocalTime start, now;
        int elapsed;
    };
    // From the 31st at 23:00 to the 1st at 01:00 the raw difference is -2,671,200; adding
    // January's 31 days, 2,678,400, gives 7200. The last case adds April's 30 days to the same
    // difference and is still 79,200 below zero, so the result is held at 0.
    const Case cases[] = {
        {"same day", {2026, 3, 9, 14, 0, 0}, {2026, 3, 9, 15, 30, 0}, 5400},
        {"days later", {2026, 3, 2, 10, 0, 0}, {2026, 3, 5, 10, 0, 1}, 3 * 86400 + 1},
        {"31st to the 1st", {2026, 1, 31, 23, 0, 0}, {2026, 2, 1, 1, 0, 0}, 7200},
        {"end of February", {2026, 2, 28, 22, 0, 0}, {2026, 3, 1, 2, 0, 0}, 4 * 3600},
        {"leap February", {2024, 2, 29, 23, 0, 0}, {2024, 3, 1, 0, 0, 0}, 3600},
        {"end of a 30-day month", {2026, 4, 30, 12, 0, 0}, {2026, 5, 2, 12, 0, 0}, 2 * 86400},
        {"new year", {2025, 12, 31, 23, 59, 0}, {2026, 1, 1, 0, 1, 0}, 120},
        {"clock set back the same day", {2026, 3, 9, 14, 0, 0}, {2026, 3, 9, 13, 0, 0}, 0},
        {"start on a day the last month lacks", {2026, 3, 31, 23, 0, 0}, {2026, 5, 1, 1, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        // The year and month passed are those of now, because the length to add is that of the
        // month before it.
        const int got = gameClockElapsed(gameClockSeconds(c.start), gameClockSeconds(c.now),
                                         c.now.year, c.now.month);
        EXPECT_EQ(got, c.elapsed) << c.what;
    }
}

}  // namespace
}  // namespace farm
