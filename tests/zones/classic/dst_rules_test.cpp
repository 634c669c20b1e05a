/*
 * Tests the IsDST_* rule functions and the IsDst dispatcher in three ways: against hand-picked
 * instants on either side of each switch, against switch days computed independently by
 * SwitchDaysOf and ExpectedSummer, and against edge cases such as dates without a year, years the
 * anchors cannot name, and the None rule. Every call passes a ShortDateFormat, because the rules
 * read their anchor dates through short date text. The last test checks that the reading order of
 * that format never moves a switch day. Expectations are judged per calendar day, so every time of
 * day on one day must give the same answer.
 */
#include "zones/classic/dst_rules.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/zones/classic/switch_days.h"

namespace horvane {
namespace {

using zones_test::DayText;
using zones_test::ExpectedSummer;
using zones_test::kAllRules;
using zones_test::RuleName;
using zones_test::SwitchDaysOf;

// A month-first format with four-digit years, the same order as the anchors. The first tests use
// it so that they check only the rules' day arithmetic and not the reading of anchors.
const ShortDateFormat kUsFormat{"M/d/yyyy"};

using RuleFn = bool (*)(DateTime, const ShortDateFormat&);

// One expectation: a rule, its label for the failure message, a civil date and time, and whether
// that instant is summer time.
struct RuleCase {
    RuleFn rule;
    const char* name;
    int y;
    unsigned m, d;
    int hour, minute, second;
    bool expected;
};

TEST(DstRules, SwitchDaysOfKnownYears) {
    // Each pair straddles a switch day: a time late on the day before, then 00:00 of the switch
    // day. Summer time begins at midnight of the start day and ends at midnight of the end day, so
    // the answer changes only between whole days. For example, the last Sunday of March 2009 is
    // the 29th, so EU gives false on 28 March at 23:59 and true on 29 March at 00:00.
    const RuleCase cases[] = {
        {IsDST_EU, "EU", 2009, 3, 28, 23, 59, 0, false},
        {IsDST_EU, "EU", 2009, 3, 29, 0, 0, 0, true},
        {IsDST_EU, "EU", 2009, 10, 24, 12, 0, 0, true},
        {IsDST_EU, "EU", 2009, 10, 25, 0, 0, 0, false},
        {IsDST_EU, "EU", 2009, 10, 25, 23, 59, 59, false},
        {IsDST_EU, "EU", 2013, 3, 30, 12, 0, 0, false},
        {IsDST_EU, "EU", 2013, 3, 31, 0, 0, 0, true},   // 31 March itself is the Sunday
        {IsDST_US, "US", 2009, 3, 1, 12, 0, 0, false},  // a Sunday, but not the second
        {IsDST_US, "US", 2009, 3, 7, 23, 59, 59, false},
        {IsDST_US, "US", 2009, 3, 8, 0, 0, 0, true},
        {IsDST_US, "US", 2009, 10, 31, 23, 59, 59, true},
        {IsDST_US, "US", 2009, 11, 1, 0, 0, 0, false},  // a Sunday, itself the end day
        {IsDST_US, "US", 2010, 3, 13, 12, 0, 0, false},
        {IsDST_US, "US", 2010, 3, 14, 12, 0, 0, true},
        {IsDST_US, "US", 2010, 11, 6, 12, 0, 0, true},
        {IsDST_US, "US", 2010, 11, 7, 12, 0, 0, false},
        {IsDST_CL, "CL", 2009, 10, 1, 12, 0, 0, false},  // a Thursday
        {IsDST_CL, "CL", 2009, 10, 9, 23, 59, 59, false},
        {IsDST_CL, "CL", 2009, 10, 10, 0, 0, 0, true},
        {IsDST_CL, "CL", 2010, 3, 12, 12, 0, 0, true},
        {IsDST_CL, "CL", 2010, 3, 13, 0, 0, 0, false},
        {IsDST_BR, "BR", 2009, 10, 17, 12, 0, 0, false},
        {IsDST_BR, "BR", 2009, 10, 18, 0, 0, 0, true},
        {IsDST_BR, "BR", 2010, 2, 20, 23, 59, 59, true},
        {IsDST_BR, "BR", 2010, 2, 21, 0, 0, 0, false},
        {IsDST_AU, "AU", 2009, 10, 3, 12, 0, 0, false},
        {IsDST_AU, "AU", 2009, 10, 4, 0, 0, 0, true},
        {IsDST_AU, "AU", 2010, 1, 15, 12, 0, 0, true},  // the season of 2009 runs on
        {IsDST_AU, "AU", 2010, 4, 3, 23, 59, 59, true},
        {IsDST_AU, "AU", 2010, 4, 4, 0, 0, 0, false},
        {IsDST_AU, "AU", 2010, 7, 15, 12, 0, 0, false},
        {IsDST_AU, "AU", 2010, 10, 2, 12, 0, 0, false},
        {IsDST_AU, "AU", 2010, 10, 3, 0, 0, 0, true},
        {IsDST_NZ, "NZ", 2009, 9, 26, 12, 0, 0, false},
        {IsDST_NZ, "NZ", 2009, 9, 27, 0, 0, 0, true},
        {IsDST_NZ, "NZ", 2010, 4, 3, 12, 0, 0, true},
        {IsDST_NZ, "NZ", 2010, 4, 4, 0, 0, 0, false},
        {IsDST_NAM, "NAM", 2009, 9, 5, 12, 0, 0, false},
        {IsDST_NAM, "NAM", 2009, 9, 6, 0, 0, 0, true},
        {IsDST_NAM, "NAM", 2010, 4, 3, 12, 0, 0, true},
        {IsDST_NAM, "NAM", 2010, 4, 4, 0, 0, 0, false},
        {IsDST_EG, "EG", 2009, 4, 29, 23, 59, 59, false},
        {IsDST_EG, "EG", 2009, 4, 30, 0, 0, 0, true},
        {IsDST_EG, "EG", 2009, 9, 29, 23, 59, 59, true},
        {IsDST_EG, "EG", 2009, 9, 30, 0, 0, 0, false},
    };
    for (const RuleCase& c : cases) {
        const DateTime when = MakeDateTime(c.y, c.m, c.d, c.hour, c.minute, c.second);
        // The array loop gives no index, so the streamed rule label and date identify the failing
        // row.
        EXPECT_EQ(c.rule(when, kUsFormat), c.expected)
            << c.name << " " << c.y << "-" << c.m << "-" << c.d << " " << c.hour << ":" << c.minute;
    }
}

// Every rule against the std::chrono switch days, 2000..2030, on the day
// before, the day itself and the day after each switch, at three times of day.
TEST(DstRules, AgreeWithIndexedWeekdaysAroundEverySwitch) {
    using namespace std::chrono;
    // Midnight, noon and the last second of the day must all match ExpectedSummer, which looks
    // only at the day.
    const int kTimes[][3] = {{0, 0, 0}, {12, 0, 0}, {23, 59, 59}};
    for (const DstRule rule : kAllRules) {
        for (int y = 2000; y <= 2030; ++y) {
            // For southern rules s.end falls earlier in the year than s.start. Checking both days
            // therefore covers the season ending in y as well as the one starting in y.
            const auto s = SwitchDaysOf(rule, y);
            for (const sys_days day : {s.start, s.end}) {
                for (int offset = -1; offset <= 1; ++offset) {
                    // The offsets -1..1 can cross a month or year end. For example, CL's start on
                    // 10 Oct 2009 gives 9, 10 and 11 October. year_month_day turns the result back
                    // into civil fields for MakeDateTime.
                    const year_month_day ymd{day + days{offset}};
                    for (const auto& t : kTimes) {
                        const DateTime when = MakeDateTime(
                            static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                            static_cast<unsigned>(ymd.day()), t[0], t[1], t[2]);
                        // ASSERT stops at the first mismatch, so a broken rule cannot flood the
                        // output across 31 years and eight rules.
                        ASSERT_EQ(IsDst(rule, when, kUsFormat), ExpectedSummer(rule, sys_days{ymd}))
                            << RuleName(rule) << " " << DayText(ymd) << " " << t[0] << ":" << t[1];
                    }
                }
            }
        }
    }
}

TEST(DstRules, EveryDayOfTwoYearsAgreesWithIndexedWeekdays) {
    using namespace std::chrono;
    for (const DstRule rule : kAllRules) {
        // This covers every day of 2009 and 2010 at midnight, 730 days per rule. It catches errors
        // away from the switch days, such as in the months where a southern season wraps across
        // New Year.
        for (sys_days d = 2009y / January / 1; d <= 2010y / December / 31; d += days{1}) {
            const year_month_day ymd{d};
            const DateTime when =
                DateSerial(static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                           static_cast<unsigned>(ymd.day()));
            ASSERT_EQ(IsDst(rule, when, kUsFormat), ExpectedSummer(rule, d))
                << RuleName(rule) << " " << DayText(ymd);
        }
    }
}

// Year 1899 is a time of day without a date: never summer time, even on days
// of 1899 that would be inside a season in any other year.
TEST(DstRules, TimeOnlyValuesAreNeverSummerTime) {
    // The values dated 15 January and 1 July 1899 lie inside southern and northern seasons
    // respectively. They must still give false because the year is 1899.
    const DateTime values[] = {TimeSerial(0, 0, 0), TimeSerial(12, 0, 0),
                               AddDays(TimeSerial(23, 30, 0), -1),  // 29 Dec 1899
                               MakeDateTime(1899, 1, 15, 12, 0, 0),
                               MakeDateTime(1899, 7, 1, 12, 0, 0)};
    for (const DstRule rule : kAllRules) {
        for (const DateTime v : values) {
            EXPECT_FALSE(IsDst(rule, v, kUsFormat)) << RuleName(rule) << " " << v;
        }
    }
}

// Anchor texts carry the year without leading zeros and read it back with a
// two-digit pivot, so years they cannot name are answered false, not with
// switch days of another century.
TEST(DstRules, YearsAnchorsCannotNameAreNeverSummerTime) {
    for (const DstRule rule : kAllRules) {
        // Year 50 would be written as "50" and read back through the two-digit pivot as 1950. The
        // rule must answer false rather than use 1950's switch days. Testing January and July
        // covers both hemispheres.
        EXPECT_FALSE(IsDst(rule, DateSerial(50, 1, 15), kUsFormat)) << RuleName(rule);
        EXPECT_FALSE(IsDst(rule, DateSerial(50, 7, 15), kUsFormat)) << RuleName(rule);
        // Year 10000 needs five digits, which is more than a date field may hold.
        EXPECT_FALSE(IsDst(rule, DateSerial(10000, 1, 15), kUsFormat)) << RuleName(rule);
    }
    // A three-digit year is not pivoted, so 150 stays 150, and 1 July lies within the EU season.
    EXPECT_TRUE(IsDST_EU(DateSerial(150, 7, 1), kUsFormat));  // three-digit years are fine
    // 9999 is the largest four-digit year. 15 January 9999 falls in the AU season that began in
    // October 9998.
    EXPECT_TRUE(IsDST_AU(DateSerial(9999, 1, 15), kUsFormat));
}

TEST(DstRules, NoRuleIsNeverSummerTime) {
    // DstRule::None has no switch days, so the answer is false in both halves of the year.
    EXPECT_FALSE(IsDst(DstRule::None, DateSerial(2009, 7, 1), kUsFormat));
    EXPECT_FALSE(IsDst(DstRule::None, DateSerial(2009, 1, 1), kUsFormat));
}

// A format whose reading order differs from the anchors' month/day/year must
// still give the same switch days: "3/1/2009" is never 3 January.
TEST(DstRules, DayFirstAndYearFirstFormatsGiveTheSameDays) {
    // Each format reads its fields in a different order from month/day/year. Reading the anchors
    // in the format's own order would give other days, or no day at all when a field exceeds 12.
    const ShortDateFormat formats[] = {ShortDateFormat{"dd.MM.yy"}, ShortDateFormat{"yyyy-MM-dd"},
                                       ShortDateFormat{"d/M/yy"}};
    for (const auto& fmt : formats) {
        // The checks pair a northern start (US, 7/8 March) with two southern ends (AU on 4 April,
        // BR on 21 February), each tested on both sides of the switch.
        EXPECT_FALSE(IsDST_US(DateSerial(2009, 3, 7), fmt));
        EXPECT_TRUE(IsDST_US(DateSerial(2009, 3, 8), fmt));
        EXPECT_TRUE(IsDST_AU(DateSerial(2010, 1, 15), fmt));
        EXPECT_FALSE(IsDST_AU(DateSerial(2010, 4, 4), fmt));
        EXPECT_TRUE(IsDST_BR(DateSerial(2010, 2, 20), fmt));
        EXPECT_FALSE(IsDST_BR(DateSerial(2010, 2, 21), fmt));
    }
}

}  // namespace
}  // namespace horvane
