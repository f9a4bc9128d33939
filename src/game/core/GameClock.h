#pragma once
// The game clock: whole seconds within the current month of the local wall clock,
// day-of-month × 86400 + hour × 3600 + minute × 60 + second. Timed objects store their start
// in this form, so it stays the save format; it restarts every month, which is why elapsed
// times go through gameClockElapsed().
#include "platform/device/WallClock.h"

namespace farm {

inline constexpr int kSecondsPerDay = 86400;

/// The game-clock value of a local time (86400 for day 1, 00:00:00).
int gameClockSeconds(const LocalTime& t);

/// The wall-clock seconds of a local time, counted from 2020-01-01 00:00:00 local time: a
/// count that, unlike the game clock, runs on across months and years. Our own epoch rather
/// than 1970's, so that the stored 32-bit value lasts until 2088. 0 (never a real start) for
/// times before the epoch; INT_MAX past the range.
int wallClockSeconds(const LocalTime& t);

/// Days in `month` (1-12) of `year`, leap years included.
int daysInMonth(int year, int month);

/// Seconds from `start` to `now`, both game-clock values, where `now` was read in `month` of
/// `year`. A start on an earlier day-of-month than now is in this month; one on a later day
/// was stored last month, so the previous month's length is added. A start later the same
/// day means the wall clock was set back: nothing has elapsed. Never negative.
int gameClockElapsed(int start, int now, int year, int month);

}  // namespace farm
