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

std::string CaptionOf(const Form1& form, int region, int item) {
    return form.menu.zoneArrays.at(static_cast<std::size_t>(region))(item)->Caption().toStdString();
}

// The built-in rules, as chosen with "classic": every row at its catalogue
// offset, the summer hour from the rules, fixed at selection.
class ZoneMenuTest : public ClockWindowTest {
  protected:
    void SetUp() override {
        ClockWindowTest::SetUp();
        Store("Zones", "Rules", "classic");
    }
    Form1& LoadInJuly() {
        clock.Set(kJulyUtc, kJulyLocal);
        return Load();
    }
    // What a user does to pick a zone: open its region, then click it.
    static void Choose(Form1& form, int region, int item) {
        form.mnuCtry_Click(region);
        form.mnuZone_Click(region, item);
    }
};

TEST_F(ZoneMenuTest, AfricaThenAfghanistanKeepsAfricasLaterRows) {
    Form1& form = LoadInJuly();
    form.mnuCtry_Click(1);
    form.mnuCtry_Click(0);
    EXPECT_EQ(form.CtryIndex, 0);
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

    form.mnuZone_Click(0, 0);
    EXPECT_EQ(form.TZOffset, 270);
    EXPECT_EQ(form.lblTZ->ToolTipText(), " AFT    Afghanistan Time ");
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
    Form1& form = Load();
    for (const Case& c : cases) {
        clock.Set(c.utc, c.local);
        Choose(form, c.region, c.item);
        EXPECT_EQ(form.TZOffset, c.offset) << c.zone << " on " << FormatTime(c.local, "hh:mm");
        EXPECT_EQ(form.TimeModeActive, 0) << c.zone;
    }
}

TEST_F(ZoneMenuTest, TunisiaMenuShowsSummerTimeButSelectionDoesNot) {
    Form1& form = LoadInJuly();
    form.mnuCtry_Click(1);
    form.Timer5_Timer();
    EXPECT_EQ(CaptionOf(form, 1, 0), "CET       17:04  Tunisia");
    EXPECT_EQ(CaptionOf(form, 1, 1), "WAT       16:04  Namibia");
    EXPECT_EQ(CaptionOf(form, 1, 2), "EG-EET    18:04  Egypt");
    EXPECT_EQ(CaptionOf(form, 1, 3), "    14:04  CVT");
    EXPECT_EQ(CaptionOf(form, 1, 8), "    19:04  MUT, SCT");

    form.mnuZone_Click(1, 0);
    EXPECT_EQ(form.TZOffset, 60);
    form.Timer1_Timer();
    EXPECT_EQ(form.lblTZ->Caption(), " 16:04:05 ");
    EXPECT_EQ(form.lblZone->Caption(), " CET ");
}

TEST_F(ZoneMenuTest, NewfoundlandInUsSummer) {
    Form1& form = LoadInJuly();
    Choose(form, 15, 0);
    EXPECT_EQ(form.TZOffset, -150);
    EXPECT_EQ(form.lblTZ->ToolTipText(), " NST    Newfoundland Standard Time ");
    EXPECT_EQ(form.lblTZ->ToolTipText().size(), 35);
    form.Timer1_Timer();
    EXPECT_EQ(form.lblTZ->Caption(), " 12:34:05 ");
    EXPECT_EQ(form.lblZone->Caption(), " NST ");
    EXPECT_FALSE(form.lblZone->isHidden());
}

TEST_F(ZoneMenuTest, OmanHasNoAbbreviationLabel) {
    Form1& form = LoadInJuly();
    Choose(form, 15, 2);
    form.Timer1_Timer();
    ASSERT_FALSE(form.lblZone->isHidden());

    Choose(form, 16, 0);
    EXPECT_EQ(form.lblTZ->ToolTipText(), "     Oman ");
    EXPECT_EQ(form.lblTZ->ToolTipText().size(), 10);
    form.Timer1_Timer();
    EXPECT_TRUE(form.lblZone->isHidden());
    EXPECT_EQ(form.lblTZ->Caption(), " 19:04:05 ");
}

TEST_F(ZoneMenuTest, RefreshBeforeAnyRegionWritesTheUtcTimeIntoTheAfghanistanItem) {
    Form1& form = LoadInJuly();
    form.Timer5_Timer();
    EXPECT_EQ(CaptionOf(form, 0, 0), "  15:04  ");
    // The other regions keep their design captions until they are opened.
    EXPECT_EQ(CaptionOf(form, 15, 0), "NST Newfoundland Standard Time");
    EXPECT_EQ(CaptionOf(form, 1, 0), "");

    form.mnuCtry_Click(0);
    form.Timer5_Timer();
    EXPECT_EQ(CaptionOf(form, 0, 0), "AFT    19:34  Afghanistan Time");
}

TEST_F(ZoneMenuTest, RegionOpenedEarlierKeepsItsLastCaptions) {
    clock.Set(MakeDateTime(2009, 7, 15, 10, 0, 0), MakeDateTime(2009, 7, 15, 12, 0, 0));
    Form1& form = Load();
    form.mnuCtry_Click(5);
    form.Timer5_Timer();
    EXPECT_EQ(CaptionOf(form, 5, 0), "GMT    11:00  Greenwich Mean Time");
    EXPECT_EQ(CaptionOf(form, 5, 2), "CET    12:00  Central European Time");

    clock.Set(MakeDateTime(2009, 7, 15, 11, 30, 0), MakeDateTime(2009, 7, 15, 13, 30, 0));
    form.Timer1_Timer();
    form.mnuCtry_Click(18);
    form.Timer5_Timer();
    form.Timer5_Timer();
    EXPECT_EQ(CaptionOf(form, 18, 0), "RT2    15:30  Russia Zone 2");
    EXPECT_EQ(CaptionOf(form, 18, 9), "USZ11  00:30  USSR Zone 11");
    EXPECT_EQ(CaptionOf(form, 5, 0), "GMT    11:00  Greenwich Mean Time");
    EXPECT_EQ(CaptionOf(form, 5, 2), "CET    12:00  Central European Time");
}

TEST_F(ZoneMenuTest, RefreshCadence) {
    Form1& form = LoadInJuly();
    EXPECT_FALSE(form.Timer5->Enabled());
    form.mnuCtry_Click(3);
    EXPECT_EQ(form.Timer5->Interval(), 100);
    EXPECT_TRUE(form.Timer5->Enabled());
    form.Timer5_Timer();
    EXPECT_EQ(form.Timer5->Interval(), 2000);
    form.mnuCtry_Click(3);
    EXPECT_EQ(form.Timer5->Interval(), 100);

    // An index no region has loads nothing and refreshes nothing.
    const TZTable before = form.TZTable;
    const std::string australia = CaptionOf(form, 3, 0);
    form.mnuCtry_Click(20);
    EXPECT_EQ(form.CtryIndex, 20);
    EXPECT_EQ(form.TZTable, before);
    EXPECT_EQ(form.Timer5->Interval(), 100);
    clock.Set(AddMinutes(kJulyUtc, 10), AddMinutes(kJulyLocal, 10));
    form.Timer1_Timer();
    form.Timer5_Timer();
    EXPECT_EQ(CaptionOf(form, 3, 0), australia);
    EXPECT_EQ(form.Timer5->Interval(), 2000);
}

TEST_F(ZoneMenuTest, RefreshRunsOnlyWhileARegionSubmenuIsOpen) {
    Form1& form = LoadInJuly();
    QMenu* europe = form.menu.mnuCtry(5)->Submenu();
    QMenu* russia = form.menu.mnuCtry(18)->Submenu();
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
    EXPECT_FALSE(form.Timer5->Enabled());
    for (const Step& s : steps) {
        if (s.open) {
            s.menu->popup(QPoint(0, 0));
        } else {
            s.menu->hide();
        }
        EXPECT_EQ(form.Timer5->Enabled(), s.refreshing) << s.what;
        if (s.open) {
            EXPECT_EQ(form.Timer5->Interval(), 100) << s.what;
            form.Timer5_Timer();
        }
    }
    EXPECT_EQ(CaptionOf(form, 18, 0), "RT2    19:04  Russia Zone 2");
}

TEST_F(ZoneMenuTest, OpeningARegionChangesNothingOnShow) {
    Form1& form = LoadInJuly();
    const QSize size = form.size();
    form.mnuCtry_Click(15);
    EXPECT_EQ(form.TimeModeActive, 1);
    EXPECT_EQ(form.TZOffset, 0);
    EXPECT_EQ(form.size(), size);
    EXPECT_TRUE(form.lblTZ->isHidden());
}

TEST_F(ZoneMenuTest, SelectingAZoneMakesTheWindowTwoLines) {
    const ExpectedLayout e = ExpectedLayoutForScreen();
    Form1& form = LoadInJuly();
    form.mnuTime_Click(2);
    Choose(form, 8, 0);
    EXPECT_EQ(form.TimeModeActive, 0);
    EXPECT_EQ(form.size(), QSize(e.Width() + e.growth, e.TwoLineHeight() + e.growth));
    EXPECT_FALSE(form.lblTZ->isHidden());
    // The display mode and its check mark stay as they were.
    EXPECT_EQ(form.DisplayTime, 2);
    EXPECT_TRUE(form.menu.mnuTime(2)->Checked());

    form.Timer1_Timer();
    EXPECT_EQ(form.lblUTC->Caption(), "17:04:05");
    EXPECT_EQ(form.lblTZ->Caption(), " 22:04:05 ");
    EXPECT_TRUE(form.lblZone->isHidden());
}

}  // namespace
}  // namespace horvane
