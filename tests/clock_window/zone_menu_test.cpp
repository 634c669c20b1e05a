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
using test_support::ZoneCaptionOf;
using test_support::ExpectedLayout;
using test_support::ExpectedLayoutForScreen;

// 15 July 2009: European, US and Egyptian summer time; southern winter.
const DateTime kJulyUtc = MakeDateTime(2009, 7, 15, 15, 4, 5);
const DateTime kJulyLocal = MakeDateTime(2009, 7, 15, 17, 4, 5);
// 15 January 2010: Australian, New Zealand, Brazilian, Chilean and Namibian summer.
const DateTime kJanuaryUtc = MakeDateTime(2010, 1, 15, 15, 4, 5);
const DateTime kJanuaryLocal = MakeDateTime(2010, 1, 15, 16, 4, 5);

// The built-in rules, as chosen with "classic": every row at its catalogue
// offset, the summer hour from the rules, fixed at selection.
class ZoneMenuTest : public ClockWindowTest {
  protected:
    void SetUp() override {
        ClockWindowTest::SetUp();
        Store("Zones", "Rules", "classic");
    }
    ClockWindow& LoadInJuly() {
        clock.Set(kJulyUtc, kJulyLocal);
        return Load();
    }
    // What a user does to pick a zone: open its region, then click it.
    static void Choose(ClockWindow& clockWindow, int region, int item) {
        clockWindow.loadRegion(region);
        clockWindow.onZoneChosen(region, item);
    }
};

TEST_F(ZoneMenuTest, AfricaThenAfghanistanKeepsAfricasLaterRows) {
    ClockWindow& clockWindow = LoadInJuly();
    clockWindow.loadRegion(1);
    clockWindow.loadRegion(0);
    EXPECT_EQ(clockWindow.chosenZone().region, 0);
    const TZTable::value_type rows[] = {
        {"AFT  ", "270", "Afghanistan Time"},
        {"WAT     ", "60", "Namibia"},
        {"EG-EET  ", "120", "Egypt"},
        {"  ", "-60", "CVT"},
        {"  ", "0", "WET, GMT"},
        {"  ", "60", "CET, WAT, WEST"},
        {"  ", "120", "CAT, EET, SAST, WAST"},
        {"  ", "180", "EEST, EAT"},
        {"  ", "240", "MUT, SCT"},
    };
    for (std::size_t r = 0; r < std::size(rows); ++r)
        EXPECT_EQ(clockWindow.chosenZone().table[r], rows[r]) << r;

    clockWindow.onZoneChosen(0, 0);
    EXPECT_EQ(clockWindow.chosenZone().offset, 270);
    EXPECT_EQ(Access::zoneLine(clockWindow).toolTip(), " AFT    Afghanistan Time ");
}

TEST_F(ZoneMenuTest, SelectionAddsTheSummerHourOfTheLocalDate) {
    struct Case {
        const char* zone;
        DateTime utc;
        DateTime local;
        int region;
        int item;
        long offset;
    };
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
    ClockWindow& clockWindow = Load();
    for (const Case& c : cases) {
        clock.Set(c.utc, c.local);
        Choose(clockWindow, c.region, c.item);
        EXPECT_EQ(clockWindow.chosenZone().offset, c.offset)
            << c.zone << " on " << FormatTime(c.local, "hh:mm");
        EXPECT_TRUE(clockWindow.showsZone()) << c.zone;
    }
}

TEST_F(ZoneMenuTest, TunisiaMenuShowsSummerTimeButSelectionDoesNot) {
    ClockWindow& clockWindow = LoadInJuly();
    clockWindow.loadRegion(1);
    clockWindow.refreshZoneMenuTimes();
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 1, 0), "CET       17:04  Tunisia");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 1, 1), "WAT       16:04  Namibia");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 1, 2), "EG-EET    18:04  Egypt");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 1, 3), "    14:04  CVT");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 1, 8), "    19:04  MUT, SCT");

    clockWindow.onZoneChosen(1, 0);
    EXPECT_EQ(clockWindow.chosenZone().offset, 60);
    clockWindow.onDisplayTick();
    EXPECT_EQ(Access::zoneLine(clockWindow).text(), " 16:04:05 ");
    EXPECT_EQ(Access::zoneAbbreviation(clockWindow).text(), " CET ");
}

TEST_F(ZoneMenuTest, NewfoundlandInUsSummer) {
    ClockWindow& clockWindow = LoadInJuly();
    Choose(clockWindow, 15, 0);
    EXPECT_EQ(clockWindow.chosenZone().offset, -150);
    EXPECT_EQ(Access::zoneLine(clockWindow).toolTip(), " NST    Newfoundland Standard Time ");
    EXPECT_EQ(Access::zoneLine(clockWindow).toolTip().size(), 35);
    clockWindow.onDisplayTick();
    EXPECT_EQ(Access::zoneLine(clockWindow).text(), " 12:34:05 ");
    EXPECT_EQ(Access::zoneAbbreviation(clockWindow).text(), " NST ");
    EXPECT_FALSE(Access::zoneAbbreviation(clockWindow).isHidden());
}

TEST_F(ZoneMenuTest, OmanHasNoAbbreviationLabel) {
    ClockWindow& clockWindow = LoadInJuly();
    Choose(clockWindow, 15, 2);
    clockWindow.onDisplayTick();
    ASSERT_FALSE(Access::zoneAbbreviation(clockWindow).isHidden());

    Choose(clockWindow, 16, 0);
    EXPECT_EQ(Access::zoneLine(clockWindow).toolTip(), "     Oman ");
    EXPECT_EQ(Access::zoneLine(clockWindow).toolTip().size(), 10);
    clockWindow.onDisplayTick();
    EXPECT_TRUE(Access::zoneAbbreviation(clockWindow).isHidden());
    EXPECT_EQ(Access::zoneLine(clockWindow).text(), " 19:04:05 ");
}

TEST_F(ZoneMenuTest, RefreshBeforeAnyRegionWritesTheUtcTimeIntoTheAfghanistanItem) {
    ClockWindow& clockWindow = LoadInJuly();
    clockWindow.refreshZoneMenuTimes();
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 0, 0), "  15:04  ");
    // The other regions keep their design captions until they are opened.
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 15, 0), "NST Newfoundland Standard Time");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 1, 0), "");

    clockWindow.loadRegion(0);
    clockWindow.refreshZoneMenuTimes();
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 0, 0), "AFT    19:34  Afghanistan Time");
}

TEST_F(ZoneMenuTest, RegionOpenedEarlierKeepsItsLastCaptions) {
    clock.Set(MakeDateTime(2009, 7, 15, 10, 0, 0), MakeDateTime(2009, 7, 15, 12, 0, 0));
    ClockWindow& clockWindow = Load();
    clockWindow.loadRegion(5);
    clockWindow.refreshZoneMenuTimes();
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 5, 0), "GMT    11:00  Greenwich Mean Time");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 5, 2), "CET    12:00  Central European Time");

    clock.Set(MakeDateTime(2009, 7, 15, 11, 30, 0), MakeDateTime(2009, 7, 15, 13, 30, 0));
    clockWindow.onDisplayTick();
    clockWindow.loadRegion(18);
    clockWindow.refreshZoneMenuTimes();
    clockWindow.refreshZoneMenuTimes();
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 18, 0), "RT2    15:30  Russia Zone 2");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 18, 9), "USZ11  00:30  USSR Zone 11");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 5, 0), "GMT    11:00  Greenwich Mean Time");
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 5, 2), "CET    12:00  Central European Time");
}

TEST_F(ZoneMenuTest, RefreshCadence) {
    ClockWindow& clockWindow = LoadInJuly();
    EXPECT_FALSE(Access::zoneMenuRefresh(clockWindow).isActive());
    clockWindow.loadRegion(3);
    EXPECT_EQ(Access::zoneMenuRefresh(clockWindow).interval(), 100);
    EXPECT_TRUE(Access::zoneMenuRefresh(clockWindow).isActive());
    clockWindow.refreshZoneMenuTimes();
    EXPECT_EQ(Access::zoneMenuRefresh(clockWindow).interval(), 2000);
    clockWindow.loadRegion(3);
    EXPECT_EQ(Access::zoneMenuRefresh(clockWindow).interval(), 100);

    // An index no region has loads nothing and refreshes nothing.
    const TZTable before = clockWindow.chosenZone().table;
    const std::string australia = ZoneCaptionOf(clockWindow, 3, 0);
    clockWindow.loadRegion(20);
    EXPECT_EQ(clockWindow.chosenZone().region, 20);
    EXPECT_EQ(clockWindow.chosenZone().table, before);
    EXPECT_EQ(Access::zoneMenuRefresh(clockWindow).interval(), 100);
    clock.Set(AddMinutes(kJulyUtc, 10), AddMinutes(kJulyLocal, 10));
    clockWindow.onDisplayTick();
    clockWindow.refreshZoneMenuTimes();
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 3, 0), australia);
    EXPECT_EQ(Access::zoneMenuRefresh(clockWindow).interval(), 2000);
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
    EXPECT_FALSE(Access::zoneMenuRefresh(clockWindow).isActive());
    for (const Step& s : steps) {
        if (s.open) {
            s.menu->popup(QPoint(0, 0));
        } else {
            s.menu->hide();
        }
        EXPECT_EQ(Access::zoneMenuRefresh(clockWindow).isActive(), s.refreshing) << s.what;
        if (s.open) {
            EXPECT_EQ(Access::zoneMenuRefresh(clockWindow).interval(), 100) << s.what;
            clockWindow.refreshZoneMenuTimes();
        }
    }
    EXPECT_EQ(ZoneCaptionOf(clockWindow, 18, 0), "RT2    19:04  Russia Zone 2");
}

TEST_F(ZoneMenuTest, OpeningARegionChangesNothingOnShow) {
    ClockWindow& clockWindow = LoadInJuly();
    const QSize size = clockWindow.size();
    clockWindow.loadRegion(15);
    EXPECT_FALSE(clockWindow.showsZone());
    EXPECT_EQ(clockWindow.chosenZone().offset, 0);
    EXPECT_EQ(clockWindow.size(), size);
    EXPECT_TRUE(Access::zoneLine(clockWindow).isHidden());
}

TEST_F(ZoneMenuTest, SelectingAZoneMakesTheWindowTwoLines) {
    const ExpectedLayout e = ExpectedLayoutForScreen();
    ClockWindow& clockWindow = LoadInJuly();
    clockWindow.setDisplayMode(DisplayMode::Local24Hour);
    Choose(clockWindow, 8, 0);
    EXPECT_TRUE(clockWindow.showsZone());
    EXPECT_EQ(clockWindow.size(), QSize(e.Width() + e.growth, e.TwoLineHeight() + e.growth));
    EXPECT_FALSE(Access::zoneLine(clockWindow).isHidden());
    // The display mode and its check mark stay as they were.
    EXPECT_EQ(clockWindow.settings().displayMode, DisplayMode::Local24Hour);
    EXPECT_TRUE(clockWindow.menu().displayModes.at(2)->isChecked());

    clockWindow.onDisplayTick();
    EXPECT_EQ(Access::timeLine(clockWindow).text(), "17:04:05");
    EXPECT_EQ(Access::zoneLine(clockWindow).text(), " 22:04:05 ");
    EXPECT_TRUE(Access::zoneAbbreviation(clockWindow).isHidden());
}

}  // namespace
}  // namespace horvane
