// The next change of a zone's offset and when it is told. The 2026 changes
// are written out here from the published rules, never asked of the database.
#include "zones/offset_change.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/zone_database.h"
#include "zones/offset_change_text.h"

namespace horvane {
namespace {

using namespace std::chrono;
using enum OffsetChangeKind;

struct Change2026 {
    const char* zone;
    sys_seconds at;
    int before;  // offset in hours before and after, as seconds
    int after;
    OffsetChangeKind kind;
    const char* text;  // in English, the date as en_US names days and months
};

const Change2026 kChanges[] = {
    {"Europe/Paris", sys_days{2026y / March / 29} + 1h, 3600, 7200, SummerTimeStarts,
     "Summer time starts Sun 29 Mar 2026, 02:00 → 03:00 (+1 h)"},
    {"Europe/Paris", sys_days{2026y / October / 25} + 1h, 7200, 3600, SummerTimeEnds,
     "Summer time ends Sun 25 Oct 2026, 03:00 → 02:00 (\u22121 h)"},
    {"America/New_York", sys_days{2026y / March / 8} + 7h, -18000, -14400, SummerTimeStarts,
     "Summer time starts Sun 8 Mar 2026, 02:00 → 03:00 (+1 h)"},
    {"America/New_York", sys_days{2026y / November / 1} + 6h, -14400, -18000, SummerTimeEnds,
     "Summer time ends Sun 1 Nov 2026, 02:00 → 01:00 (\u22121 h)"},
    {"Australia/Sydney", sys_days{2026y / April / 4} + 16h, 39600, 36000, SummerTimeEnds,
     "Summer time ends Sun 5 Apr 2026, 03:00 → 02:00 (\u22121 h)"},
    {"Australia/Sydney", sys_days{2026y / October / 3} + 16h, 36000, 39600, SummerTimeStarts,
     "Summer time starts Sun 4 Oct 2026, 02:00 → 03:00 (+1 h)"},
    // Chile changes at midnight: the wall clock goes from 00:00 back to the
    // Saturday's 23:00, or from 00:00 on to 01:00.
    {"America/Santiago", sys_days{2026y / April / 5} + 3h, -10800, -14400, SummerTimeEnds,
     "Summer time ends Sun 5 Apr 2026, 00:00 → 23:00 (\u22121 h)"},
    {"America/Santiago", sys_days{2026y / September / 6} + 4h, -14400, -10800, SummerTimeStarts,
     "Summer time starts Sun 6 Sep 2026, 00:00 → 01:00 (+1 h)"},
    // Egypt: from the last Friday of April to the last Thursday of October.
    {"Africa/Cairo", sys_days{2026y / April / 23} + 22h, 7200, 10800, SummerTimeStarts,
     "Summer time starts Fri 24 Apr 2026, 00:00 → 01:00 (+1 h)"},
    {"Africa/Cairo", sys_days{2026y / October / 29} + 21h, 10800, 7200, SummerTimeEnds,
     "Summer time ends Fri 30 Oct 2026, 00:00 → 23:00 (\u22121 h)"},
};

TEST(OffsetChange, TheChangesOf2026AndWhenTheyAreTold) {
    struct Moment {
        const char* name;
        seconds before;  // before the change
        bool notice;
        bool marker;
    };
    const Moment moments[] = {
        {"15 days before", days{15}, false, false},
        {"14 days before", days{14}, true, false},
        {"1 day before", days{1}, true, true},
        {"1 second before", seconds{1}, true, true},
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    test_support::NotCheckedHere notChecked;
    for (const Change2026& c : kChanges) {
        SCOPED_TRACE(c.text);
        if (notChecked(test_support::MissingChange(c.zone, c.at))) continue;
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid()) << c.zone;
        const OffsetChange expected{c.at, c.before, c.after, c.kind};
        for (const Moment& m : moments) {
            SCOPED_TRACE(m.name);
            const UtcInstant now = c.at - m.before;
            const auto change = NextOffsetChange(zone, now);
            ASSERT_TRUE(change);
            EXPECT_EQ(*change, expected);
            EXPECT_EQ(WithinNotice(*change, now), m.notice);
            EXPECT_EQ(MarkerDue(*change, now), m.marker);
            EXPECT_EQ(OffsetChangeText(*change, english), QString::fromUtf8(c.text));
        }
        // Exactly at the change it has happened: the marker goes, and the
        // next change is months away.
        const auto next = NextOffsetChange(zone, c.at);
        ASSERT_TRUE(next);
        EXPECT_GT(next->at, c.at + days{60});
        EXPECT_FALSE(WithinNotice(expected, c.at));
        EXPECT_FALSE(MarkerDue(expected, c.at));
        EXPECT_FALSE(WithinNotice(*next, c.at));
        // Half a second before, the change is still ahead.
        EXPECT_EQ(NextOffsetChange(zone, c.at - 500ms), expected);
        EXPECT_TRUE(MarkerDue(expected, c.at - 1us));
    }
    SKIP_WHAT_WAS_NOT_CHECKED(notChecked);
}

TEST(OffsetChange, AZoneWithoutChangesSaysNothing) {
    for (const char* id : {"Asia/Tokyo", "Asia/Kolkata", "UTC"}) {
        EXPECT_FALSE(NextOffsetChange(QTimeZone(id), sys_days{2026y / January / 1}));
    }
    EXPECT_FALSE(NextOffsetChange(QTimeZone(), sys_days{2026y / January / 1}));
    EXPECT_FALSE(NextOffsetChange(QTimeZone("Mars/Olympus_Mons"), sys_days{2026y / January / 1}));
}

TEST(OffsetChange, AMoveOfTheStandardOffsetIsAChangeOfStandardTime) {
    // Kazakhstan moved from +6 to +5 on 1 March 2024 at 00:00.
    const std::string missing =
        test_support::MissingChange("Asia/Almaty", sys_days{2024y / February / 29} + 18h);
    if (!missing.empty()) GTEST_SKIP() << missing;
    const auto change = NextOffsetChange(QTimeZone("Asia/Almaty"), sys_days{2024y / February / 20});
    ASSERT_TRUE(change);
    EXPECT_EQ(*change, (OffsetChange{sys_days{2024y / February / 29} + 18h, 21600, 18000,
                                     StandardTimeChanges}));
    EXPECT_EQ(OffsetChangeText(*change, QLocale(QLocale::English, QLocale::UnitedStates)),
              QString::fromUtf8("Standard time changes Fri 1 Mar 2024, 00:00 → 23:00 (\u22121 h)"));
}

TEST(OffsetChange, SummerTimeOfHalfAnHourAndIrishWinterTime) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Lord Howe Island moves by half an hour.
    const auto lordHowe =
        NextOffsetChange(QTimeZone("Australia/Lord_Howe"), sys_days{2026y / September / 30});
    ASSERT_TRUE(lordHowe);
    EXPECT_EQ(lordHowe->kind, SummerTimeStarts);
    EXPECT_EQ(OffsetChangeText(*lordHowe, english),
              QString::fromUtf8("Summer time starts Sun 4 Oct 2026, 02:00 → 02:30 (+30 min)"));
    // Ireland's standard time is its summer time, by law; its clocks still go
    // forward in March and back in October.
    const auto dublin = NextOffsetChange(QTimeZone("Europe/Dublin"), sys_days{2026y / March / 20});
    ASSERT_TRUE(dublin);
    EXPECT_EQ(dublin->kind, SummerTimeStarts);
    const auto autumn = NextOffsetChange(QTimeZone("Europe/Dublin"), dublin->at);
    ASSERT_TRUE(autumn);
    EXPECT_EQ(autumn->kind, SummerTimeEnds);
}

TEST(OffsetChange, AmountsInHoursAndMinutes) {
    struct Case {
        int seconds;
        const char* text;
    };
    const Case cases[] = {
        {3600, "+1 h"},          {-3600, "\u22121 h"},   {1800, "+30 min"},
        {-1800, "\u221230 min"}, {5400, "+1 h 30 min"},  {-5400, "\u22121 h 30 min"},
        {7200, "+2 h"},          {-86400, "\u221224 h"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OffsetAmountText(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
    }
}

}  // namespace
}  // namespace horvane
