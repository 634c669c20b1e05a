#pragma once
// Date-time values as the clock uses them: a double counting days since
// 30 December 1899 00:00, its fraction being the time of day. Values are
// read with floor semantics (the day is floor(v), the time v - floor(v)), so
// time-of-day arithmetic wraps around midnight in both directions.

#include <chrono>
#include <string>
#include <string_view>

namespace horvane {

using DateTime = double;

struct TimeOfDay {
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

// Civil date and time to a date-time value. Out-of-range fields roll over as
// std::chrono's calendar arithmetic does for days (sys_days), months must be 1..12.
DateTime DateSerial(int year, unsigned month, unsigned day);
DateTime TimeSerial(int hour, int minute, int second);
DateTime MakeDateTime(int year, unsigned month, unsigned day, int hour, int minute, int second);

// Whole seconds since the epoch, rounded to the nearest second (halves to even).
long long ToSeconds(DateTime value);
DateTime FromSeconds(long long seconds);

std::chrono::year_month_day CivilDate(DateTime value);
TimeOfDay TimeOf(DateTime value);
DateTime TimeValue(DateTime value);  // time of day only, in [0, 1)
int Year(DateTime value);
int Weekday(DateTime value);  // Sunday = 1 .. Saturday = 7

DateTime AddMinutes(DateTime value, long long minutes);
DateTime AddHours(DateTime value, long long hours);
DateTime AddDays(DateTime value, long long days);

// Calendar days from `from` to `to`, times of day ignored.
long long DayDiff(DateTime from, DateTime to);

// Format pictures: "hh:nn:ss" and "hh:mm:ss" (00..23, two-digit minutes and
// seconds), "hh:mm", "h:mm:ss" (no leading zero) and "h:mm:ss a/p" (1..12,
// a blank and "a" or "p"). Any other picture is a programming error.
std::string FormatTime(DateTime value, std::string_view picture);

// Reads "h:mm:ss" / "hh:mm:ss" strictly: hours 0..23, minutes and seconds
// 0..59, nothing before or after. Returns false for anything else.
bool ParseTimeOfDay(std::string_view text, TimeOfDay& out);

}  // namespace horvane
