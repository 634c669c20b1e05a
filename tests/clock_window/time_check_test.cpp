// The clock window's time check: setting the clock from the time page, the
// green and red notices and their end, the update entry from the maker's page,
// the timers and the menu entry that start a check, and the addresses read
// from the settings. Downloads go only to servers started here on 127.0.0.1.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QNetworkProxy>
#include <QObject>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "net/endpoints.h"
#include "tests/clock_window/support/clock_window_fixture.h"
#include "utc_text.h"

namespace horvane {
namespace {

using test_support::Bgr;
using test_support::ClockWindowTest;
using test_support::Hex;
using test_support::LocalHttpServer;
using test_support::Page;
using test_support::PixelAt;

// The route the test server serves the time page on; kBothPages and ServeBothPages both use it, so
// a change here moves both.
constexpr char kTimePath[] = "/cgi-bin/timer.pl";
// 03:48:10 stands 12 characters after the "B" of the first "BR".
const QByteArray kTimePage = "<BR>Dec. 12, 03:48:10 UTC";
// The notice backgrounds: green after a set or right clock, red after any failure. kWhite is the
// notice text and kBlack the normal background, compared through Hex so a mismatch prints
// readably.
constexpr std::uint32_t kNoticeGreen = Bgr(0, 125, 0);
constexpr std::uint32_t kNoticeRed = Bgr(200, 0, 0);
constexpr std::uint32_t kWhite = Bgr(255, 255, 255);
constexpr std::uint32_t kBlack = Bgr(0, 0, 0);
// Upper bound in milliseconds for every qWaitFor on the local servers; a wait that runs out
// returns false and the calling ASSERT stops the test.
constexpr int kWaitMs = 5000;

// One row per language: lang is the index given to setLanguage. Only the label lines are kept
// here, since these tests compare the window title with a fixed string.
struct NoticeTexts {
    int lang;
    const char* okLine1;
    const char* okLine2;
    const char* failLine1;
    const char* failLine2;
};

// The two lines of each notice as readers of each language must see them (UTF-8).
constexpr NoticeTexts kNoticeTexts[] = {
    {0, "Synchronize", "successful", "Synchronize", "failed"},
    {1, "Sincronia", "exitosa", "Sincronia", "fallida"},
    {2, "Synchronisierung", "erfolgreich", "Synchronisierung", "fehlgeschlagen"},
    {3, "Succès de la", "synchronisation", "Echec de la", "synchronisation"},
    {4, "Synchronisatie", "gelukt", "Synchronisatie", "mislukt"},
};

// Joins the two notice lines the way the label holds them, e.g. ("Synchronize", "failed") gives
// "Synchronize\nfailed".
std::string TwoLines(const char* first, const char* second) {
    return std::string(first) + "\n" + second;
}

// Turns the setter's recorded instants into text, in call order, so a mismatch prints readable
// timestamps; no calls give an empty vector, the "clock was right" expectation.
std::vector<std::string> UtcTexts(const std::vector<UtcInstant>& instants) {
    std::vector<std::string> texts;
    for (const UtcInstant& instant : instants) texts.push_back(test_support::UtcText(instant));
    return texts;
}

// Warnings the code under test writes, caught while an instance lives.
class CaughtWarnings {
  public:
    // lines_ is static and shared by every instance, so it is emptied here; without this, lines
    // caught under an earlier instance would be counted again.
    CaughtWarnings() {
        lines_.clear();
        // QtMessageHandler is a plain function pointer, so the lambda can capture nothing and
        // writes to the static lines_. It does not pass messages on to the previous handler, so
        // other output is dropped while an instance lives.
        previous_ = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                // Only the program's own lines: a platform plugin may add its own notes.
                if (type == QtWarningMsg && text.startsWith("Horvane:")) lines_.push_back(text.toStdString());
            });
    }
    // Puts back whatever handler was installed before, so logging after the test behaves as it did
    // before.
    ~CaughtWarnings() { qInstallMessageHandler(previous_); }
    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    // Static because the captureless handler can only reach static storage; this also means two
    // live instances would share one list.
    static inline std::vector<std::string> lines_;
    QtMessageHandler previous_;
};

// A one-character string holding U+0000. The downloader's pendingKeys wraps keys in it: Nul()
// alone means no download is pending, and Nul()+"1"+Nul()+"2"+Nul() means keys 1 and 2 are
// pending.
QString Nul() {
    return QString(QChar(u'\0'));
}

// The paths a server was asked for, sorted: the two downloads finish in any order.
std::vector<std::string> RequestedPaths(const LocalHttpServer& server) {
    // Each entry is "METHOD path", e.g. "GET /cgi-bin/timer.pl", so both the method and the exact
    // path must match.
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) {
        paths.push_back(request.method.toStdString() + " " + request.path.toStdString());
    }
    // Plain string order puts "GET /" before "GET /cgi-bin/timer.pl", because a prefix sorts
    // first; kBothPages is written in that order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Already in sorted order, so it can be compared directly with RequestedPaths.
const std::vector<std::string> kBothPages = {"GET /", std::string("GET ") + kTimePath};

// Catches what the window asks the desktop to open, so no browser starts.
class OpenedUrls : public QObject {
    Q_OBJECT

  public:
    // QDesktopServices calls the slot named "Open" on this object for every URL of the scheme. The
    // slot must keep that name and stay a slot, which is why the moc output is included at the end
    // of the file.
    explicit OpenedUrls(const QString& scheme) : scheme_(scheme) {
        QDesktopServices::setUrlHandler(scheme_, this, "Open");
    }
    // Removes the handler before the object dies, so a later openUrl on this scheme never reaches
    // a destroyed receiver.
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(scheme_); }

    // Every URL handed to the desktop, in the order opened.
    std::vector<QUrl> urls;

  public slots:
    void Open(const QUrl& url) { urls.push_back(url); }

  private:
    QString scheme_;
};

// Each test gets its own local server, started in SetUp. Routes and stored settings must be in
// place before Load or Create, because the window reads its addresses when it is made.
class TimeCheckTest : public ClockWindowTest {
  protected:
    void SetUp() override {
        ClockWindowTest::SetUp();
        // If no port can be opened, the test stops here instead of failing later on a timeout.
        ASSERT_TRUE(server.Start());
    }

    // The time page and a maker's page that announces no newer version, on
    // the test's server; the window created next reads them there.
    void ServeBothPages() {
        // Routes must exist before the window requests them; a request to a path with no route is
        // not answered with either page.
        server.SetRoute(kTimePath, Page(kTimePage));
        server.SetRoute("/", Page("<html>Horvane 1.0</html>"));
        PointNetworkAt(server.Url(""));
    }

    // Both downloads of a check have reported.
    static bool WaitForCheckToEnd(const ClockWindow& clockWindow) {
        // Polls until pendingKeys is only the separator, meaning both keys have reported. It
        // returns false after kWaitMs, and callers ASSERT on that.
        return QTest::qWaitFor([&] { return Access::downloader(clockWindow).pendingKeys() == Nul(); },
                               kWaitMs);
    }

    // timeLine and the title show a notice, over the given background.
    static void ExpectNotice(ClockWindow& clockWindow, std::uint32_t background, const std::string& caption,
                             const char* title) {
        // During a notice the line uses half the normal point size, e.g. a font size of 40 would
        // show the notice at 20.0.
        EXPECT_EQ(test_support::PointSizeOf(Access::timeLine(clockWindow)),
                  Access::timeFontSize(clockWindow) / 2.0);
        EXPECT_EQ(Hex(test_support::BackgroundColourOf(Access::timeLine(clockWindow))), Hex(background));
        EXPECT_EQ(Hex(test_support::TextColourOf(Access::timeLine(clockWindow))), Hex(kWhite));
        EXPECT_EQ(Access::timeLine(clockWindow).text().toStdString(), caption);
        EXPECT_EQ(clockWindow.windowTitle().toStdString(), title);
        // While a notice shows, the per-second display tick is stopped and the notice timer runs;
        // endNotice swaps them back.
        EXPECT_FALSE(Access::displayTick(clockWindow).isActive());
        EXPECT_TRUE(Access::noticeTimer(clockWindow).isActive());
        // The label draws the colour, not just keeps it: its corner is background.
        EXPECT_EQ(PixelAt(Access::timeLine(clockWindow).grab().toImage(), 0, 0), Hex(background));
    }

    // timeLine shows the time line's normal appearance and no notice is on.
    static void ExpectNoNotice(ClockWindow& clockWindow) {
        // The normal state: full point size, black background, the text colour from the settings
        // (not a default), display tick running and notice timer stopped.
        EXPECT_EQ(test_support::PointSizeOf(Access::timeLine(clockWindow)), Access::timeFontSize(clockWindow));
        EXPECT_EQ(Hex(test_support::BackgroundColourOf(Access::timeLine(clockWindow))), Hex(kBlack));
        EXPECT_EQ(Hex(test_support::TextColourOf(Access::timeLine(clockWindow))),
                  Hex(clockWindow.settings().textColour));
        EXPECT_TRUE(Access::displayTick(clockWindow).isActive());
        EXPECT_FALSE(Access::noticeTimer(clockWindow).isActive());
    }

    // Started anew in SetUp for each test; its request log shows what the window fetched.
    LocalHttpServer server;
};

// Each language gets a freshly loaded window. calls is cleared first because the setter keeps its
// record across Load. Key "1" is the time page's download.
TEST_F(TimeCheckTest, TimePageSetsTheClockAndShowsTheGreenNoticeInEachLanguage) {
    for (const NoticeTexts& t : kNoticeTexts) {
        SCOPED_TRACE(t.lang);
        clockSetter.calls.clear();
        ClockWindow& clockWindow = Load();
        clockWindow.setLanguage(t.lang);
        // The fake PC shows 15:04:05 UTC: the nearest 03:48:10 is that morning's.
        clockWindow.onDownloadFinished("", kTimePage, "1");
        // The date on the page does not choose the day: with the page saying Dec. 12, the instant
        // set is 2009-10-14, the day nearest the fake PC time. As in every expected value here, it
        // carries half a second past the page's second.
        EXPECT_EQ(UtcTexts(clockSetter.calls),
                  std::vector<std::string>{"2009-10-14T03:48:10.500000Z"});
        ExpectNotice(clockWindow, kNoticeGreen, TwoLines(t.okLine1, t.okLine2), "UTC  sync ok");
    }
}

// The clock is left alone when the PC is equal to the page or one second ahead of it. Two seconds
// ahead, or any amount slow, sets it. Every case still ends in the green notice.
TEST_F(TimeCheckTest, ARightClockIsLeftAloneAndAWrongOneSetToTheNearestInstant) {
    struct Case {
        const char* name;
        DateTime pcUtc;
        QByteArray page;
        std::vector<std::string> set;  // empty: the clock was right
    };
    const Case cases[] = {
        {"right to the second", MakeDateTime(2026, 12, 13, 12, 0, 0), "<BR>Dec. 13, 12:00:00 UTC",
         {}},
        {"a second ahead of the page", MakeDateTime(2026, 12, 13, 12, 0, 1),
         "<BR>Dec. 13, 12:00:00 UTC", {}},
        {"right across midnight", MakeDateTime(2026, 12, 14, 0, 0, 0), "<BR>Dec. 13, 23:59:59 UTC",
         {}},
        {"two seconds ahead", MakeDateTime(2026, 12, 13, 12, 0, 2), "<BR>Dec. 13, 12:00:00 UTC",
         {"2026-12-13T12:00:00.500000Z"}},
        {"ten seconds slow", MakeDateTime(2026, 12, 13, 12, 0, 0), "<BR>Dec. 13, 12:00:10 UTC",
         {"2026-12-13T12:00:10.500000Z"}},
        {"slow before midnight: the next day", MakeDateTime(2026, 12, 13, 23, 59, 52),
         "<BR>Dec. 14, 00:00:05 UTC", {"2026-12-14T00:00:05.500000Z"}},
        {"fast after midnight: the day before", MakeDateTime(2026, 12, 14, 0, 0, 3),
         "<BR>Dec. 13, 23:59:58 UTC", {"2026-12-13T23:59:58.500000Z"}},
    };
    ClockWindow& clockWindow = Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clockSetter.calls.clear();
        // Local time is the setter's business; only UTC matters here.
        clock.Set(c.pcUtc, AddHours(c.pcUtc, -5));
        clockWindow.onDownloadFinished("", c.page, "1");
        EXPECT_EQ(UtcTexts(clockSetter.calls), c.set);
        ExpectNotice(clockWindow, kNoticeGreen, "Synchronize\nsuccessful", "UTC  sync ok");
    }
}

// A refused change is tried on each check and fails each time, but the warning repeats only when
// the reason changes. The catcher is made before Load, so a warning during loading would also
// count against the single line.
TEST_F(TimeCheckTest, ARefusedChangeFailsTheCheckAndIsLoggedOnce) {
    clockSetter.refusal = "the time service refused";
    CaughtWarnings warnings;
    ClockWindow& clockWindow = Load();
    for (int check = 0; check < 3; ++check) {
        clockWindow.onDownloadFinished("", kTimePage, "1");
        ExpectNotice(clockWindow, kNoticeRed, "Synchronize\nfailed", "UTC  sync failed");
    }
    EXPECT_EQ(clockSetter.calls.size(), 3u);
    ASSERT_EQ(warnings.Lines().size(), 1u);
    EXPECT_NE(warnings.Lines()[0].find("the time service refused"), std::string::npos);
    // Another reason is news again.
    clockSetter.refusal = "no system bus";
    clockWindow.onDownloadFinished("", kTimePage, "1");
    EXPECT_EQ(warnings.Lines().size(), 2u);
}

// Each case loads a fresh window. A null noImageKey feeds the page as the time page's download
// (key "1"); otherwise that key's download is reported as failed.
TEST_F(TimeCheckTest, EveryKindOfFailureShowsTheRedNotice) {
    struct Case {
        const char* name;
        const char* noImageKey;  // the download that failed; null: the page below arrived
        QByteArray page;
        const char* refusal;  // the clock setter's answer
        std::size_t setterCalls;
    };
    const Case cases[] = {
        {"time page not read", "1", {}, "", 0},
        {"maker's page not read", "2", {}, "", 0},
        {"empty time page", nullptr, "", "", 0},
        {"no BR on the page", nullptr, "<html>Dec. 12, 03:48:10 UTC</html>", "", 0},
        {"no time after the BR", nullptr, "<BR>Dec. 12, no time here", "", 0},
        {"page ends before the time", nullptr, "<BR>Dec. 12, ", "", 0},
        {"impossible time", nullptr, "<BR>Dec. 12, 24:48:10 UTC", "", 0},
        {"lowercase br only", nullptr, "<br>Dec. 12, 03:48:10 UTC", "", 0},
        {"clock may not be set", nullptr, kTimePage, "no right to set the time", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clockSetter.calls.clear();
        clockSetter.refusal = c.refusal;
        ClockWindow& clockWindow = Load();
        if (c.noImageKey) {
            clockWindow.onDownloadFailed(c.noImageKey);
        } else {
            clockWindow.onDownloadFinished("", c.page, "1");
        }
        EXPECT_EQ(clockSetter.calls.size(), c.setterCalls);
        ExpectNotice(clockWindow, kNoticeRed, "Synchronize\nfailed", "UTC  sync failed");
    }
}

// One window throughout: the language chosen just before a failure decides the text of that
// notice. Repeated failures while a notice shows simply replace it.
TEST_F(TimeCheckTest, FailureNoticeSpeaksTheCurrentLanguage) {
    ClockWindow& clockWindow = Load();
    for (const NoticeTexts& t : kNoticeTexts) {
        clockWindow.setLanguage(t.lang);
        clockWindow.onDownloadFailed("1");
        EXPECT_EQ(Access::timeLine(clockWindow).text().toStdString(), TwoLines(t.failLine1, t.failLine2))
            << t.lang;
    }
}

// After either result, endNotice must bring back the user's text colour and show the current time
// at once, without waiting for the next tick.
TEST_F(TimeCheckTest, NoticeTimerEndsTheNoticeAndShowsTheTimeAtOnce) {
    struct Case {
        const char* name;
        bool ok;
    };
    for (const Case c : {Case{"after success", true}, Case{"after failure", false}}) {
        SCOPED_TRACE(c.name);
        ClockWindow& clockWindow = Load();
        // Silver, so that a notice end that restored the default colour would show.
        clockWindow.applyTextColour(12);
        ASSERT_EQ(Hex(clockWindow.settings().textColour), Hex(Bgr(192, 192, 192)));
        if (c.ok) {
            clockWindow.onDownloadFinished("", kTimePage, "1");
        } else {
            clockWindow.onDownloadFailed("1");
        }
        ASSERT_TRUE(Access::noticeTimer(clockWindow).isActive());

        // UTC 21:07:08 against local 16:07:08: the line shows the UTC time, padded with a space on
        // each side, and the title prefixes it with "UTC" and two spaces.
        clock.Set(MakeDateTime(2009, 10, 14, 21, 7, 8), MakeDateTime(2009, 10, 14, 16, 7, 8), 400);
        clockWindow.endNotice();
        ExpectNoNotice(clockWindow);
        EXPECT_EQ(Access::timeLine(clockWindow).text().toStdString(), " 21:07:08 ");
        EXPECT_EQ(clockWindow.windowTitle().toStdString(), "UTC  21:07:08");
        EXPECT_EQ(PixelAt(Access::timeLine(clockWindow).grab().toImage(), 0, 0), Hex(kBlack));
        // Ticks resume on the second.
        EXPECT_LE(Access::displayTick(clockWindow).remainingTime(), MsUntilTickAfterNextSecond(400));

        clock.Set(MakeDateTime(2009, 10, 14, 21, 7, 9), MakeDateTime(2009, 10, 14, 16, 7, 9));
        // One second later a normal tick moves the text on and leaves the tick running, so the
        // restart after the notice was not a one-off.
        clockWindow.onDisplayTick();
        EXPECT_EQ(Access::timeLine(clockWindow).text().toStdString(), " 21:07:09 ");
        EXPECT_EQ(clockWindow.windowTitle().toStdString(), "UTC  21:07:09");
        EXPECT_TRUE(Access::displayTick(clockWindow).isActive());
    }
}

// A later result replaces the notice in place, whatever its colour, and a single endNotice ends
// whichever notice is current.
TEST_F(TimeCheckTest, SecondResultDuringANoticeReplacesIt) {
    ClockWindow& clockWindow = Load();
    clockWindow.onDownloadFinished("", kTimePage, "1");
    ExpectNotice(clockWindow, kNoticeGreen, "Synchronize\nsuccessful", "UTC  sync ok");
    // The maker's page of the same check fails while the green notice is on.
    clockWindow.onDownloadFailed("2");
    ExpectNotice(clockWindow, kNoticeRed, "Synchronize\nfailed", "UTC  sync failed");
    clockWindow.onDownloadFinished("", kTimePage, "1");
    ExpectNotice(clockWindow, kNoticeGreen, "Synchronize\nsuccessful", "UTC  sync ok");
    clockWindow.endNotice();
    ExpectNoNotice(clockWindow);
}

// The steps run in order on one window, so each step sees the entry state left by the one before.
// Key "2" is the maker's page.
TEST_F(TimeCheckTest, MakersPageShowsOrHidesTheDownloadEntry) {
    struct Step {
        QByteArray page;
        bool visible;
        const char* caption;
    };
    // The entry shows when the page names the product with a version such as 1.1 or 2.0. It hides
    // for 1.0, for a lowercase name or for a version that is not numeric; text without the name
    // leaves the entry unchanged.
    const Step steps[] = {
        {"<html><h1>Horvane 1.1</h1> is out</html>", true, "Download Horvane 1.1"},
        // A page that does not name the product leaves the entry as it was.
        {"<html>Moved elsewhere</html>", true, "Download Horvane 1.1"},
        {"<p>Horvane 1.0</p>", false, nullptr},
        {"<p>horvane 1.1</p>", false, nullptr},
        {"Horvane 2.0", true, "Download Horvane 2.0"},
        {"Horvane X.Y", false, nullptr},
    };
    ClockWindow& clockWindow = Load();
    ASSERT_FALSE(clockWindow.menu().newVersion->isVisible());
    for (const Step& s : steps) {
        clockWindow.onDownloadFinished("", s.page, "2");
        EXPECT_EQ(clockWindow.menu().newVersion->isVisible(), s.visible) << s.page.toStdString();
        if (s.caption) {
            EXPECT_EQ(clockWindow.menu().newVersion->text().toStdString(), s.caption);
        }
    }
    // The maker's page is no time check result: no notice, the clock untouched.
    ExpectNoNotice(clockWindow);
    EXPECT_TRUE(clockSetter.calls.empty());
}

// Only the exact keys "1" and "2" are acted on: "3", "01" and "" change neither the clock, the
// entry nor the notice, whatever the page says.
TEST_F(TimeCheckTest, ResultUnderAnotherKeyIsIgnored) {
    ClockWindow& clockWindow = Load();
    for (const char* key : {"3", "01", ""}) {
        clockWindow.onDownloadFinished("", kTimePage, key);
        clockWindow.onDownloadFinished("", "Horvane 9.9", key);
    }
    EXPECT_TRUE(clockSetter.calls.empty());
    EXPECT_FALSE(clockWindow.menu().newVersion->isVisible());
    ExpectNoNotice(clockWindow);
}

// The minute counter counts 1 to 29 without starting anything. The 30th call resets it to 0 and
// starts both downloads, queued under keys 1 and then 2.
TEST_F(TimeCheckTest, EveryThirtiethMinuteTickStartsACheck) {
    ServeBothPages();
    ClockWindow& clockWindow = Load();
    for (int minute = 1; minute <= 29; ++minute) {
        clockWindow.onMinute();
        ASSERT_EQ(clockWindow.minuteCounter(), minute);
        ASSERT_EQ(Access::downloader(clockWindow).pendingKeys(), Nul())
            << "check started at minute " << minute;
    }
    clockWindow.onMinute();
    EXPECT_EQ(clockWindow.minuteCounter(), 0);
    EXPECT_EQ(Access::downloader(clockWindow).pendingKeys(), Nul() + "1" + Nul() + "2" + Nul());
    ASSERT_TRUE(WaitForCheckToEnd(clockWindow));
    EXPECT_EQ(RequestedPaths(server), kBothPages);
    // The answers went through: the clock was set from the time page.
    EXPECT_EQ(clockSetter.calls.size(), 1u);
}

// The first-check timer is running right after loading; running the check stops it, so the check
// is not started a second time.
TEST_F(TimeCheckTest, FirstCheckTimerStartsTheCheckOnce) {
    ServeBothPages();
    ClockWindow& clockWindow = Load();
    ASSERT_TRUE(Access::firstCheckTimer(clockWindow).isActive());
    clockWindow.runFirstCheck();
    EXPECT_FALSE(Access::firstCheckTimer(clockWindow).isActive());
    EXPECT_EQ(Access::downloader(clockWindow).pendingKeys(), Nul() + "1" + Nul() + "2" + Nul());
    ASSERT_TRUE(WaitForCheckToEnd(clockWindow));
    EXPECT_EQ(RequestedPaths(server), kBothPages);
}

// An automatic check that reaches nothing ends silently in the red notice: no information box, and
// the clock is not set.
TEST_F(TimeCheckTest, AutomaticCheckOfflineAsksNoProbeAndEndsInTheFailureNotice) {
    // The fixture's addresses all point at a closed port on this machine.
    ClockWindow& clockWindow = Load();
    for (const QUrl& url : {clockWindow.networkEndpoints().timePage, clockWindow.networkEndpoints().makerPage,
                            clockWindow.networkEndpoints().probeSite}) {
        ASSERT_EQ(url.host().toStdString(), "127.0.0.1");
    }
    clockWindow.runFirstCheck();
    ASSERT_TRUE(WaitForCheckToEnd(clockWindow));
    ExpectNotice(clockWindow, kNoticeRed, "Synchronize\nfailed", "UTC  sync failed");
    EXPECT_TRUE(informations.empty());
    EXPECT_TRUE(clockSetter.calls.empty());
}

// A manual check first probes for a connection. If the probe fails, only the message box appears:
// no download is queued and no notice starts.
TEST_F(TimeCheckTest, ManualCheckWithoutConnectionOnlyShowsTheMessage) {
    // The fixture's addresses all point at a closed port.
    ClockWindow& clockWindow = Load();
    clockWindow.checkTimeNow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !informations.empty(); }, kWaitMs));
    ASSERT_EQ(informations.size(), 1u);
    EXPECT_EQ(informations[0].text.toStdString(), "No internet connection found");
    EXPECT_EQ(informations[0].title.toStdString(), "Horvane");
    EXPECT_EQ(Access::downloader(clockWindow).pendingKeys(), Nul());
    EXPECT_FALSE(Access::noticeTimer(clockWindow).isActive());
    EXPECT_TRUE(messages.empty());
}

// The probe site is its own server, stored before Load. The downloads follow the probe, so the
// wait is for two requests on the page server before waiting for the check to end.
TEST_F(TimeCheckTest, ManualCheckWithConnectionReadsBothPages) {
    ServeBothPages();
    LocalHttpServer probeSite;
    ASSERT_TRUE(probeSite.Start());
    probeSite.SetRoute("/", Page("<html>up</html>"));
    Store("Network", "ProbeSite", probeSite.Url("/"));
    ClockWindow& clockWindow = Load();
    clockWindow.checkTimeNow();
    // The probe answers first; only then do the downloads start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Requests().size() >= 2; }, kWaitMs));
    ASSERT_TRUE(WaitForCheckToEnd(clockWindow));
    EXPECT_EQ(RequestedPaths(probeSite), std::vector<std::string>{"GET /"});
    EXPECT_EQ(RequestedPaths(server), kBothPages);
    EXPECT_TRUE(informations.empty());
    EXPECT_EQ(clockSetter.calls.size(), 1u);
}

// Percent escapes in stored addresses reach the server unchanged: %2F is not turned into a slash,
// and %20 is not decoded.
TEST_F(TimeCheckTest, StoredAddressesWithEscapesAreFetchedExactlyAsWritten) {
    server.SetRoute("/time%20page/timer.pl", Page(kTimePage));
    server.SetRoute("/maker%2Fpage/", Page("<html>Horvane 1.0</html>"));
    Store("Network", "TimePage", server.Url("/time%20page/timer.pl"));
    Store("Network", "MakerPage", server.Url("/maker%2Fpage/"));
    ClockWindow& clockWindow = Load();
    clockWindow.runFirstCheck();
    ASSERT_TRUE(WaitForCheckToEnd(clockWindow));
    EXPECT_EQ(RequestedPaths(server), (std::vector<std::string>{"GET /maker%2Fpage/", "GET /time%20page/timer.pl"}));
    EXPECT_EQ(clockSetter.calls.size(), 1u);
}

TEST_F(TimeCheckTest, AStoredAddressThatIsNotAWebPageDisablesItsRequest) {
    struct Case {
        QString stored;
        QString used;  // empty: the request is disabled
    };
    const Case cases[] = {
        {"ftp://127.0.0.1/maker/", ""},
        {"hello", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"/usr/bin/xterm", ""},
        {"http://", ""},
        {"", kDefaultMakerPage},
        {server.Url("/maker/"), server.Url("/maker/")},
    };
    for (const Case& c : cases) {
        Store("Network", "MakerPage", c.stored);
        ClockWindow& clockWindow = Create();
        EXPECT_EQ(clockWindow.networkEndpoints().makerPage.toString().toStdString(), c.used.toStdString())
            << c.stored.toStdString();
    }
    EXPECT_EQ(QUrl(kDefaultMakerPage).scheme().toStdString(), "https");
}

// Setting the application proxy sends any request, to any host, to this server, so an empty
// request log proves that nothing left the process.
TEST_F(TimeCheckTest, DisabledAddressesSendNothingAnywhereAndFailTheCheck) {
    // Every request the window made, to any host, would reach this server as
    // its proxy: it sees nothing only when nothing is sent at all.
    LocalHttpServer proxy;
    ASSERT_TRUE(proxy.Start());
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxy.Port()));
    for (const char* stored : {"ftp://127.0.0.1/cgi-bin/timer.pl", "hello"}) {
        SCOPED_TRACE(stored);
        for (const char* key : {"TimePage", "MakerPage", "ProbeSite"}) Store("Network", key, stored);
        CaughtWarnings warnings;
        ClockWindow& clockWindow = Load();
        // Loading warns once per rejected setting, in the order TimePage, MakerPage, ProbeSite.
        ASSERT_EQ(warnings.Lines().size(), 3u);
        EXPECT_NE(warnings.Lines()[0].find("Network/TimePage"), std::string::npos);
        EXPECT_NE(warnings.Lines()[1].find("Network/MakerPage"), std::string::npos);
        EXPECT_NE(warnings.Lines()[2].find("Network/ProbeSite"), std::string::npos);

        // With every address disabled, both the automatic and the manual check end at once in the
        // red notice, with no probe message and no pending key.
        clockWindow.runFirstCheck();
        ExpectNotice(clockWindow, kNoticeRed, "Synchronize\nfailed", "UTC  sync failed");
        clockWindow.endNotice();
        clockWindow.checkTimeNow();
        ExpectNotice(clockWindow, kNoticeRed, "Synchronize\nfailed", "UTC  sync failed");
        // Gives any stray request time to arrive before the logs are checked.
        QTest::qWait(300);
        EXPECT_EQ(Access::downloader(clockWindow).pendingKeys(), Nul());
        // gtest evaluates the streamed message only when the check fails, so front() is reached
        // only on a list that is not empty.
        EXPECT_TRUE(proxy.Requests().empty()) << proxy.Requests().front().path.toStdString();
        EXPECT_TRUE(server.Requests().empty());
        EXPECT_TRUE(informations.empty());
        EXPECT_TRUE(clockSetter.calls.empty());
    }
    // Puts the application back to direct connections, so later tests reach their local servers
    // without the proxy.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

// The download entry hands the stored maker's page to the desktop for the http scheme; OpenedUrls
// catches it, so no browser starts.
TEST_F(TimeCheckTest, DownloadEntryOpensTheMakersPage) {
    Store("Network", "MakerPage", server.Url("/maker/"));
    OpenedUrls opened("http");
    ClockWindow& clockWindow = Load();
    clockWindow.openDownloadPage();
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0].toString().toStdString(), server.Url("/maker/").toStdString());
    // Opening the page is not a download.
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace horvane

#include "time_check_test.moc"
