/*
 * Converts between civil dates and the classic day-count double. Rounding, flooring and day
 * arithmetic all go through whole seconds, so day boundaries fall on exact integers.
 */
#include "zones/classic/date_time.h"

#include <cmath>

namespace horvane {

namespace {

using namespace std::chrono;

constexpr long long kSecondsPerDay = 86400;
// sys_days of the epoch 1899-12-30.
const sys_days kEpoch = sys_days{year{1899} / December / 30};

// Rounds toward negative infinity, so values before the epoch land on the earlier day:
// FloorDiv(-1, 86400) is -1, where plain division gives 0.
long long FloorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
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
    // Starts from day 1 and adds d - 1 days, so an out-of-range day rolls into the following
    // months: 30 February 2009 becomes 2 March.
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
    // Rounding to whole seconds first lets a value a hair below a day boundary count as the next
    // day.
    const long long day = FloorDiv(ToSeconds(value), kSecondsPerDay);
    return year_month_day{kEpoch + std::chrono::days{day}};
}

int Year(DateTime value) { return static_cast<int>(CivilDate(value).year()); }

int Weekday(DateTime value) {
    // c_encoding gives Sunday 0, so adding 1 makes Sunday 1 through Saturday 7.
    return static_cast<int>(weekday{sys_days{CivilDate(value)}}.c_encoding()) + 1;
}

DateTime AddDays(DateTime value, long long days) {
    // Adding whole seconds keeps the time of day unchanged.
    return FromSeconds(ToSeconds(value) + days * kSecondsPerDay);
}

long long DayDiff(DateTime from, DateTime to) {
    // Compares only the date parts: 23:00 one day to 01:00 the next is 1.
    return (sys_days{CivilDate(to)} - sys_days{CivilDate(from)}).count();
}

}  // namespace horvane
