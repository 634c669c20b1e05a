/*
 * Checks the serial date-time values: a date is a count of days with 30 December 1899 as day 0,
 * and the time of day is the fraction of a day added to it. The tests cover anchor dates, a
 * day-by-day round trip through CivilDate and Weekday, minute arithmetic that crosses midnight,
 * day differences that ignore the time, format pictures, half-to-even rounding of seconds and
 * strict reading of H:MM:SS text.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

#include <chrono>

namespace horvane {
namespace {

// 1 January 1900 is day 2 because 30 and 31 December come before it. 29 February 2000 exists
// because 2000 is divisible by 400.
TEST(DateTime, AnchorDatesMatchTheEpochCount) {
    EXPECT_EQ(DateSerial(1899, 12, 30), 0.0);
    EXPECT_EQ(DateSerial(1900, 1, 1), 2.0);
    EXPECT_EQ(DateSerial(2009, 10, 14), 40100.0);
    EXPECT_EQ(DateSerial(2000, 2, 29), 36585.0);
}

// Covers 1900 and 2100, which are not leap years, and 2000, which is. ASSERT stops at the first
// mismatch instead of reporting thousands of them.
TEST(DateTime, EveryDayRoundTripsOverFourCenturies) {
    using namespace std::chrono;
    const sys_days first = sys_days{year{1800} / January / 1};
    const sys_days last = sys_days{year{2200} / December / 31};
    int expectedWeekday = Weekday(DateSerial(1800, 1, 1));
    for (sys_days d = first; d <= last; d += days{1}) {
        const year_month_day ymd{d};
        const DateTime v = DateSerial(static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                                      static_cast<unsigned>(ymd.day()));
        ASSERT_EQ(CivilDate(v), ymd);
        ASSERT_EQ(Weekday(v), expectedWeekday);
        // Weekdays run from 1 to 7, and %7+1 wraps 7 back to 1.
        expectedWeekday = expectedWeekday % 7 + 1;
    }
}

TEST(DateTime, WeekdaysOfKnownDates) {
    struct Case { int y; unsigned m, d; int weekday; };
    // Weekday 1 is Sunday and 7 is Saturday.
    const Case cases[] = {
        {2009, 3, 1, 1},   // Sunday
        {2009, 10, 1, 5},  // Thursday
        {2013, 3, 31, 1},  // Sunday
        {1899, 12, 30, 7}, // Saturday
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Weekday(DateSerial(c.y, c.m, c.d)), c.weekday) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST(DateTime, ArithmeticWrapsTimeOfDayBothWays) {
    // A time alone has a date part of 0, which is 30 December 1899, so Year gives 1899.
    const DateTime t2330 = TimeSerial(23, 30, 0);
    // Adding 60 minutes to 23:30 wraps to 00:30, and taking 300 minutes from 01:00 wraps back to
    // 20:00. "nn" and "mm" both read as minutes.
    EXPECT_EQ(FormatTime(AddMinutes(t2330, 60), "hh:nn:ss"), "00:30:00");
    EXPECT_EQ(FormatTime(AddMinutes(TimeSerial(1, 0, 0), -300), "hh:nn:ss"), "20:00:00");
    EXPECT_EQ(FormatTime(AddMinutes(TimeSerial(0, 0, 0), 570), "hh:mm"), "09:30");
    EXPECT_EQ(Year(t2330), 1899);
    // Going 60 minutes back from 00:30 makes the serial negative, yet it still falls in 1899.
    EXPECT_EQ(Year(AddMinutes(TimeSerial(0, 30, 0), -60)), 1899);  // 29 Dec 1899
}

TEST(DateTime, DayDiffIgnoresTimeOfDay) {
    // DayDiff counts the second date minus the first: one minute before midnight to the next day
    // counts 1 whole day.
    EXPECT_EQ(DayDiff(MakeDateTime(2009, 3, 28, 23, 59, 0), DateSerial(2009, 3, 29)), 1);
    EXPECT_EQ(DayDiff(MakeDateTime(2009, 3, 29, 0, 0, 1), DateSerial(2009, 3, 29)), 0);
    EXPECT_EQ(DayDiff(DateSerial(2010, 1, 1), DateSerial(2009, 12, 31)), -1);
}

// "h" has no padding and "hh" is zero-padded. "a/p" gives a lower-case a or p, and hour 0 shows as
// 12.
TEST(DateTime, FormatPictures) {
    struct Case { int h, m, s; const char* picture; const char* expected; };
    const Case cases[] = {
        {0, 5, 0, "h:mm:ss a/p", "12:05:00 a"},
        {13, 5, 0, "h:mm:ss a/p", "1:05:00 p"},
        {12, 0, 0, "h:mm:ss a/p", "12:00:00 p"},
        {9, 4, 5, "h:mm:ss", "9:04:05"},
        {9, 4, 5, "hh:mm:ss", "09:04:05"},
        {23, 59, 59, "hh:nn:ss", "23:59:59"},
        {7, 8, 59, "hh:mm", "07:08"},  // seconds dropped, not rounded
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatTime(TimeSerial(c.h, c.m, c.s), c.picture), c.expected) << c.picture;
    }
}

TEST(DateTime, SecondsRoundHalfToEven) {
    // 0.5 s and 1.5 s past midnight: halves go to the even second.
    EXPECT_EQ(ToSeconds(0.5 / 86400), 0);
    EXPECT_EQ(ToSeconds(1.5 / 86400), 2);
    // 86399.6 s rounds up to 86400 s, which wraps to 00:00:00 instead of giving 24:00:00.
    EXPECT_EQ(TimeOf(DateSerial(2009, 1, 1) + 86399.6 / 86400), (TimeOfDay{0, 0, 0}));
}

// Exactly three fields separated by colons: the hour may have one or two digits, but minutes and
// seconds need two. Hours run 0 to 23, the others 0 to 59, and no text may come before or after.
TEST(DateTime, StrictTimeOfDayReading) {
    struct Case { const char* text; bool ok; TimeOfDay t; };
    const Case cases[] = {
        {"03:48:10", true, {3, 48, 10}},
        {"3:48:10", true, {3, 48, 10}},
        {"23:59:59", true, {23, 59, 59}},
        {"00:00:00", true, {0, 0, 0}},
        {"24:00:00", false, {}},
        {"12:60:00", false, {}},
        {"12:00:60", false, {}},
        {"12:00", false, {}},
        {"12-10-09", false, {}},
        {"2009-10-1", false, {}},
        {" 12:00:00", false, {}},
        {"12:00:00x", false, {}},
        {"", false, {}},
        {"1:2:3", false, {}},
    };
    for (const auto& c : cases) {
        TimeOfDay t;
        EXPECT_EQ(ParseTimeOfDay(c.text, t), c.ok) << c.text;
        // Only a successful read is checked for its value; on failure t is not inspected.
        if (c.ok) {
            EXPECT_EQ(t, c.t) << c.text;
        }
    }
}

}  // namespace
}  // namespace horvane
