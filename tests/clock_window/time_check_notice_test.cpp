// What the clock window shows of the time check: the green and red notices in
// place of the time and their end, and the menu's update entry. The time
// check itself has its own tests; here its findings come straight in.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cstdint>
#include <string>

#include "tests/clock_window/support/clock_window_fixture.h"

namespace horvane {
namespace {

using test_support::Bgr;
using test_support::ClockWindowTest;
using test_support::DisplayTick;
using test_support::Hex;
using test_support::NoticeTimer;
using test_support::PixelAt;
using test_support::TimeLine;

constexpr std::uint32_t kNoticeGreen = Bgr(0, 125, 0);
constexpr std::uint32_t kNoticeRed = Bgr(200, 0, 0);
constexpr std::uint32_t kWhite = Bgr(255, 255, 255);
constexpr std::uint32_t kBlack = Bgr(0, 0, 0);

const TimeCheckResult kSet{TimeCheckOutcome::ClockSet, {}};
const TimeCheckResult kRight{TimeCheckOutcome::ClockRight, {}};
const TimeCheckResult kFailed{TimeCheckOutcome::Failed, "the time page could not be read"};

struct NoticeTexts {
    int lang;
    const char* okLine1;
    const char* okLine2;
    const char* okTitle;
    const char* failLine1;
    const char* failLine2;
    const char* failTitle;
};

// The two lines of each notice and the window title while it shows, as
// readers of each language must see them (UTF-8).
constexpr NoticeTexts kNoticeTexts[] = {
    {0, "Synchronize", "successful", "UTC  sync ok", "Synchronize", "failed", "UTC  sync failed"},
    {1, "Sincronización", "exitosa", "UTC  sincronización exitosa", "Sincronización", "fallida",
     "UTC  sincronización fallida"},
    {2, "Synchronisierung", "erfolgreich", "UTC  Synchronisierung erfolgreich", "Synchronisierung",
     "fehlgeschlagen", "UTC  Synchronisierung fehlgeschlagen"},
    {3, "Succès de la", "synchronisation", "UTC  synchronisation réussie", "Échec de la",
     "synchronisation", "UTC  échec de la synchronisation"},
    {4, "Synchronisatie", "gelukt", "UTC  synchronisatie gelukt", "Synchronisatie", "mislukt",
     "UTC  synchronisatie mislukt"},
};

std::string TwoLines(const char* first, const char* second) {
    return std::string(first) + "\n" + second;
}

class TimeCheckNoticeTest : public ClockWindowTest {
  protected:
    // The time line and the title show a notice, over the given background.
    void ExpectNotice(ClockWindow& clockWindow, std::uint32_t background, const std::string& caption,
                      const char* title) {
        QLabel& timeLine = TimeLine(clockWindow);
        EXPECT_EQ(test_support::PointSizeOf(timeLine), layout.timeFontSize / 2.0);
        EXPECT_EQ(Hex(test_support::BackgroundColourOf(timeLine)), Hex(background));
        EXPECT_EQ(Hex(test_support::TextColourOf(timeLine)), Hex(kWhite));
        EXPECT_EQ(timeLine.text().toStdString(), caption);
        EXPECT_EQ(clockWindow.windowTitle().toStdString(), title);
        EXPECT_FALSE(DisplayTick(clockWindow).isActive());
        EXPECT_TRUE(NoticeTimer(clockWindow).isActive());
        // The label draws the colour, not just keeps it: its corner is background.
        EXPECT_EQ(PixelAt(timeLine.grab().toImage(), 0, 0), Hex(background));
    }

    // The time line looks as it normally does and no notice is on.
    void ExpectNoNotice(ClockWindow& clockWindow) {
        const QLabel& timeLine = TimeLine(clockWindow);
        EXPECT_EQ(test_support::PointSizeOf(timeLine), layout.timeFontSize);
        EXPECT_EQ(Hex(test_support::BackgroundColourOf(timeLine)), Hex(kBlack));
        EXPECT_EQ(Hex(test_support::TextColourOf(timeLine)), Hex(clockWindow.settings().textColour));
        EXPECT_TRUE(DisplayTick(clockWindow).isActive());
        EXPECT_FALSE(NoticeTimer(clockWindow).isActive());
    }

    const test_support::ExpectedLayout layout = test_support::ExpectedLayoutForScreen();
};

TEST_F(TimeCheckNoticeTest, ASetOrRightClockShowsTheGreenNoticeInEachLanguage) {
    for (const NoticeTexts& t : kNoticeTexts) {
        SCOPED_TRACE(t.lang);
        ClockWindow& clockWindow = Load();
        test_support::SetLanguage(clockWindow, t.lang);
        for (const TimeCheckResult& result : {kSet, kRight}) {
            clockWindow.showTimeCheckResult(result);
            ExpectNotice(clockWindow, kNoticeGreen, TwoLines(t.okLine1, t.okLine2), t.okTitle);
        }
    }
}

TEST_F(TimeCheckNoticeTest, AFailureShowsTheRedNoticeInTheCurrentLanguage) {
    ClockWindow& clockWindow = Load();
    for (const NoticeTexts& t : kNoticeTexts) {
        SCOPED_TRACE(t.lang);
        test_support::SetLanguage(clockWindow, t.lang);
        clockWindow.showTimeCheckResult(kFailed);
        ExpectNotice(clockWindow, kNoticeRed, TwoLines(t.failLine1, t.failLine2), t.failTitle);
    }
}

TEST_F(TimeCheckNoticeTest, NoticeTimerEndsTheNoticeAndShowsTheTimeAtOnce) {
    struct Case {
        const char* name;
        TimeCheckResult result;
    };
    for (const Case& c : {Case{"after success", kSet}, Case{"after failure", kFailed}}) {
        SCOPED_TRACE(c.name);
        ClockWindow& clockWindow = Load();
        // Silver, so that a notice end that restored the default colour would show.
        test_support::ApplyTextColour(clockWindow, 12);
        ASSERT_EQ(Hex(clockWindow.settings().textColour), Hex(Bgr(192, 192, 192)));
        clockWindow.showTimeCheckResult(c.result);
        ASSERT_TRUE(NoticeTimer(clockWindow).isActive());
        EXPECT_EQ(NoticeTimer(clockWindow).interval(), 2000);

        clock.Set(test_support::UtcAt(2009, 10, 14, 21, 7, 8), test_support::LocalAt(2009, 10, 14, 16, 7, 8), 400);
        test_support::Fire(NoticeTimer(clockWindow));
        ExpectNoNotice(clockWindow);
        EXPECT_EQ(TimeLine(clockWindow).text().toStdString(), " 21:07:08 ");
        EXPECT_EQ(clockWindow.windowTitle().toStdString(), "UTC  21:07:08");
        EXPECT_EQ(PixelAt(TimeLine(clockWindow).grab().toImage(), 0, 0), Hex(kBlack));
        // Ticks resume on the second.
        EXPECT_LE(DisplayTick(clockWindow).remainingTime(), MsUntilTickAfterNextSecond(400));

        clock.Set(test_support::UtcAt(2009, 10, 14, 21, 7, 9), test_support::LocalAt(2009, 10, 14, 16, 7, 9));
        emit DisplayTick(clockWindow).timeout();
        EXPECT_EQ(TimeLine(clockWindow).text().toStdString(), " 21:07:09 ");
        EXPECT_EQ(clockWindow.windowTitle().toStdString(), "UTC  21:07:09");
        EXPECT_TRUE(DisplayTick(clockWindow).isActive());
    }
}

TEST_F(TimeCheckNoticeTest, SecondResultDuringANoticeReplacesIt) {
    ClockWindow& clockWindow = Load();
    clockWindow.showTimeCheckResult(kSet);
    ExpectNotice(clockWindow, kNoticeGreen, "Synchronize\nsuccessful", "UTC  sync ok");
    // The maker's page of the same check fails while the green notice is on.
    clockWindow.showTimeCheckResult(kFailed);
    ExpectNotice(clockWindow, kNoticeRed, "Synchronize\nfailed", "UTC  sync failed");
    clockWindow.showTimeCheckResult(kSet);
    ExpectNotice(clockWindow, kNoticeGreen, "Synchronize\nsuccessful", "UTC  sync ok");
    test_support::Fire(NoticeTimer(clockWindow));
    ExpectNoNotice(clockWindow);
}

TEST_F(TimeCheckNoticeTest, TheUpdateEntryShowsTheAnnouncedVersionOrHides) {
    ClockWindow& clockWindow = Load();
    const ClockMenuItems& menu = clockWindow.menu();
    ASSERT_FALSE(menu.newVersion->isVisible());
    clockWindow.showUpdate("Horvane 1.1");
    EXPECT_TRUE(menu.newVersion->isVisible());
    EXPECT_EQ(menu.newVersion->text().toStdString(), "Download Horvane 1.1");
    clockWindow.showUpdate("Horvane 2.0 & more");
    EXPECT_EQ(menu.newVersion->text().toStdString(), "Download Horvane 2.0 && more");
    clockWindow.hideUpdate();
    EXPECT_FALSE(menu.newVersion->isVisible());
    // The update entry is no time check result: no notice.
    ExpectNoNotice(clockWindow);
}

TEST_F(TimeCheckNoticeTest, TheMenuAsksForTheChecksAndTheDownloadPage) {
    ClockWindow& clockWindow = Load();
    QSignalSpy checks(&clockWindow, &ClockWindow::checkNowChosen);
    QSignalSpy downloads(&clockWindow, &ClockWindow::downloadPageChosen);
    clockWindow.menu().checkTime->trigger();
    EXPECT_EQ(checks.count(), 1);
    EXPECT_EQ(downloads.count(), 0);
    clockWindow.showUpdate("Horvane 1.1");
    clockWindow.menu().newVersion->trigger();
    EXPECT_EQ(downloads.count(), 1);
    EXPECT_EQ(checks.count(), 1);
}

}  // namespace
}  // namespace horvane
