#pragma once
// The calendar of the built-in summer-time rules: date-time values as the
// classic clock kept them, a double counting days since 30 December 1899
// 00:00, its fraction being the time of day. Values are read with floor
// semantics (the day is floor(v), the time v - floor(v)). Only the classic
// rules use it, to give exactly the answers they always gave.

#include <chrono>

namespace horvane {

using DateTime = double;

// Civil date and time to a date-time value. Out-of-range fields roll over as
// std::chrono's calendar arithmetic does for days (sys_days), months must be 1..12.
DateTime DateSerial(int year, unsigned month, unsigned day);
DateTime TimeSerial(int hour, int minute, int second);
DateTime MakeDateTime(int year, unsigned month, unsigned day, int hour, int minute, int second);

// Whole seconds since the epoch, rounded to the nearest second (halves to even).
long long ToSeconds(DateTime value);
DateTime FromSeconds(long long seconds);

std::chrono::year_month_day CivilDate(DateTime value);
int Year(DateTime value);
int Weekday(DateTime value);  // Sunday = 1 .. Saturday = 7

DateTime AddDays(DateTime value, long long days);

// Calendar days from `from` to `to`, times of day ignored.
long long DayDiff(DateTime from, DateTime to);

}  // namespace horvane
