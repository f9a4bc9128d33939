#include "game/core/GameClock.h"

#include <chrono>
#include <climits>

namespace farm {

int gameClockSeconds(const LocalTime& t) {
    return t.day * kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second;
}

int wallClockSeconds(const LocalTime& t) {
    using namespace std::chrono;
    const sys_days day{year_month_day{std::chrono::year{t.year}, std::chrono::month{unsigned(t.month)},
                                      std::chrono::day{unsigned(t.day)}}};
    constexpr sys_days kEpoch{std::chrono::year{2020} / January / 1};
    const long long seconds = (day - kEpoch).count() * 86400LL + t.hour * 3600 + t.minute * 60 +
                              t.second;
    if (seconds <= 0) return 0;
    return seconds > INT_MAX ? INT_MAX : int(seconds);
}

int daysInMonth(int year, int month) {
    using namespace std::chrono;
    const year_month_day_last last{std::chrono::year{year},
                                   month_day_last{std::chrono::month{unsigned(month)}}};
    return int(unsigned(last.day()));
}

int gameClockElapsed(int start, int now, int year, int month) {
    const long long diff = static_cast<long long>(now) - start;
    if (diff >= 0) return static_cast<int>(diff);
    if (start / kSecondsPerDay == now / kSecondsPerDay) return 0;  // clock set back today
    const int previousMonth = month == 1 ? 12 : month - 1;
    const int previousYear = month == 1 ? year - 1 : year;
    const long long wrapped =
        diff + static_cast<long long>(daysInMonth(previousYear, previousMonth)) * kSecondsPerDay;
    // Still ahead after the wrap: a day that the previous month does not have, i.e. a start
    // from a clock that was set back, or from longer ago than a month. Either way no progress
    // can be credited safely.
    return wrapped > 0 ? static_cast<int>(wrapped) : 0;
}

}  // namespace farm
