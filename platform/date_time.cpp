/*
 * Converts between the day-count doubles declared in date_time.h and civil dates, times of day and
 * text. Most work goes through whole seconds: ToSeconds rounds the double, FloorDiv splits the
 * seconds into a day and a time within that day, and the std::chrono calendar turns a day count
 * from 30 December 1899 into a year, month and day. Adding minutes, hours or days also works on
 * whole seconds, so the results land on whole seconds.
 */
#include "date_time.h"

#include <cassert>
#include <cmath>
#include <cstdio>

namespace horvane {

namespace {

using namespace std::chrono;

constexpr long long kSecondsPerDay = 86400;
// sys_days of the epoch 1899-12-30.
const sys_days kEpoch = sys_days{year{1899} / December / 30};

// C++ division truncates toward zero, but this rounds toward negative infinity. FloorDiv(-1,
// 86400) is -1, so one second before the epoch falls on 29 December 1899 at 23:59:59.
long long FloorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

std::string TwoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace

long long ToSeconds(DateTime value) {
    // nearbyint honours the default round-half-to-even mode.
    return static_cast<long long>(std::nearbyint(value * static_cast<double>(kSecondsPerDay)));
}

DateTime FromSeconds(long long seconds) {
    return static_cast<double>(seconds) / static_cast<double>(kSecondsPerDay);
}

DateTime DateSerial(int y, unsigned m, unsigned d) {
    // Starting at day 1 and adding d - 1 days lets a day past the end of the month roll over:
    // 2024/2/30 becomes 1 March 2024.
    const sys_days days = sys_days{year{y} / month{m} / day{1}} + std::chrono::days{d - 1};
    return static_cast<double>((days - kEpoch).count());
}

DateTime TimeSerial(int hour, int minute, int second) {
    return FromSeconds(static_cast<long long>(hour) * 3600 + minute * 60LL + second);
}

DateTime MakeDateTime(int y, unsigned m, unsigned d, int hour, int minute, int second) {
    return DateSerial(y, m, d) + TimeSerial(hour, minute, second);
}

std::chrono::year_month_day CivilDate(DateTime value) {
    const long long day = FloorDiv(ToSeconds(value), kSecondsPerDay);
    return year_month_day{kEpoch + std::chrono::days{day}};
}

TimeOfDay TimeOf(DateTime value) {
    const long long secs = ToSeconds(value);
    // For -0.25, six hours before the epoch, the seconds are -21600, the day is -1, and inDay is
    // 64800, which is 18:00:00.
    const long long inDay = secs - FloorDiv(secs, kSecondsPerDay) * kSecondsPerDay;  // 0..86399
    return TimeOfDay{static_cast<int>(inDay / 3600), static_cast<int>(inDay / 60 % 60),
                     static_cast<int>(inDay % 60)};
}

DateTime TimeValue(DateTime value) {
    const long long secs = ToSeconds(value);
    return FromSeconds(secs - FloorDiv(secs, kSecondsPerDay) * kSecondsPerDay);
}

int Year(DateTime value) { return static_cast<int>(CivilDate(value).year()); }

int Weekday(DateTime value) {
    // c_encoding counts Sunday as 0, so adding 1 makes Sunday 1. The epoch day, a Saturday, gives
    // 7.
    return static_cast<int>(weekday{sys_days{CivilDate(value)}}.c_encoding()) + 1;
}

DateTime AddMinutes(DateTime value, long long minutes) {
    return FromSeconds(ToSeconds(value) + minutes * 60);
}

DateTime AddHours(DateTime value, long long hours) { return AddMinutes(value, hours * 60); }

DateTime AddDays(DateTime value, long long days) {
    return FromSeconds(ToSeconds(value) + days * kSecondsPerDay);
}

long long DayDiff(DateTime from, DateTime to) {
    // Both ends are reduced to their dates first, so 23:59 to 00:01 on the next day counts as one
    // day.
    return (sys_days{CivilDate(to)} - sys_days{CivilDate(from)}).count();
}

std::string FormatTime(DateTime value, std::string_view picture) {
    const TimeOfDay t = TimeOf(value);
    if (picture == "hh:nn:ss" || picture == "hh:mm:ss") {
        return TwoDigits(t.hour) + ":" + TwoDigits(t.minute) + ":" + TwoDigits(t.second);
    }
    if (picture == "hh:mm") return TwoDigits(t.hour) + ":" + TwoDigits(t.minute);
    if (picture == "h:mm:ss") {
        return std::to_string(t.hour) + ":" + TwoDigits(t.minute) + ":" + TwoDigits(t.second);
    }
    if (picture == "h:mm:ss a/p") {
        const int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
        return std::to_string(h12) + ":" + TwoDigits(t.minute) + ":" + TwoDigits(t.second) +
               (t.hour < 12 ? " a" : " p");
    }
    assert(false && "unknown format picture");
    return {};
}

bool ParseTimeOfDay(std::string_view text, TimeOfDay& out) {
    int fields[3] = {0, 0, 0};
    std::size_t pos = 0;
    for (int f = 0; f < 3; ++f) {
        if (f > 0) {
            if (pos >= text.size() || text[pos] != ':') return false;
            ++pos;
        }
        const std::size_t start = pos;
        // Each field takes at most two digits, and a third digit is then rejected: "123:00:00"
        // reads hours 12, then fails because '3' is not a colon.
        while (pos < text.size() && pos - start < 2 && text[pos] >= '0' && text[pos] <= '9') {
            fields[f] = fields[f] * 10 + (text[pos] - '0');
            ++pos;
        }
        // Hours may have one digit; minutes and seconds always two.
        const std::size_t digits = pos - start;
        if (digits == 0 || (f > 0 && digits != 2)) return false;
    }
    if (pos != text.size()) return false;
    if (fields[0] > 23 || fields[1] > 59 || fields[2] > 59) return false;
    out = TimeOfDay{fields[0], fields[1], fields[2]};
    return true;
}

}  // namespace horvane
