// The next change of a zone's offset and when it is told. The 2026 changes
// are written out here from the published rules, never asked of the database.
#include "zones/offset_change.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/support/zone_database.h"
#include "zones/offset_change_text.h"
#include "zones/zone_ids.h"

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
    // Troll's summer time is two hours.
    {"Antarctica/Troll", sys_days{2026y / March / 29} + 1h, 0, 7200, SummerTimeStarts,
     "Summer time starts Sun 29 Mar 2026, 01:00 → 03:00 (+2 h)"},
    {"Antarctica/Troll", sys_days{2026y / October / 25} + 1h, 7200, 0, SummerTimeEnds,
     "Summer time ends Sun 25 Oct 2026, 03:00 → 01:00 (\u22122 h)"},
    // Morocco's clocks go back for Ramadan: no summer time starts or ends.
    {"Africa/Casablanca", sys_days{2026y / February / 15} + 2h, 3600, 0, OtherChange,
     "Clocks go back 1 h on Sun 15 Feb 2026, 03:00 → 02:00"},
    {"Africa/Casablanca", sys_days{2026y / March / 22} + 2h, 0, 3600, OtherChange,
     "Clocks go forward 1 h on Sun 22 Mar 2026, 02:00 → 03:00"},
    // Ireland's standard time is its summer time, by law: the database has
    // its winter time as the season that differs, and names no summer time.
    {"Europe/Dublin", sys_days{2026y / March / 29} + 1h, 0, 3600, OtherChange,
     "Clocks go forward 1 h on Sun 29 Mar 2026, 01:00 → 02:00"},
    {"Europe/Dublin", sys_days{2026y / October / 25} + 1h, 3600, 0, OtherChange,
     "Clocks go back 1 h on Sun 25 Oct 2026, 02:00 → 01:00"},
};

// Why the database keeps summer time on a side of the change at `at`, where
// the published rules have a season behind standard time (Windows' zones
// give Ireland summer time, as Britain has); empty when it keeps none.
std::string SummerTimeKept(const QTimeZone& zone, sys_seconds at) {
    const QDateTime change = test_support::ToQt(at);
    if (zone.offsetData(change).daylightTimeOffset <= 0 &&
        zone.offsetData(change.addSecs(-1)).daylightTimeOffset <= 0) {
        return {};
    }
    return "this system's time-zone database keeps summer time in " + zone.id().toStdString();
}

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
        if (c.kind == OtherChange && notChecked(SummerTimeKept(zone, c.at))) continue;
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
        // next change is weeks away (Ramadan lasts a month).
        const auto next = NextOffsetChange(zone, c.at);
        ASSERT_TRUE(next);
        EXPECT_GT(next->at, c.at + days{28});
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

// A change the database names no start or end of summer time is told by the
// way the clocks go: a government moving a zone's standard offset, too.
TEST(OffsetChange, AnyOtherChangeIsToldByItsDirection) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        const char* zone;
        sys_seconds at;
        OffsetChange change;
        const char* text;
    };
    const Case cases[] = {
        // Kazakhstan moved from +6 to +5 on 1 March 2024 at 00:00.
        {"Asia/Almaty",
         sys_days{2024y / February / 29} + 18h,
         {sys_days{2024y / February / 29} + 18h, 21600, 18000, OtherChange},
         "Clocks go back 1 h on Fri 1 Mar 2024, 00:00 → 23:00"},
        // Greenland moved from −3 to −2 in March 2023.
        {"America/Nuuk",
         sys_days{2023y / March / 26} + 1h,
         {sys_days{2023y / March / 26} + 1h, -10800, -7200, OtherChange},
         "Clocks go forward 1 h on Sat 25 Mar 2023, 22:00 → 23:00"},
    };
    test_support::NotCheckedHere notChecked;
    for (const Case& c : cases) {
        if (notChecked(test_support::MissingChange(c.zone, c.at))) continue;
        const auto change = NextOffsetChange(QTimeZone(c.zone), c.at - days{5});
        ASSERT_TRUE(change) << c.zone;
        EXPECT_EQ(*change, c.change) << c.zone;
        EXPECT_EQ(OffsetChangeText(*change, english), QString::fromUtf8(c.text));
    }
    SKIP_WHAT_WAS_NOT_CHECKED(notChecked);
}

// The whole class: in every zone of the database, a change is called summer
// time starting only where the database goes into summer time and the
// clocks go forward, summer time ending only where it leaves it and they go
// back; every other change is told by its direction.
TEST(OffsetChange, SummerTimeIsNamedOnlyWhereTheDatabaseSaysSo) {
    const QDateTime from(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC);
    int starts = 0;
    int ends = 0;
    int others = 0;
    for (const QByteArray& id : PlaceZoneIds()) {
        const QTimeZone zone = DatabaseTimeZone(id);
        for (const QTimeZone::OffsetData& transition : zone.transitions(from, to)) {
            const sys_seconds at{seconds{transition.atUtc.toSecsSinceEpoch()}};
            const auto change = NextOffsetChange(zone, at - seconds{1});
            if (!change || change->at != at) continue;  // the abbreviation alone changed
            const bool summerBefore =
                zone.isDaylightTime(transition.atUtc.addSecs(-1)) &&
                zone.offsetData(transition.atUtc.addSecs(-1)).daylightTimeOffset > 0;
            const bool summerAfter =
                zone.isDaylightTime(transition.atUtc) && transition.daylightTimeOffset > 0;
            const bool forward = change->amountSeconds() > 0;
            const std::string where =
                id.toStdString() + " " + transition.atUtc.toString(Qt::ISODate).toStdString();
            switch (change->kind) {
                case SummerTimeStarts:
                    ++starts;
                    EXPECT_TRUE(!summerBefore && summerAfter && forward) << where;
                    break;
                case SummerTimeEnds:
                    ++ends;
                    EXPECT_TRUE(summerBefore && !summerAfter && !forward) << where;
                    break;
                case OtherChange:
                    ++others;
                    EXPECT_FALSE(!summerBefore && summerAfter && forward) << where;
                    EXPECT_FALSE(summerBefore && !summerAfter && !forward) << where;
                    break;
            }
        }
    }
    EXPECT_GT(starts, 1000);
    EXPECT_GT(ends, 1000);
    EXPECT_GT(others, 50);
}

TEST(OffsetChange, SummerTimeOfHalfAnHour) {
    // Lord Howe Island moves by half an hour.
    const auto lordHowe =
        NextOffsetChange(QTimeZone("Australia/Lord_Howe"), sys_days{2026y / September / 30});
    ASSERT_TRUE(lordHowe);
    EXPECT_EQ(lordHowe->kind, SummerTimeStarts);
    EXPECT_EQ(OffsetChangeText(*lordHowe, QLocale(QLocale::English, QLocale::UnitedStates)),
              QString::fromUtf8("Summer time starts Sun 4 Oct 2026, 02:00 → 02:30 (+30 min)"));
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
