// The zone line and the zone menu with offsets from the system's time-zone
// database (the default): the offset is asked for the instant shown, so a
// selected zone follows its summer-time switch at the switch's second.
#include <gtest/gtest.h>

#include <QAccessible>
#include <string>

#include "tests/clock_window/support/clock_window_fixture.h"
#include "tests/support/zone_database.h"

namespace horvane {
namespace {

using test_support::ClockWindowTest;
using test_support::ZoneCaptionOf;

constexpr int kEurope = 5;
constexpr int kMoscowRow = 4;

// Every instant in these tests falls in 2026, so the summer-time switches in the cases below are
// that year's.
std::chrono::sys_seconds Utc(unsigned mo, unsigned d, int h, int mi, int s) {
    return test_support::UtcAt(2026, mo, d, h, mi, s);
}

class ZoneDatabaseTest : public ClockWindowTest {
  protected:
    // The PC runs on UTC + 2 h; only the built-in rules look at it.
    void SetClock(std::chrono::sys_seconds utc) {
        // The local time is always UTC plus two hours. For example, Utc(3, 28, 21, 59, 58) gives a
        // local 23:59:58 on 28 March.
        clock.Set(utc, test_support::LocalOf(utc, std::chrono::hours{2}));
    }
    static void Choose(ClockWindow& clockWindow, int region, int item) {
        test_support::ChooseZone(clockWindow, region, item);
    }
    // Ticks before reading the label, so the line shows the instant the clock was just set to and
    // not the one from the last tick.
    static std::string ZoneLine(ClockWindow& clockWindow) {
        test_support::Tick(clockWindow);
        return test_support::ZoneLine(clockWindow).text().toStdString();
    }
    // Emits aboutToShow directly, as an opening submenu would, without putting the menu on screen.
    static void Open(ClockWindow& clockWindow, int region) {
        emit clockWindow.menu().regions.at(static_cast<std::size_t>(region)).menu->aboutToShow();
    }
};

TEST_F(ZoneDatabaseTest, SelectedZoneShowsTodaysOffset) {
    struct Case {
        const char* zone;
        int region;
        int item;
        std::chrono::sys_seconds utc;
        const char* line;
        long offset;
    };
    // Each line is the UTC instant plus the offset. Moscow 12:34:56 + 180 min gives 15:34:56.
    // Auckland 12:30 + 720 gives 00:30 on the next day. Honolulu 05:00 − 600 gives 19:00 on the
    // day before.
    const Case cases[] = {
        {"Moscow, no summer time", kEurope, kMoscowRow, Utc(7, 15, 12, 34, 56), " 15:34:56 ", 180},
        {"Mexico City, no summer time", 12, 0, Utc(7, 15, 12, 0, 0), " 06:00:00 ", -360},
        {"Tunisia, no summer time", 1, 0, Utc(7, 15, 12, 0, 0), " 13:00:00 ", 60},
        {"Auckland, into the next day", 14, 0, Utc(7, 15, 12, 30, 0), " 00:30:00 ", 720},
        {"Honolulu, into the day before", 15, 7, Utc(7, 15, 5, 0, 0), " 19:00:00 ", -600},
        {"Peru Colombia Ecuador, a fixed band", 19, 2, Utc(1, 15, 12, 0, 0), " 07:00:00 ", -300},
    };
    // The clock is set before Load so the window starts at a known instant.
    SetClock(cases[0].utc);
    ClockWindow& clockWindow = Load();
    for (const Case& c : cases) {
        SetClock(c.utc);
        Choose(clockWindow, c.region, c.item);
        // An ASSERT so that a missing zone ends the test before shownZone() is dereferenced.
        ASSERT_TRUE(clockWindow.shownZone().has_value()) << c.zone;
        EXPECT_EQ(clockWindow.shownZone()->offsetMinutesAt(c.utc), c.offset) << c.zone;
        EXPECT_EQ(ZoneLine(clockWindow), c.line) << c.zone;
    }
    // Moscow is picked again after the loop so the abbreviation label and the tooltip are checked
    // for one known row.
    Choose(clockWindow, kEurope, kMoscowRow);
    test_support::Tick(clockWindow);
    EXPECT_EQ(test_support::ZoneAbbreviation(clockWindow).text(), " MSK ");
    EXPECT_EQ(test_support::ZoneLine(clockWindow).toolTip(), " MSK    Moscow Standard Time ");
}

TEST_F(ZoneDatabaseTest, SelectedZoneFollowsItsSwitchWithoutBeingPickedAgain) {
    struct Case {
        const char* zone;
        int region;
        int item;
        std::chrono::sys_seconds picked;  // the zone is picked and shown here
        const char* before;
        std::chrono::sys_seconds later;  // and only shown again here
        const char* after;
    };
    // Paris at 00:59:58 UTC is +60 (01:59:58). Three seconds later, at 01:00:01 UTC, it is +120
    // (03:00:01). In October it is the reverse: 02:59:58, then 02:00:01. Santiago goes from −180
    // (23:59:59) to −240 (23:00:00).
    const Case cases[] = {
        {"Paris, into summer time", kEurope, 2, Utc(3, 29, 0, 59, 58), " 01:59:58 ",
         Utc(3, 29, 1, 0, 1), " 03:00:01 "},
        {"Paris, back to standard time", kEurope, 2, Utc(10, 25, 0, 59, 58), " 02:59:58 ",
         Utc(10, 25, 1, 0, 1), " 02:00:01 "},
        {"Sydney, into summer time", 3, 1, Utc(10, 3, 15, 59, 59), " 01:59:59 ",
         Utc(10, 3, 16, 0, 0), " 03:00:00 "},
        {"Santiago, back to standard time", 19, 5, Utc(4, 5, 2, 59, 59), " 23:59:59 ",
         Utc(4, 5, 3, 0, 0), " 23:00:00 "},
    };
    ClockWindow& clockWindow = Load();
    for (const Case& c : cases) {
        SetClock(c.picked);
        // The zone is chosen once only, before the switch.
        Choose(clockWindow, c.region, c.item);
        EXPECT_EQ(ZoneLine(clockWindow), c.before) << c.zone;
        // No Choose follows this SetClock, so the new offset can only come from asking the
        // database at the new instant.
        SetClock(c.later);
        EXPECT_EQ(ZoneLine(clockWindow), c.after) << c.zone;
    }
}

TEST_F(ZoneDatabaseTest, MenuTimesFollowTheDatabaseAndItsSwitches) {
    SetClock(Utc(7, 15, 12, 0, 0));
    ClockWindow& clockWindow = Load();
    Open(clockWindow, 1);
    test_support::Tick(clockWindow);
    test_support::RefreshZoneMenu(clockWindow);
    // 12:00 UTC: Tunisia +60 gives 13:00 and Namibia +120 gives 14:00.
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 1, 0), "CET\t13:00  Tunisia");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 1, 1), "WAT\t14:00  Namibia");
    // Egypt's summer time, back since 2023, began on 24 April.
    test_support::NotCheckedHere notChecked;
    // This expectation runs only when notChecked returns false for the Cairo change. Otherwise it
    // is left to SKIP_WHAT_WAS_NOT_CHECKED at the end.
    if (!notChecked(test_support::MissingChange("Africa/Cairo", Utc(4, 23, 22, 0, 0)))) {
        EXPECT_EQ(ZoneCaptionOf(clockWindow, 1, 2), "EG-EET\t15:00  Egypt");
    }
    // This row has no abbreviation, so the caption starts with the tab. 12:00 − 60 gives 11:00.
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 1, 3), "\t11:00  CVT");

    // Europe is opened before the clock moves to the switch. At 00:59:59 UTC, CET shows 01:59
    // (+60) and MSK shows 03:59 (+180).
    Open(clockWindow, kEurope);
    SetClock(Utc(3, 29, 0, 59, 59));
    test_support::Tick(clockWindow);
    test_support::RefreshZoneMenu(clockWindow);
    EXPECT_EQ(ZoneCaptionOf(clockWindow, kEurope, 2), "CET\t01:59  Central European Time");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, kEurope, 4), "MSK\t03:59  Moscow Standard Time");
    SetClock(Utc(3, 29, 1, 0, 0));
    test_support::Tick(clockWindow);
    test_support::RefreshZoneMenu(clockWindow);
    // One second later the CET row jumps to 03:00 (+120) and the GMT row shows 02:00 (+60). Each
    // row keeps its catalogue abbreviation while its time follows the database.
    EXPECT_EQ(ZoneCaptionOf(clockWindow, kEurope, 2), "CET\t03:00  Central European Time");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, kEurope, 0), "GMT\t02:00  Greenwich Mean Time");
    // Placed last so every other expectation runs before the test reports the skipped Egypt check.
    SKIP_WHAT_WAS_NOT_CHECKED(notChecked);
}

TEST_F(ZoneDatabaseTest, RulesSettingChoosesTheSource) {
    struct Case {
        const char* stored;  // nullptr: no such key
        const char* line;
        const char* menu;
    };
    // No key, "system" and the unrecognised "old" all give the database offset for Moscow, 12:00 +
    // 180 = 15:00. Only "classic" gives 16:00, an hour more, in the line and in the menu alike.
    const Case cases[] = {
        {nullptr, " 15:00:00 ", "MSK\t15:00  Moscow Standard Time"},
        {"system", " 15:00:00 ", "MSK\t15:00  Moscow Standard Time"},
        {"classic", " 16:00:00 ", "MSK\t16:00  Moscow Standard Time"},
        {"old", " 15:00:00 ", "MSK\t15:00  Moscow Standard Time"},
    };
    for (const Case& c : cases) {
        // Store runs before Load, so each window reads its own setting. The no-key case must come
        // first, since nothing removes the key between cases.
        if (c.stored) Store("Zones", "Rules", c.stored);
        SetClock(Utc(7, 15, 12, 0, 0));
        ClockWindow& clockWindow = Load();
        Choose(clockWindow, kEurope, kMoscowRow);
        EXPECT_EQ(ZoneLine(clockWindow), c.line) << (c.stored ? c.stored : "no key");
        test_support::RefreshZoneMenu(clockWindow);
        EXPECT_EQ(ZoneCaptionOf(clockWindow, kEurope, kMoscowRow), c.menu) << (c.stored ? c.stored : "no key");
        // The window is dropped so the next case's Load builds a fresh one under the newly stored
        // setting.
        clockWindow_.reset();
    }
}

// Under the built-in rules the summer hour stays as it was at selection.
TEST_F(ZoneDatabaseTest, ClassicRulesKeepTheOffsetOfTheSelection) {
    Store("Zones", "Rules", "classic");
    // With the local date still 28 March, the built-in rules add no summer hour at selection:
    // 21:59:58 + 60 gives 22:59:58.
    SetClock(Utc(3, 28, 21, 59, 58));  // local 23:59:58, the day before the EU rule holds
    ClockWindow& clockWindow = Load();
    Choose(clockWindow, kEurope, 2);
    EXPECT_EQ(ZoneLine(clockWindow), " 22:59:58 ");
    // This instant is past the EU switch, yet the line still shows 01:00:01 + 60 = 02:00:01,
    // because the offset stays the one fixed at selection.
    SetClock(Utc(3, 29, 1, 0, 1));
    EXPECT_EQ(ZoneLine(clockWindow), " 02:00:01 ");
}

// A screen reader reads the labels by their accessible names.
TEST_F(ZoneDatabaseTest, LabelsExposeTheirCaptionsToAssistiveTechnology) {
    SetClock(Utc(7, 15, 12, 34, 56));
    ClockWindow& clockWindow = Load();
    Choose(clockWindow, kEurope, kMoscowRow);
    test_support::Tick(clockWindow);
    // For each of the three labels, the accessible name must equal the text on screen.
    for (const QLabel* label :
         {&test_support::TimeLine(clockWindow), &test_support::ZoneLine(clockWindow), &test_support::ZoneAbbreviation(clockWindow)}) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), label->text());
    }
    // 12:34:56 + 180 for Moscow; this ties the names checked above to a known text.
    EXPECT_EQ(test_support::ZoneLine(clockWindow).text(), " 15:34:56 ");
}

}  // namespace
}  // namespace horvane
