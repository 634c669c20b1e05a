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

// 15 July 2009: European, US and Egyptian summer time; southern winter.
const DateTime kJulyUtc = MakeDateTime(2009, 7, 15, 15, 4, 5);
const DateTime kJulyLocal = MakeDateTime(2009, 7, 15, 17, 4, 5);
// 15 January 2010: Australian, New Zealand, Brazilian, Chilean and Namibian summer.
const DateTime kJanuaryUtc = MakeDateTime(2010, 1, 15, 15, 4, 5);
const DateTime kJanuaryLocal = MakeDateTime(2010, 1, 15, 16, 4, 5);

std::string CaptionOf(const ClockWindow& form, int region, int item) {
    return form.menu()
        .regions.at(static_cast<std::size_t>(region))
        .zones.at(static_cast<std::size_t>(item))
        ->text()
        .toStdString();
}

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
    static void Choose(ClockWindow& form, int region, int item) {
        form.loadRegion(region);
        form.onZoneChosen(region, item);
    }
};

TEST_F(ZoneMenuTest, AfricaThenAfghanistanKeepsAfricasLaterRows) {
    ClockWindow& form = LoadInJuly();
    form.loadRegion(1);
    form.loadRegion(0);
    EXPECT_EQ(form.regionIndex, 0);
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
    for (std::size_t r = 0; r < std::size(rows); ++r) EXPECT_EQ(form.TZTable[r], rows[r]) << r;

    form.onZoneChosen(0, 0);
    EXPECT_EQ(form.zoneOffset, 270);
    EXPECT_EQ(form.zoneAbbreviation->ToolTipText(), " AFT    Afghanistan Time ");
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
    ClockWindow& form = Load();
    for (const Case& c : cases) {
        clock.Set(c.utc, c.local);
        Choose(form, c.region, c.item);
        EXPECT_EQ(form.zoneOffset, c.offset) << c.zone << " on " << FormatTime(c.local, "hh:mm");
        EXPECT_EQ(form.showsTimeOnly, 0) << c.zone;
    }
}

TEST_F(ZoneMenuTest, TunisiaMenuShowsSummerTimeButSelectionDoesNot) {
    ClockWindow& form = LoadInJuly();
    form.loadRegion(1);
    form.refreshZoneMenuTimes();
    EXPECT_EQ(CaptionOf(form, 1, 0), "CET       17:04  Tunisia");
    EXPECT_EQ(CaptionOf(form, 1, 1), "WAT       16:04  Namibia");
    EXPECT_EQ(CaptionOf(form, 1, 2), "EG-EET    18:04  Egypt");
    EXPECT_EQ(CaptionOf(form, 1, 3), "    14:04  CVT");
    EXPECT_EQ(CaptionOf(form, 1, 8), "    19:04  MUT, SCT");

    form.onZoneChosen(1, 0);
    EXPECT_EQ(form.zoneOffset, 60);
    form.onDisplayTick();
    EXPECT_EQ(form.zoneAbbreviation->Caption(), " 16:04:05 ");
    EXPECT_EQ(form.zoneLine->Caption(), " CET ");
}

TEST_F(ZoneMenuTest, NewfoundlandInUsSummer) {
    ClockWindow& form = LoadInJuly();
    Choose(form, 15, 0);
    EXPECT_EQ(form.zoneOffset, -150);
    EXPECT_EQ(form.zoneAbbreviation->ToolTipText(), " NST    Newfoundland Standard Time ");
    EXPECT_EQ(form.zoneAbbreviation->ToolTipText().size(), 35);
    form.onDisplayTick();
    EXPECT_EQ(form.zoneAbbreviation->Caption(), " 12:34:05 ");
    EXPECT_EQ(form.zoneLine->Caption(), " NST ");
    EXPECT_FALSE(form.zoneLine->isHidden());
}

TEST_F(ZoneMenuTest, OmanHasNoAbbreviationLabel) {
    ClockWindow& form = LoadInJuly();
    Choose(form, 15, 2);
    form.onDisplayTick();
    ASSERT_FALSE(form.zoneLine->isHidden());

    Choose(form, 16, 0);
    EXPECT_EQ(form.zoneAbbreviation->ToolTipText(), "     Oman ");
    EXPECT_EQ(form.zoneAbbreviation->ToolTipText().size(), 10);
    form.onDisplayTick();
    EXPECT_TRUE(form.zoneLine->isHidden());
    EXPECT_EQ(form.zoneAbbreviation->Caption(), " 19:04:05 ");
}

TEST_F(ZoneMenuTest, RefreshBeforeAnyRegionWritesTheUtcTimeIntoTheAfghanistanItem) {
    ClockWindow& form = LoadInJuly();
    form.refreshZoneMenuTimes();
    EXPECT_EQ(CaptionOf(form, 0, 0), "  15:04  ");
    // The other regions keep their design captions until they are opened.
    EXPECT_EQ(CaptionOf(form, 15, 0), "NST Newfoundland Standard Time");
    EXPECT_EQ(CaptionOf(form, 1, 0), "");

    form.loadRegion(0);
    form.refreshZoneMenuTimes();
    EXPECT_EQ(CaptionOf(form, 0, 0), "AFT    19:34  Afghanistan Time");
}

TEST_F(ZoneMenuTest, RegionOpenedEarlierKeepsItsLastCaptions) {
    clock.Set(MakeDateTime(2009, 7, 15, 10, 0, 0), MakeDateTime(2009, 7, 15, 12, 0, 0));
    ClockWindow& form = Load();
    form.loadRegion(5);
    form.refreshZoneMenuTimes();
    EXPECT_EQ(CaptionOf(form, 5, 0), "GMT    11:00  Greenwich Mean Time");
    EXPECT_EQ(CaptionOf(form, 5, 2), "CET    12:00  Central European Time");

    clock.Set(MakeDateTime(2009, 7, 15, 11, 30, 0), MakeDateTime(2009, 7, 15, 13, 30, 0));
    form.onDisplayTick();
    form.loadRegion(18);
    form.refreshZoneMenuTimes();
    form.refreshZoneMenuTimes();
    EXPECT_EQ(CaptionOf(form, 18, 0), "RT2    15:30  Russia Zone 2");
    EXPECT_EQ(CaptionOf(form, 18, 9), "USZ11  00:30  USSR Zone 11");
    EXPECT_EQ(CaptionOf(form, 5, 0), "GMT    11:00  Greenwich Mean Time");
    EXPECT_EQ(CaptionOf(form, 5, 2), "CET    12:00  Central European Time");
}

TEST_F(ZoneMenuTest, RefreshCadence) {
    ClockWindow& form = LoadInJuly();
    EXPECT_FALSE(form.zoneMenuRefresh->Enabled());
    form.loadRegion(3);
    EXPECT_EQ(form.zoneMenuRefresh->Interval(), 100);
    EXPECT_TRUE(form.zoneMenuRefresh->Enabled());
    form.refreshZoneMenuTimes();
    EXPECT_EQ(form.zoneMenuRefresh->Interval(), 2000);
    form.loadRegion(3);
    EXPECT_EQ(form.zoneMenuRefresh->Interval(), 100);

    // An index no region has loads nothing and refreshes nothing.
    const TZTable before = form.TZTable;
    const std::string australia = CaptionOf(form, 3, 0);
    form.loadRegion(20);
    EXPECT_EQ(form.regionIndex, 20);
    EXPECT_EQ(form.TZTable, before);
    EXPECT_EQ(form.zoneMenuRefresh->Interval(), 100);
    clock.Set(AddMinutes(kJulyUtc, 10), AddMinutes(kJulyLocal, 10));
    form.onDisplayTick();
    form.refreshZoneMenuTimes();
    EXPECT_EQ(CaptionOf(form, 3, 0), australia);
    EXPECT_EQ(form.zoneMenuRefresh->Interval(), 2000);
}

TEST_F(ZoneMenuTest, RefreshRunsOnlyWhileARegionSubmenuIsOpen) {
    ClockWindow& form = LoadInJuly();
    QMenu* europe = form.menu().regions.at(5).menu;
    QMenu* russia = form.menu().regions.at(18).menu;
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
    EXPECT_FALSE(form.zoneMenuRefresh->Enabled());
    for (const Step& s : steps) {
        if (s.open) {
            s.menu->popup(QPoint(0, 0));
        } else {
            s.menu->hide();
        }
        EXPECT_EQ(form.zoneMenuRefresh->Enabled(), s.refreshing) << s.what;
        if (s.open) {
            EXPECT_EQ(form.zoneMenuRefresh->Interval(), 100) << s.what;
            form.refreshZoneMenuTimes();
        }
    }
    EXPECT_EQ(CaptionOf(form, 18, 0), "RT2    19:04  Russia Zone 2");
}

TEST_F(ZoneMenuTest, OpeningARegionChangesNothingOnShow) {
    ClockWindow& form = LoadInJuly();
    const QSize size = form.size();
    form.loadRegion(15);
    EXPECT_EQ(form.showsTimeOnly, 1);
    EXPECT_EQ(form.zoneOffset, 0);
    EXPECT_EQ(form.size(), size);
    EXPECT_TRUE(form.zoneAbbreviation->isHidden());
}

TEST_F(ZoneMenuTest, SelectingAZoneMakesTheWindowTwoLines) {
    const ExpectedLayout e = ExpectedLayoutForScreen();
    ClockWindow& form = LoadInJuly();
    form.setDisplayMode(2);
    Choose(form, 8, 0);
    EXPECT_EQ(form.showsTimeOnly, 0);
    EXPECT_EQ(form.size(), QSize(e.Width() + e.growth, e.TwoLineHeight() + e.growth));
    EXPECT_FALSE(form.zoneAbbreviation->isHidden());
    // The display mode and its check mark stay as they were.
    EXPECT_EQ(form.displayMode, 2);
    EXPECT_TRUE(form.menu().displayModes.at(2)->isChecked());

    form.onDisplayTick();
    EXPECT_EQ(form.timeLine->Caption(), "17:04:05");
    EXPECT_EQ(form.zoneAbbreviation->Caption(), " 22:04:05 ");
    EXPECT_TRUE(form.zoneLine->isHidden());
}

}  // namespace
}  // namespace horvane
