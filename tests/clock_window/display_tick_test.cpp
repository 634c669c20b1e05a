// The display tick, the three display modes and the one- or two-line layout.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTime>
#include <optional>
#include <string>
#include <vector>

#include "platform/time_of_day.h"
#include "tests/clock_window/support/clock_window_fixture.h"
#include "tests/support/wait_limit.h"

namespace horvane {
namespace {

using test_support::ClockWindowTest;
using test_support::ExpectedLayout;
using test_support::ExpectedLayoutForScreen;

// Times on one fixed day, so only the time of day differs between cases.
std::chrono::sys_seconds Utc(int h, int m, int s) {
    return test_support::UtcAt(2009, 10, 14, h, m, s);
}
std::chrono::local_seconds Local(int h, int m, int s) {
    return test_support::LocalAt(2009, 10, 14, h, m, s);
}
// The title the window is expected to show: "UTC" and two spaces, five characters, then the
// 24-hour time.
QString TitleAt(std::chrono::sys_seconds utc) {
    return "UTC  " + QString::fromStdString(TimeText(TimeOfDayOf(utc), TimeStyle::Hours24));
}

// Counts paint events of a window and its child widgets, and title changes.
class PaintCounter : public QObject {
  public:
    // Only the window and the children it has now are watched; a child made later is not counted.
    explicit PaintCounter(QWidget& window) {
        window.installEventFilter(this);
        for (QWidget* child : window.findChildren<QWidget*>()) child->installEventFilter(this);
    }
    int paints = 0;
    int titleChanges = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        if (event->type() == QEvent::WindowTitleChange) ++titleChanges;
        // Returning false lets every event reach its widget, so counting changes nothing.
        return false;
    }
};

// North America, row 2: Eastern Standard Time, abbreviation EST.
constexpr int kNorthAmerica = 15;
constexpr int kEasternRow = 2;

class DisplayTickTest : public ClockWindowTest {};

TEST_F(DisplayTickTest, DisplayModeChoiceSetsCheckMarkTooltipAndMode) {
    ClockWindow& clockWindow = Load();
    const char* const tips[] = {" UTC time ", " Local 12 hr time ", " Local 24 hr time "};
    // Mode 2 comes first and last so every check mark is both set and cleared; tips is indexed by
    // the mode number.
    for (int mode : {2, 1, 0, 2}) {
        test_support::SetDisplayMode(clockWindow, static_cast<DisplayMode>(mode));
        EXPECT_EQ(clockWindow.settings().displayMode, static_cast<DisplayMode>(mode));
        EXPECT_FALSE(clockWindow.showsZone());
        EXPECT_EQ(test_support::ZoneLine(clockWindow).toolTip().toStdString(), tips[mode]);
        for (int i = 0; i <= 2; ++i) {
            EXPECT_EQ(clockWindow.menu().displayModes.at(static_cast<std::size_t>(i))->isChecked(), i == mode) << "after " << mode;
        }
    }
}

TEST_F(DisplayTickTest, AdjustHeightLaysOutOneOrTwoLines) {
    const ExpectedLayout e = ExpectedLayoutForScreen();
    ClockWindow& clockWindow = Load();
    struct Case {
        int lines;
        int height;
        bool zoneLineShown;
    };
    const Case cases[] = {
        {2, e.TwoLineHeight(), true},
        {1, e.OneLineHeight(), false},
        {2, e.TwoLineHeight(), true},
    };
    for (const Case& c : cases) {
        test_support::ShowLines(clockWindow, c.lines);
        // The window is the layout plus e.growth in each direction.
        EXPECT_EQ(clockWindow.size(), QSize(e.Width() + e.growth, c.height + e.growth)) << c.lines;
        // Fixed for the window manager too: nothing else may resize the clock.
        EXPECT_EQ(clockWindow.minimumSize(), clockWindow.size()) << c.lines;
        EXPECT_EQ(clockWindow.maximumSize(), clockWindow.size()) << c.lines;
        EXPECT_EQ(clockWindow.layoutSize(), QSize(e.Width(), c.height)) << c.lines;
        EXPECT_EQ(!test_support::ZoneLine(clockWindow).isHidden(), c.zoneLineShown) << c.lines;
    }
    // The second line sits directly below the first, the same size.
    EXPECT_EQ(test_support::ZoneLine(clockWindow).geometry(),
              test_support::TimeLine(clockWindow).geometry().translated(0, e.labelHeight));
}

// Grown by its second line at the bottom of the screen, the clock moves up
// to stay on it.
TEST_F(DisplayTickTest, ASecondLineAtTheBottomOfTheScreenKeepsTheClockOnIt) {
    ClockWindow& clockWindow = Load();
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::bottom() is the last row, so bottom + 1 - height puts the window's last row on the
    // work area's last row: bottom 1039 and height 60 give y 980.
    clockWindow.move(workArea.left() + 10, workArea.bottom() + 1 - clockWindow.height());
    ASSERT_TRUE(workArea.contains(clockWindow.geometry()));
    test_support::ShowLines(clockWindow, 2);
    EXPECT_TRUE(workArea.contains(clockWindow.geometry()));
    // Growing kept the bottom edge and left edge in place, so the window moved up by exactly the
    // added height.
    EXPECT_EQ(clockWindow.geometry().bottom(), workArea.bottom());
    EXPECT_EQ(clockWindow.x(), workArea.left() + 10);
}

TEST_F(DisplayTickTest, DisplayModeChoiceLeavesZoneMode) {
    const ExpectedLayout e = ExpectedLayoutForScreen();
    ClockWindow& clockWindow = Load();
    // A chosen zone shows two lines, which the mode choice must undo.
    test_support::ChooseZone(clockWindow, kNorthAmerica, kEasternRow);
    ASSERT_EQ(clockWindow.height(), e.TwoLineHeight() + e.growth);
    test_support::SetDisplayMode(clockWindow, DisplayMode::Local24Hour);
    EXPECT_FALSE(clockWindow.showsZone());
    EXPECT_EQ(clockWindow.height(), e.OneLineHeight() + e.growth);
    EXPECT_TRUE(test_support::ZoneLine(clockWindow).isHidden());
    // After a tick the abbreviation stays hidden once zone mode is left.
    test_support::Tick(clockWindow);
    EXPECT_TRUE(test_support::ZoneAbbreviation(clockWindow).isHidden());
}

TEST_F(DisplayTickTest, AChoiceShowsAtOnceButANoticeKeepsItsPlace) {
    ClockWindow& clockWindow = Load();
    clock.Set(Utc(15, 4, 5), Local(10, 4, 5));
    test_support::SetDisplayMode(clockWindow, DisplayMode::Local24Hour);
    // The new mode shows without waiting for a tick.
    EXPECT_EQ(test_support::TimeLine(clockWindow).text().toStdString(), "10:04:05");
    test_support::OpenRegion(clockWindow, 0);
    test_support::PickZone(clockWindow, 0, 0);  // Afghanistan, +4:30 all year
    // Afghanistan is UTC + 4:30, so 15:04:05 becomes 19:34:05, padded with a space each side.
    EXPECT_EQ(test_support::ZoneLine(clockWindow).text().toStdString(), " 19:34:05 ");
    clockWindow.showTimeCheckResult({TimeCheckOutcome::Failed, "the time page could not be read"});
    const QString notice = test_support::TimeLine(clockWindow).text();
    test_support::SetDisplayMode(clockWindow, DisplayMode::Utc);
    // The failed time-check notice stays on the first line when the mode changes.
    EXPECT_EQ(test_support::TimeLine(clockWindow).text(), notice);
}

TEST_F(DisplayTickTest, FirstLineFollowsTheDisplayMode) {
    ClockWindow& clockWindow = Load();
    struct Case {
        int mode;
        std::chrono::sys_seconds utc;
        std::chrono::local_seconds local;
        const char* caption;
        const char* title;
    };
    // UTC is padded with spaces; 12-hour shows midnight as 12 and 13:05 as "1:05:00" without a
    // leading zero; 24-hour shows local 00:00:01 while UTC is still the day before.
    const Case cases[] = {
        {0, Utc(15, 4, 5), Local(10, 4, 5), " 15:04:05 ", "UTC  15:04:05"},
        {0, Utc(9, 4, 5), Local(4, 4, 5), " 09:04:05 ", "UTC  09:04:05"},
        {1, Utc(5, 5, 0), Local(0, 5, 0), "12:05:00", "UTC  05:05:00"},
        {1, Utc(18, 5, 0), Local(13, 5, 0), "1:05:00", "UTC  18:05:00"},
        {1, Utc(17, 4, 5), Local(12, 4, 5), "12:04:05", "UTC  17:04:05"},
        {2, Utc(15, 4, 5), Local(10, 4, 5), "10:04:05", "UTC  15:04:05"},
        {2, Utc(23, 59, 59), Local(0, 0, 1), "00:00:01", "UTC  23:59:59"},
    };
    for (const Case& c : cases) {
        test_support::SetDisplayMode(clockWindow, static_cast<DisplayMode>(c.mode));
        clock.Set(c.utc, c.local);
        test_support::Tick(clockWindow);
        EXPECT_EQ(test_support::TimeLine(clockWindow).text().toStdString(), c.caption) << c.mode;
        EXPECT_EQ(clockWindow.windowTitle().toStdString(), c.title) << c.mode;
        EXPECT_TRUE(test_support::ZoneAbbreviation(clockWindow).isHidden()) << c.mode;
        // Every tick re-arms the display timer.
        EXPECT_TRUE(test_support::DisplayTick(clockWindow).isActive()) << c.mode;
    }
}

TEST_F(DisplayTickTest, ZoneLineIsUtcPlusTheOffsetWrappedToADay) {
    ClockWindow& clockWindow = Load();
    struct Case {
        const char* zone;
        int region;
        int row;
        std::chrono::sys_seconds utc;
        const char* zoneLine;
    };
    // Rows whose offset never changes: bands of one offset, and Kabul.
    const Case cases[] = {
        {"UTC+1 band", 1, 5, Utc(23, 30, 0), " 00:30:00 "},
        {"UTC-5 band", 19, 2, Utc(1, 0, 0), " 20:00:00 "},
        {"Afghanistan", 0, 0, Utc(10, 15, 30), " 14:45:30 "},
        {"Indochina", 8, 0, Utc(20, 0, 0), " 03:00:00 "},
        {"UTC-4 band", 19, 1, Utc(0, 0, 0), " 20:00:00 "},
    };
    for (int mode = 0; mode <= 2; ++mode) {
        test_support::SetDisplayMode(clockWindow, static_cast<DisplayMode>(mode));
        for (const Case& c : cases) {
            test_support::ChooseZone(clockWindow, c.region, c.row);
            // Local time is set five hours behind UTC, so a zone line that followed local time
            // would differ.
            clock.Set(c.utc, test_support::LocalOf(c.utc, -std::chrono::minutes{300}));
            test_support::Tick(clockWindow);
            // 23:30 + 1 wraps to 00:30, 01:00 − 5 wraps back to 20:00, and 20:00 becomes 03:00 for
            // Indochina, a +7 offset.
            EXPECT_EQ(test_support::ZoneLine(clockWindow).text().toStdString(), c.zoneLine) << c.zone;
            // The title shows UTC whatever the window shows.
            EXPECT_EQ(clockWindow.windowTitle(), TitleAt(c.utc));
            EXPECT_TRUE(test_support::DisplayTick(clockWindow).isActive());
        }
    }
}

TEST_F(DisplayTickTest, ZoneLabelCentredAtTheBottomAndInFront) {
    ClockWindow& clockWindow = Load();
    test_support::ChooseZone(clockWindow, kNorthAmerica, kEasternRow);
    test_support::Tick(clockWindow);

    const QLabel& zone = test_support::ZoneAbbreviation(clockWindow);
    EXPECT_EQ(zone.text(), " EST ");
    ASSERT_FALSE(zone.isHidden());
    // The abbreviation font is 0.4 times the time font size.
    const QFontMetrics metrics(test_support::TimeFont(test_support::ExpectedLayoutForScreen().timeFontSize * 0.4));
    EXPECT_EQ(zone.size(), QSize(metrics.horizontalAdvance(" EST "), metrics.height()));
    const int left = test_support::Nearest(clockWindow.width() * 0.5 - zone.width() * 0.5);
    // Centred on the window width, not the layout width, rounded, and 3 pixels above the bottom
    // edge.
    EXPECT_EQ(zone.pos(), QPoint(left, clockWindow.height() - zone.height() - 3));
    // It overlaps the zone line, and every tick brings it back in front.
    const QRect overlap = zone.geometry() & test_support::ZoneLine(clockWindow).geometry();
    ASSERT_FALSE(overlap.isEmpty());
    // Raising the zone line puts it in front, so the tick must bring the abbreviation forward
    // again.
    test_support::ZoneLine(clockWindow).raise();
    ASSERT_EQ(clockWindow.childAt(overlap.center()), &test_support::ZoneLine(clockWindow));
    test_support::Tick(clockWindow);
    EXPECT_EQ(clockWindow.childAt(overlap.center()), &zone);
}

TEST_F(DisplayTickTest, ZoneLabelShowsTheAbbreviationOrHides) {
    ClockWindow& clockWindow = Load();
    struct Case {
        const char* zone;
        int region;
        int row;
        std::optional<std::string> label;
    };
    const Case cases[] = {
        {"Eastern Standard Time", kNorthAmerica, kEasternRow, " EST "},
        {"Newfoundland Standard Time", kNorthAmerica, 0, " NST "},
        {"USSR Zone 10", 18, 8, " USZ10 "},
        {"Oman", 16, 0, std::nullopt},
        {"Indochina Peninsula", 8, 0, std::nullopt},
        {"Eastern Standard Time", kNorthAmerica, kEasternRow, " EST "},
    };
    for (const Case& c : cases) {
        test_support::ChooseZone(clockWindow, c.region, c.row);
        test_support::Tick(clockWindow);
        if (c.label) {
            EXPECT_FALSE(test_support::ZoneAbbreviation(clockWindow).isHidden()) << c.zone;
            EXPECT_EQ(test_support::ZoneAbbreviation(clockWindow).text().toStdString(), *c.label) << c.zone;
        } else {
            EXPECT_TRUE(test_support::ZoneAbbreviation(clockWindow).isHidden()) << c.zone;
        }
    }
}

TEST_F(DisplayTickTest, EachTickArmsTheNextForJustAfterTheNextSecond) {
    ClockWindow& clockWindow = Load();
    struct Case {
        const char* what;
        std::chrono::sys_seconds utc;
        int msIntoSecond;
    };
    // Each tick asks the clock afresh, so a jump is caught up at once.
    const Case cases[] = {
        {"just after a second", Utc(15, 4, 5), 3},
        {"mid-second", Utc(15, 4, 6), 480},
        {"just before the next", Utc(15, 4, 6), 999},
        {"forward an hour", Utc(16, 4, 8), 250},
        {"back two hours", Utc(14, 4, 8), 730},
        {"on the second", Utc(14, 4, 9), 0},
    };
    for (const Case& c : cases) {
        clock.Set(c.utc, test_support::LocalOf(c.utc, -std::chrono::minutes{300}), c.msIntoSecond);
        test_support::Tick(clockWindow);
        EXPECT_EQ(clockWindow.windowTitle(), TitleAt(c.utc))
            << c.what;
        // Armed for the next second plus a few ms; the slack is the time the
        // test itself took since arming.
        const int expected = 1000 - c.msIntoSecond + kTickAfterSecondMs;
        // Up to 50 ms may pass between arming and this read.
        EXPECT_LE(test_support::DisplayTick(clockWindow).remainingTime(), expected) << c.what;
        EXPECT_GE(test_support::DisplayTick(clockWindow).remainingTime(), expected - 50) << c.what;
    }
}

TEST_F(DisplayTickTest, TicksLandJustAfterEachSecondAlsoAfterTheClockJumps) {
    ClockWindow& clockWindow = Load();
    // The clock runs at real speed from 15:04:05.300; the test jumps it
    // forward and back as a time check or NTP would.
    clock.Set(Utc(15, 4, 5), Local(10, 4, 5), 300);
    clock.Run();
    struct Tick {
        int msIntoSecond;
        QTime shown;
        int stretch;  // 0 before the jumps, 1 after the first, 2 after the second
    };
    std::vector<Tick> ticks;
    int stretch = 0;
    // The recording slot reads the title after the "UTC  " prefix; Qt calls slots in connection
    // order, and this one is connected after Load.
    QObject::connect(&test_support::DisplayTick(clockWindow), &SecondAlignedTimer::timeout, &clockWindow, [&] {
        ticks.push_back({clock.millisecondsIntoSecond(),
                         QTime::fromString(clockWindow.windowTitle().mid(5), "hh:mm:ss"), stretch});
    });
    const auto waitForTicks = [&](std::size_t count) {
        // Counts from the ticks already recorded; false means kWaitMs passed first.
        const std::size_t wanted = ticks.size() + count;
        return QTest::qWaitFor([&] { return ticks.size() >= wanted; }, test_support::kWaitMs);
    };
    ASSERT_TRUE(waitForTicks(2));
    // Set before the jump, so every tick from here on is marked as after it.
    stretch = 1;
    clock.Set(Utc(16, 4, 10), Local(11, 4, 10), 600);  // forward an hour, mid-second
    ASSERT_TRUE(waitForTicks(2));
    stretch = 2;
    clock.Set(Utc(14, 4, 20), Local(9, 4, 20), 100);  // back two hours, early in a second
    ASSERT_TRUE(waitForTicks(2));

    const QTime jumpedTo[] = {QTime(15, 4, 5), QTime(16, 4, 10), QTime(14, 4, 20)};
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const Tick& t = ticks[i];
        ASSERT_TRUE(t.shown.isValid()) << "tick " << i;
        const bool firstOfStretch = i == 0 || ticks[i - 1].stretch != t.stretch;
        if (firstOfStretch) {
            // Armed against the clock before the jump, it lands anywhere in
            // the second it finds (or the next, on a busy machine), shows the
            // jumped clock and re-arms against it.
            const QTime from = jumpedTo[t.stretch];
            EXPECT_TRUE(t.shown >= from && t.shown <= from.addSecs(2)) << "tick " << i;
        } else {
            // Just after the second (a loose bound: other work may hold up
            // the wake-up), and showing the second after the tick before.
            EXPECT_LE(t.msIntoSecond, 150) << "tick " << i;
            EXPECT_EQ(t.shown, ticks[i - 1].shown.addSecs(1)) << "tick " << i;
        }
    }
}

TEST_F(DisplayTickTest, TickWithinTheSameSecondRepaintsNothing) {
    ClockWindow& clockWindow = Load();
    struct Case {
        const char* what;
        bool zone;
        bool seeThrough;
    };
    // Cases build on each other: the zone stays chosen when the see-through frame is added.
    for (const Case c : {Case{"one line", false, false}, Case{"zone line", true, false},
                         Case{"see-through", true, true}}) {
        if (c.zone) test_support::ChooseZone(clockWindow, kNorthAmerica, kEasternRow);
        if (c.seeThrough) test_support::ApplyFrame(clockWindow, 6);
        // Shown and processed so there are real paints to count.
        clockWindow.show();
        QCoreApplication::processEvents();
        clock.Set(Utc(15, 4, 5), Local(10, 4, 5), 100);
        test_support::Tick(clockWindow);
        // Pending repaints are flushed before the counter exists, so only the next tick's paints
        // are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);

        PaintCounter counter(clockWindow);
        // Same second 500 ms later: the text, title and shape are unchanged, so nothing may be
        // repainted.
        clock.Set(Utc(15, 4, 5), Local(10, 4, 5), 600);
        test_support::Tick(clockWindow);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        EXPECT_EQ(counter.paints, 0) << c.what;
        EXPECT_EQ(counter.titleChanges, 0) << c.what;

        // The next second does repaint, so the counter sees paints at all.
        clock.Set(Utc(15, 4, 6), Local(10, 4, 6), 3);
        test_support::Tick(clockWindow);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        EXPECT_GT(counter.paints, 0) << c.what;
        // The new second changes the title exactly once.
        EXPECT_EQ(counter.titleChanges, 1) << c.what;
    }
}

}  // namespace
}  // namespace horvane
