/*
 * Checks the serial date arithmetic, in which day 0 is 30 December 1899 and a time of day is the
 * fraction of a day. It covers fixed anchors, a day-by-day round trip over four centuries, weekday
 * numbering, times before the epoch, whole-day differences and rounding to seconds.
 */
#include "zones/classic/date_time.h"

#include <gtest/gtest.h>

#include <chrono>

namespace horvane {
namespace {

TEST(DateTime, AnchorDatesMatchTheEpochCount) {
    EXPECT_EQ(DateSerial(1899, 12, 30), 0.0);
    EXPECT_EQ(DateSerial(1900, 1, 1), 2.0);
    EXPECT_EQ(DateSerial(2009, 10, 14), 40100.0);
    EXPECT_EQ(DateSerial(2000, 2, 29), 36585.0);
}

TEST(DateTime, EveryDayRoundTripsOverFourCenturies) {
    using namespace std::chrono;
    const sys_days first = sys_days{year{1800} / January / 1};
    const sys_days last = sys_days{year{2200} / December / 31};
    // Weekdays run 1 for Sunday to 7 for Saturday, so expectedWeekday % 7 + 1 steps 7 back to 1.
    int expectedWeekday = Weekday(DateSerial(1800, 1, 1));
    // ASSERT stops at the first wrong day out of about 146,000, instead of reporting every later
    // one.
    for (sys_days d = first; d <= last; d += days{1}) {
        const year_month_day ymd{d};
        const DateTime v = DateSerial(static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                                      static_cast<unsigned>(ymd.day()));
        ASSERT_EQ(CivilDate(v), ymd);
        ASSERT_EQ(Weekday(v), expectedWeekday);
        expectedWeekday = expectedWeekday % 7 + 1;
    }
}

TEST(DateTime, WeekdaysOfKnownDates) {
    struct Case { int y; unsigned m, d; int weekday; };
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

TEST(DateTime, TimesOfDayBeforeTheEpochLieIn1899) {
    // A time alone is a fraction of day 0, so it lies on 30 December 1899; one day earlier is
    // still in 1899.
    EXPECT_EQ(Year(TimeSerial(23, 30, 0)), 1899);
    EXPECT_EQ(Year(AddDays(TimeSerial(23, 30, 0), -1)), 1899);  // 29 Dec 1899
}

TEST(DateTime, DayDiffIgnoresTimeOfDay) {
    // Only calendar days count: 23:59 on the 28th is one day before the 29th, while 00:00:01 on
    // the 29th is zero days.
    EXPECT_EQ(DayDiff(MakeDateTime(2009, 3, 28, 23, 59, 0), DateSerial(2009, 3, 29)), 1);
    EXPECT_EQ(DayDiff(MakeDateTime(2009, 3, 29, 0, 0, 1), DateSerial(2009, 3, 29)), 0);
    EXPECT_EQ(DayDiff(DateSerial(2010, 1, 1), DateSerial(2009, 12, 31)), -1);
}

TEST(DateTime, SecondsRoundHalfToEven) {
    // 0.5 s and 1.5 s past midnight: halves go to the even second.
    EXPECT_EQ(ToSeconds(0.5 / 86400), 0);
    EXPECT_EQ(ToSeconds(1.5 / 86400), 2);
    // 23:59:59.6 rounds to the next day's midnight.
    EXPECT_EQ(CivilDate(DateSerial(2009, 1, 1) + 86399.6 / 86400),
              std::chrono::year_month_day{std::chrono::year{2009} / 1 / 2});
}

}  // namespace
}  // namespace horvane
