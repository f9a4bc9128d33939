#include "platform/device/WallClock.h"

#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace farm {

namespace {

constexpr long long kSecondsPerDay = 86400;

std::chrono::year_month_day calendarDate(const LocalTime& t) {
    return std::chrono::year_month_day{std::chrono::year{t.year},
                                       std::chrono::month{static_cast<unsigned>(t.month)},
                                       std::chrono::day{static_cast<unsigned>(t.day)}};
}

long long toSeconds(const LocalTime& t) {
    long long days = std::chrono::sys_days{calendarDate(t)}.time_since_epoch().count();
    return days * kSecondsPerDay + t.hour * 3600LL + t.minute * 60LL + t.second;
}

LocalTime fromSeconds(long long s) {
    long long days = s / kSecondsPerDay;
    long long rest = s % kSecondsPerDay;
    if (rest < 0) {  // floor division, for times before 1970
        rest += kSecondsPerDay;
        --days;
    }
    std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(rest / 3600),
            static_cast<int>(rest / 60 % 60),
            static_cast<int>(rest % 60)};
}

// Reads `count` decimal digits at `pos`; -1 if any of them is not a digit.
int digitsAt(std::string_view text, std::size_t pos, std::size_t count) {
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

bool isValidLocalTime(const LocalTime& t) {
    return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 &&
           calendarDate(t).ok() && t.hour >= 0 && t.hour < 24 && t.minute >= 0 &&
           t.minute < 60 && t.second >= 0 && t.second < 60;
}

std::optional<LocalTime> parseLocalTime(std::string_view text) {
    constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != shape.size()) return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] != 'd' && text[i] != shape[i]) return std::nullopt;
    }
    LocalTime t{digitsAt(text, 0, 4),  digitsAt(text, 5, 2),  digitsAt(text, 8, 2),
                digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2)};
    // A non-digit shows up as -1, which isValidLocalTime rejects (the year is checked here).
    if (t.year < 0 || !isValidLocalTime(t)) return std::nullopt;
    return t;
}

std::string formatLocalTime(const LocalTime& t) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return buf;
}

LocalTime SystemClock::now() const {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // A leap second (tm_sec 60) is shown as the second before it.
    return {tm.tm_year + 1900, tm.tm_mon + 1,  tm.tm_mday,
            tm.tm_hour,        tm.tm_min,      tm.tm_sec > 59 ? 59 : tm.tm_sec};
}

FakeClock::FakeClock(LocalTime start) { set(start); }

LocalTime FakeClock::now() const { return fromSeconds(seconds_); }

void FakeClock::advance(double seconds) {
    constexpr double kMaxStep = 1e6 * 366 * kSecondsPerDay;
    if (!(seconds >= 0 && seconds <= kMaxStep)) return;
    double whole = std::floor(seconds);
    fraction_ += seconds - whole;
    // Frame times like 1/60 are not exact in binary: sixty of them may sum to 0.99999...
    // A tolerance far below any frame time makes a second of frames a second.
    if (fraction_ >= 1 - 1e-9) {
        fraction_ -= 1;
        whole += 1;
    }
    seconds_ += static_cast<long long>(whole);
}

void FakeClock::set(LocalTime t) {
    assert(isValidLocalTime(t) && "FakeClock needs a real calendar time; use parseLocalTime");
    seconds_ = toSeconds(t);
    fraction_ = 0;
}

}  // namespace farm
