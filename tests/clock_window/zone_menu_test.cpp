// The zone menu of the clock window: region load, zone selection and the live
// zone times in the menu, with the summer-time rules asked at the fake
// clock's local date.
#include <gtest/gtest.h>

#include <QMenu>
#include <string>

#include "tests/clock_window/support/clock_window_fixture.h"

namespace horvane {
namespace {

using test_support::ClockWindowTest;
using test_support::ExpectedLayout;
using test_support::ExpectedLayoutForScreen;
using test_support::LocalAt;
using test_support::RefreshZoneMenu;
using test_support::UtcAt;
using test_support::ZoneCaptionOf;
using test_support::ZoneLine;

// 15 July 2009: European, US and Egyptian summer time; southern winter.
const std::chrono::sys_seconds kJulyUtc = UtcAt(2009, 7, 15, 15, 4, 5);
// In July the fake PC's local clock is UTC + 2 h; in January (216) it is UTC + 1 h. The built-in
// rules read their date from this local time.
const std::chrono::local_seconds kJulyLocal = LocalAt(2009, 7, 15, 17, 4, 5);
// 15 January 2010: Australian, New Zealand, Brazilian, Chilean and Namibian summer.
const std::chrono::sys_seconds kJanuaryUtc = UtcAt(2010, 1, 15, 15, 4, 5);
const std::chrono::local_seconds kJanuaryLocal = LocalAt(2010, 1, 15, 16, 4, 5);

// A region's submenu opens.
void Open(ClockWindow& clockWindow, int region) {
    emit clockWindow.menu().regions.at(static_cast<std::size_t>(region)).menu->aboutToShow();
}

// The built-in rules, as chosen with "classic": every row at its catalogue
// offset, the summer hour from the rules, fixed at selection.
class ZoneMenuTest : public ClockWindowTest {
  protected:
    // "classic" is stored before any Load, so every test in this fixture runs under the built-in
    // rules.
    void SetUp() override {
        ClockWindowTest::SetUp();
        Store("Zones", "Rules", "classic");
    }
    ClockWindow& LoadInJuly() {
        clock.Set(kJulyUtc, kJulyLocal);
        return Load();
    }
    static void Choose(ClockWindow& clockWindow, int region, int item) {
        test_support::ChooseZone(clockWindow, region, item);
    }
    // The offset of the zone shown, at the fake clock's instant.
    long ShownOffset(const ClockWindow& clockWindow) const {
        // Returns 0 when no zone is shown. GMT in January is also 0, which is why the case loop
        // below checks showsZone as well.
        return clockWindow.shownZone() ? clockWindow.shownZone()->offsetMinutesAt(clock.nowUtc()) : 0;
    }
};

// Africa is opened first, but Choose picks row 0 of region 0, Afghanistan, at +270 (4 h 30).
// Opening another region does not change what gets chosen.
TEST_F(ZoneMenuTest, AfricaThenAfghanistanChoosesAfghanistan) {
    ClockWindow& clockWindow = LoadInJuly();
    Open(clockWindow, 1);
    Choose(clockWindow, 0, 0);
    EXPECT_EQ(ShownOffset(clockWindow), 270);
    EXPECT_EQ(ZoneLine(clockWindow).toolTip(), " AFT    Afghanistan Time ");
}

TEST_F(ZoneMenuTest, SelectionAddsTheSummerHourOfTheLocalDate) {
    struct Case {
        const char* zone;
        std::chrono::sys_seconds utc;
        std::chrono::local_seconds local;
        int region;
        int item;
        long offset;
    };
    // The summer hour comes from the fake local date. Newfoundland is −210 in January and −150 in
    // July. Norfolk is 750 in January and 690 in July. Tunisia and Egypt stay at their catalogue
    // offsets (60 and 120) because their rule applies only in the menu.
    const Case cases[] = {
        {"Tunisia, menu rule only", kJulyUtc, kJulyLocal, 1, 0, 60},
        {"Egypt, menu rule only", kJulyUtc, kJulyLocal, 1, 2, 120},
        {"Newfoundland", kJulyUtc, kJulyLocal, 15, 0, -150},
        {"Newfoundland", kJanuaryUtc, kJanuaryLocal, 15, 0, -210},
        {"Hawaii-Aleutian", kJulyUtc, kJulyLocal, 15, 7, -540},
        {"Greenwich Mean Time", kJulyUtc, kJulyLocal, 5, 0, 60},
        {"Greenwich Mean Time", kJanuaryUtc, kJanuaryLocal, 5, 0, 0},
        {"Greenland", kJulyUtc, kJulyLocal, 6, 0, -120},
        {"USSR Zone 11", kJulyUtc, kJulyLocal, 18, 9, 780},
        {"Mexico MST", kJulyUtc, kJulyLocal, 12, 1, -360},
        {"Norfolk", kJanuaryUtc, kJanuaryLocal, 3, 0, 750},
        {"Norfolk", kJulyUtc, kJulyLocal, 3, 0, 690},
        {"Christmas Island", kJanuaryUtc, kJanuaryLocal, 3, 4, 480},
        {"New Zealand", kJanuaryUtc, kJanuaryLocal, 14, 0, 780},
        {"New Zealand", kJulyUtc, kJulyLocal, 14, 0, 720},
        {"Brazil (east)", kJanuaryUtc, kJanuaryLocal, 19, 3, -120},
        {"Brazil (west)", kJanuaryUtc, kJanuaryLocal, 19, 4, -180},
        {"Chile", kJanuaryUtc, kJanuaryLocal, 19, 5, -180},
        {"Chile", kJulyUtc, kJulyLocal, 19, 5, -240},
        {"Peru Colombia Ecuador", kJanuaryUtc, kJanuaryLocal, 19, 2, -300},
        {"Indochina Peninsula", kJulyUtc, kJulyLocal, 8, 0, 420},
    };
    // One window serves all the cases. The clock is set before each Choose because the summer hour
    // is fixed at selection.
    ClockWindow& clockWindow = Load();
    for (const Case& c : cases) {
        clock.Set(c.utc, c.local);
        Choose(clockWindow, c.region, c.item);
        EXPECT_EQ(ShownOffset(clockWindow), c.offset) << c.zone;
        EXPECT_TRUE(clockWindow.showsZone()) << c.zone;
    }
}

TEST_F(ZoneMenuTest, TunisiaMenuShowsSummerTimeButSelectionDoesNot) {
    ClockWindow& clockWindow = LoadInJuly();
    Open(clockWindow, 1);
    RefreshZoneMenu(clockWindow);
    // The menu at 15:04:05 UTC: Tunisia +120 gives 17:04, Namibia +60 gives 16:04, Egypt +180
    // gives 18:04, the CVT row −60 gives 14:04 and the MUT, SCT row +240 gives 19:04.
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 1, 0), "CET\t17:04  Tunisia");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 1, 1), "WAT\t16:04  Namibia");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 1, 2), "EG-EET\t18:04  Egypt");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 1, 3), "\t14:04  CVT");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 1, 8), "\t19:04  MUT, SCT");

    // Triggers the row's action as a click would. Selection yields +60, not the menu's +120, so
    // the line reads 15:04:05 + 60 = 16:04:05.
    clockWindow.menu().regions.at(1).zones.at(0)->trigger();
    EXPECT_EQ(ShownOffset(clockWindow), 60);
    test_support::Tick(clockWindow);
    EXPECT_EQ(ZoneLine(clockWindow).text(), " 16:04:05 ");
    EXPECT_EQ(test_support::ZoneAbbreviation(clockWindow).text(), " CET ");
}

TEST_F(ZoneMenuTest, NewfoundlandInUsSummer) {
    ClockWindow& clockWindow = LoadInJuly();
    Choose(clockWindow, 15, 0);
    EXPECT_EQ(ShownOffset(clockWindow), -150);
    EXPECT_EQ(ZoneLine(clockWindow).toolTip(), " NST    Newfoundland Standard Time ");
    // 35 characters: a blank, "NST", four blanks, the 26-character name and a closing blank.
    EXPECT_EQ(ZoneLine(clockWindow).toolTip().size(), 35);
    test_support::Tick(clockWindow);
    // 15:04:05 − 150 min gives 12:34:05.
    EXPECT_EQ(ZoneLine(clockWindow).text(), " 12:34:05 ");
    EXPECT_EQ(test_support::ZoneAbbreviation(clockWindow).text(), " NST ");
    EXPECT_FALSE(test_support::ZoneAbbreviation(clockWindow).isHidden());
}

TEST_F(ZoneMenuTest, OmanHasNoAbbreviationLabel) {
    ClockWindow& clockWindow = LoadInJuly();
    // A row with an abbreviation is picked first, so the label is known to be visible before Oman
    // hides it.
    Choose(clockWindow, 15, 2);
    test_support::Tick(clockWindow);
    ASSERT_FALSE(test_support::ZoneAbbreviation(clockWindow).isHidden());

    Choose(clockWindow, 16, 0);
    EXPECT_EQ(ZoneLine(clockWindow).toolTip(), "     Oman ");
    // Ten characters: five blanks where the abbreviation would go, "Oman" and a closing blank.
    EXPECT_EQ(ZoneLine(clockWindow).toolTip().size(), 10);
    test_support::Tick(clockWindow);
    EXPECT_TRUE(test_support::ZoneAbbreviation(clockWindow).isHidden());
    // 15:04:05 + 240 gives 19:04:05.
    EXPECT_EQ(ZoneLine(clockWindow).text(), " 19:04:05 ");
}

TEST_F(ZoneMenuTest, RegionsKeepTheirDesignCaptionsUntilOpened) {
    ClockWindow& clockWindow = LoadInJuly();
    // A refresh with no region open changes no caption.
    RefreshZoneMenu(clockWindow);
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 0, 0), "AFT  Afghanistan");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 15, 0), "NST Newfoundland Standard Time");
    // Row 0 of region 1 has an empty design caption until its region is opened.
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 1, 0), "");

    Open(clockWindow, 0);
    RefreshZoneMenu(clockWindow);
    // Once opened, region 0 switches to the abbreviation, a tab, the time and the name: 15:04 +
    // 270 min gives 19:34. Region 15 is still unopened and keeps its design text.
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 0, 0), "AFT\t19:34  Afghanistan Time");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 15, 0), "NST Newfoundland Standard Time");
}

TEST_F(ZoneMenuTest, RegionOpenedEarlierKeepsItsLastCaptions) {
    clock.Set(UtcAt(2009, 7, 15, 10, 0, 0), LocalAt(2009, 7, 15, 12, 0, 0));
    ClockWindow& clockWindow = Load();
    Open(clockWindow, 5);
    RefreshZoneMenu(clockWindow);
    // 10:00 UTC: GMT +60 gives 11:00 and CET +120 gives 12:00.
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 5, 0), "GMT\t11:00  Greenwich Mean Time");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 5, 2), "CET\t12:00  Central European Time");

    // The clock moves on 90 minutes and Russia is opened. Only the open region is rewritten: RT2
    // +240 gives 15:30 and USZ11 +780 gives 00:30 next day. Europe keeps its 11:00 and 12:00.
    clock.Set(UtcAt(2009, 7, 15, 11, 30, 0), LocalAt(2009, 7, 15, 13, 30, 0));
    test_support::Tick(clockWindow);
    Open(clockWindow, 18);
    RefreshZoneMenu(clockWindow);
    RefreshZoneMenu(clockWindow);
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 18, 0), "RT2\t15:30  Russia Zone 2");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 18, 9), "USZ11\t00:30  USSR Zone 11");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 5, 0), "GMT\t11:00  Greenwich Mean Time");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 5, 2), "CET\t12:00  Central European Time");
}

TEST_F(ZoneMenuTest, RefreshCadence) {
    ClockWindow& clockWindow = LoadInJuly();
    const QTimer& refresh = test_support::ZoneMenuRefresh(clockWindow);
    EXPECT_FALSE(refresh.isActive());
    Open(clockWindow, 3);
    // The timer starts at 100 ms when a region opens, slows to 2000 ms after the first refresh,
    // and drops back to 100 ms on the next opening.
    EXPECT_EQ(refresh.interval(), 100);
    EXPECT_TRUE(refresh.isActive());
    RefreshZoneMenu(clockWindow);
    EXPECT_EQ(refresh.interval(), 2000);
    Open(clockWindow, 3);
    EXPECT_EQ(refresh.interval(), 100);
}

TEST_F(ZoneMenuTest, RefreshRunsOnlyWhileARegionSubmenuIsOpen) {
    ClockWindow& clockWindow = LoadInJuly();
    QMenu* europe = clockWindow.menu().regions.at(5).menu;
    QMenu* russia = clockWindow.menu().regions.at(18).menu;
    struct Step {
        const char* what;
        QMenu* menu;
        bool open;
        bool refreshing;
    };
    // Moving between regions may close the old submenu before or after the
    // new one opens; either way the open one keeps being refreshed.
    const Step steps[] = {
        {"Europe opens", europe, true, true},   {"Europe closes", europe, false, false},
        {"Europe opens", europe, true, true},   {"Russia opens", russia, true, true},
        {"Europe closes", europe, false, true}, {"Russia closes", russia, false, false},
    };
    EXPECT_FALSE(test_support::ZoneMenuRefresh(clockWindow).isActive());
    for (const Step& s : steps) {
        if (s.open) {
            // popup and hide really show and close the menu, so the show and hide signals come
            // from Qt itself rather than from an emit.
            s.menu->popup(QPoint(0, 0));
        } else {
            s.menu->hide();
        }
        EXPECT_EQ(test_support::ZoneMenuRefresh(clockWindow).isActive(), s.refreshing) << s.what;
        if (s.open) {
            EXPECT_EQ(test_support::ZoneMenuRefresh(clockWindow).interval(), 100) << s.what;
            // Refreshes after each opening, so Russia's captions at the end come from its last
            // open period.
            RefreshZoneMenu(clockWindow);
        }
    }
    // The clock never moved, so the caption is 15:04:05 + 240 = 19:04.
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 18, 0), "RT2\t19:04  Russia Zone 2");
}

TEST_F(ZoneMenuTest, OpeningARegionChangesNothingOnShow) {
    ClockWindow& clockWindow = LoadInJuly();
    const QSize size = clockWindow.size();
    Open(clockWindow, 15);
    // Opening a region only prepares its captions: no zone is chosen, the size is unchanged and
    // the zone line stays hidden.
    EXPECT_FALSE(clockWindow.showsZone());
    EXPECT_EQ(clockWindow.size(), size);
    EXPECT_TRUE(ZoneLine(clockWindow).isHidden());
}

TEST_F(ZoneMenuTest, SelectingAZoneMakesTheWindowTwoLines) {
    // The expected layout is computed before Load so the two-line size can be compared exactly.
    const ExpectedLayout e = ExpectedLayoutForScreen();
    ClockWindow& clockWindow = LoadInJuly();
    test_support::SetDisplayMode(clockWindow, DisplayMode::Local24Hour);
    Choose(clockWindow, 8, 0);
    EXPECT_TRUE(clockWindow.showsZone());
    EXPECT_EQ(clockWindow.size(), QSize(e.Width() + e.growth, e.TwoLineHeight() + e.growth));
    EXPECT_FALSE(ZoneLine(clockWindow).isHidden());
    // The first line keeps its display mode; the mark moves to the zone.
    EXPECT_EQ(clockWindow.settings().displayMode, DisplayMode::Local24Hour);
    EXPECT_FALSE(clockWindow.menu().displayModes.at(2)->isChecked());
    EXPECT_TRUE(clockWindow.menu().regions.at(8).zones.at(0)->isChecked());

    test_support::Tick(clockWindow);
    // The first line keeps the local 24-hour time, 17:04:05. The zone line shows 15:04:05 + 420 =
    // 22:04:05 for this row, which has no abbreviation label.
    EXPECT_EQ(test_support::TimeLine(clockWindow).text(), "17:04:05");
    EXPECT_EQ(ZoneLine(clockWindow).text(), " 22:04:05 ");
    EXPECT_TRUE(test_support::ZoneAbbreviation(clockWindow).isHidden());
}

}  // namespace
}  // namespace horvane
