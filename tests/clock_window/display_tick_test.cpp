// The display tick, the three display modes and the one- or two-line layout.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <optional>
#include <string>

#include "tests/clock_window/support/clock_window_fixture.h"

namespace horvane {
namespace {

using test_support::ClockWindowTest;
using test_support::ExpectedLayout;
using test_support::ExpectedLayoutForScreen;

DateTime Utc(int h, int m, int s) {
    return MakeDateTime(2009, 10, 14, h, m, s);
}

class DisplayTickTest : public ClockWindowTest {
  protected:
    // Zone mode as a zone selection leaves it, with this offset and tooltip.
    void ShowZone(Form1& form, long offset, const QString& tip) {
        form.TimeModeActive = 0;
        form.AdjustHeight();
        form.TZOffset = offset;
        form.lblTZ->SetToolTipText(tip);
    }
};

TEST_F(DisplayTickTest, DisplayModeChoiceSetsCheckMarkTooltipAndMode) {
    Form1& form = Load();
    const char* const tips[] = {" UTC time ", " Local 12 hr time ", " Local 24 hr time "};
    for (int mode : {2, 1, 0, 2}) {
        form.mnuTime_Click(mode);
        EXPECT_EQ(form.DisplayTime, mode);
        EXPECT_EQ(form.TimeModeActive, 1);
        EXPECT_EQ(form.lblTZ->ToolTipText().toStdString(), tips[mode]);
        for (int i = 0; i <= 2; ++i) {
            EXPECT_EQ(form.menu.mnuTime(i)->Checked(), i == mode) << "after " << mode;
        }
    }
}

TEST_F(DisplayTickTest, AdjustHeightLaysOutOneOrTwoLines) {
    const ExpectedLayout e = ExpectedLayoutForScreen();
    Form1& form = Load();
    struct Case {
        int timeModeActive;
        int height;
        bool zoneLineShown;
    };
    const Case cases[] = {
        {0, e.TwoLineHeight(), true},
        {1, e.OneLineHeight(), false},
        {0, e.TwoLineHeight(), true},
    };
    for (const Case& c : cases) {
        form.TimeModeActive = c.timeModeActive;
        form.AdjustHeight();
        EXPECT_EQ(form.size(), QSize(e.Width() + e.growth, c.height + e.growth))
            << c.timeModeActive;
        // Fixed for the window manager too: nothing else may resize the clock.
        EXPECT_EQ(form.minimumSize(), form.size()) << c.timeModeActive;
        EXPECT_EQ(form.maximumSize(), form.size()) << c.timeModeActive;
        EXPECT_EQ(form.WinHeight, c.height * e.twipsY) << c.timeModeActive;
        EXPECT_EQ(!form.lblTZ->isHidden(), c.zoneLineShown) << c.timeModeActive;
    }
    // The second line sits directly below the first, the same size.
    EXPECT_EQ(form.lblTZ->geometry(), form.lblUTC->geometry().translated(0, e.labelHeight));
}

TEST_F(DisplayTickTest, DisplayModeChoiceLeavesZoneMode) {
    const ExpectedLayout e = ExpectedLayoutForScreen();
    Form1& form = Load();
    ShowZone(form, -300, " EST  Eastern Standard Time ");
    ASSERT_EQ(form.height(), e.TwoLineHeight() + e.growth);
    form.mnuTime_Click(2);
    EXPECT_EQ(form.TimeModeActive, 1);
    EXPECT_EQ(form.height(), e.OneLineHeight() + e.growth);
    EXPECT_TRUE(form.lblTZ->isHidden());
    form.Timer1_Timer();
    EXPECT_TRUE(form.lblZone->isHidden());
}

TEST_F(DisplayTickTest, FirstLineFollowsTheDisplayMode) {
    Form1& form = Load();
    struct Case {
        int mode;
        DateTime utc;
        DateTime local;
        const char* caption;
        const char* title;
    };
    const Case cases[] = {
        {0, Utc(15, 4, 5), Utc(10, 4, 5), " 15:04:05 ", "UTC  15:04:05"},
        {0, Utc(9, 4, 5), Utc(4, 4, 5), " 09:04:05 ", "UTC  09:04:05"},
        {1, Utc(5, 5, 0), Utc(0, 5, 0), "12:05:00", "UTC  05:05:00"},
        {1, Utc(18, 5, 0), Utc(13, 5, 0), "1:05:00", "UTC  18:05:00"},
        {1, Utc(17, 4, 5), Utc(12, 4, 5), "12:04:05", "UTC  17:04:05"},
        {2, Utc(15, 4, 5), Utc(10, 4, 5), "10:04:05", "UTC  15:04:05"},
        {2, Utc(23, 59, 59), Utc(0, 0, 1), "00:00:01", "UTC  23:59:59"},
    };
    for (const Case& c : cases) {
        form.mnuTime_Click(c.mode);
        clock.Set(c.utc, c.local);
        form.Timer1_Timer();
        EXPECT_EQ(form.lblUTC->Caption().toStdString(), c.caption) << c.mode;
        EXPECT_EQ(form.windowTitle().toStdString(), c.title) << c.mode;
        EXPECT_TRUE(form.lblZone->isHidden()) << c.mode;
        EXPECT_TRUE(form.Timer1->Enabled()) << c.mode;
    }
}

TEST_F(DisplayTickTest, ZoneLineIsUtcPlusTheOffsetWrappedToADay) {
    Form1& form = Load();
    struct Case {
        long offset;
        DateTime utc;
        const char* zoneLine;
    };
    const Case cases[] = {
        {60, Utc(23, 30, 0), " 00:30:00 "},   {-300, Utc(1, 0, 0), " 20:00:00 "},
        {270, Utc(10, 15, 30), " 14:45:30 "}, {570, Utc(20, 0, 0), " 05:30:00 "},
        {-600, Utc(0, 0, 0), " 14:00:00 "},
    };
    for (int mode = 0; mode <= 2; ++mode) {
        form.mnuTime_Click(mode);
        for (const Case& c : cases) {
            ShowZone(form, c.offset, " EST  Eastern Standard Time ");
            clock.Set(c.utc, AddMinutes(c.utc, -300));
            form.Timer1_Timer();
            EXPECT_EQ(form.lblTZ->Caption().toStdString(), c.zoneLine) << c.offset;
            // The title shows UTC whatever the window shows.
            EXPECT_EQ(form.windowTitle(),
                      "UTC  " + QString::fromStdString(FormatTime(c.utc, "hh:nn:ss")));
            EXPECT_TRUE(form.Timer1->Enabled());
        }
    }
}

TEST_F(DisplayTickTest, ZoneLabelCentredAtTheBottomAndInFront) {
    Form1& form = Load();
    ShowZone(form, -300, " EST  Eastern Standard Time ");
    form.Timer1_Timer();

    const Label& zone = *form.lblZone;
    EXPECT_EQ(zone.Caption(), " EST ");
    ASSERT_FALSE(zone.isHidden());
    const QFontMetrics metrics(test_support::TimeFont(form.TimeFontSize * 0.4));
    EXPECT_EQ(zone.size(), QSize(metrics.horizontalAdvance(" EST "), metrics.height()));
    const int left = test_support::Nearest(form.width() * 0.5 - zone.width() * 0.5);
    EXPECT_EQ(zone.pos(), QPoint(left, form.height() - zone.height() - 3));
    // It overlaps the zone line, and every tick brings it back in front.
    const QRect overlap = zone.geometry() & form.lblTZ->geometry();
    ASSERT_FALSE(overlap.isEmpty());
    form.lblTZ->raise();
    ASSERT_EQ(form.childAt(overlap.center()), form.lblTZ);
    form.Timer1_Timer();
    EXPECT_EQ(form.childAt(overlap.center()), &zone);
}

TEST_F(DisplayTickTest, ZoneLabelShowsTheAbbreviationOrHides) {
    Form1& form = Load();
    struct Case {
        const char* tip;
        std::optional<std::string> label;
    };
    const Case cases[] = {
        {" EST  Eastern Standard Time ", " EST "},
        {" NST    Newfoundland Standard Time ", " NST "},
        {" USZ10  USSR Zone 10 ", " USZ10 "},
        {" Z  Zulu ", " Z "},
        {"     Oman ", std::nullopt},
        {"      Indochina Peninsula ", std::nullopt},
        {" EST  Eastern Standard Time ", " EST "},
    };
    for (const Case& c : cases) {
        ShowZone(form, 0, c.tip);
        form.Timer1_Timer();
        if (c.label) {
            EXPECT_FALSE(form.lblZone->isHidden()) << c.tip;
            EXPECT_EQ(form.lblZone->Caption().toStdString(), *c.label) << c.tip;
        } else {
            EXPECT_TRUE(form.lblZone->isHidden()) << c.tip;
        }
        EXPECT_EQ(form.lblTZ->Caption(), " 15:04:05 ") << c.tip;
    }
}

TEST_F(DisplayTickTest, TickRestartsItsOwnTimer) {
    Form1& form = Load();
    form.Timer1->SetEnabled(false);
    form.Timer1_Timer();
    EXPECT_TRUE(form.Timer1->Enabled());
    EXPECT_EQ(form.Timer1->Interval(), 250);
}

}  // namespace
}  // namespace horvane
