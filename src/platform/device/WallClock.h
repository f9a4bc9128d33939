#pragma once
// The local wall clock. The game's timers measure it through stored start times, so tests
// and headless runs drive it with a FakeClock (`--clock`) that moves with the frame time.
#include <optional>
#include <string>
#include <string_view>

namespace farm {

/// A local calendar time, to the second. Months and days count from 1.
struct LocalTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

/// True for a real calendar date (no 30 February) with hour 0-23, minute and second 0-59.
bool isValidLocalTime(const LocalTime& t);
/// Reads exactly "YYYY-MM-DDTHH:MM:SS"; nothing for any other shape or an impossible time.
std::optional<LocalTime> parseLocalTime(std::string_view text);
/// The inverse of parseLocalTime.
std::string formatLocalTime(const LocalTime& t);

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual LocalTime now() const = 0;
};

/// The machine's clock in its local time zone.
class SystemClock final : public WallClock {
public:
    LocalTime now() const override;
};

/// A clock that moves only when told. It counts plain calendar seconds: no time zone, no
/// daylight-saving jumps, so a test's arithmetic is the calendar's.
class FakeClock final : public WallClock {
public:
    /// `start` must be valid (see isValidLocalTime).
    explicit FakeClock(LocalTime start);

    LocalTime now() const override;
    /// Moves on by `seconds`, keeping the fraction below a second for later calls so that
    /// many short frames add up exactly. Negative, non-finite or absurdly large amounts
    /// (over a million years) are ignored: the clock never runs backwards by accident.
    void advance(double seconds);
    /// Jumps to `t` (must be valid) and drops any pending fraction.
    void set(LocalTime t);

private:
    long long seconds_ = 0;  // since 1970-01-01T00:00:00 on the calendar above
    double fraction_ = 0;    // in [0, 1), give or take the tolerance in advance()
};

}  // namespace farm
