// The time check with the time page the settings name, on its own, without a
// window: the pages it reads from local servers, the clock it sets through a
// recording setter, its schedule and the user's check, all seen through its
// signals. The PC's clock is a fake that stands still, so a page's answer
// takes no time at all.
#include "net/time_check.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "caught_warnings.h"
#include "fake_time_source.h"
#include "http/local_http_server.h"
#include "http/recording_clock_setter.h"
#include "platform/settings_store.h"
#include "utc_text.h"

#ifdef _WIN32
#include "registry_sandbox.h"
#endif

namespace horvane {
namespace {

using namespace std::chrono_literals;
using test_support::CaughtWarnings;
using test_support::FakeTimeSource;
using test_support::kWaitMs;
using test_support::LocalHttpServer;
using test_support::Page;
using test_support::RecordingClockSetter;

constexpr char kTimePath[] = "/cgi-bin/timer.pl";
// 03:48:10 stands 12 characters after the "B" of the first "BR".
const QByteArray kTimePage = "<BR>Dec. 12, 03:48:10 UTC";

std::vector<std::string> UtcTexts(const std::vector<UtcInstant>& instants) {
    std::vector<std::string> texts;
    for (const UtcInstant& instant : instants) texts.push_back(test_support::UtcText(instant));
    return texts;
}

// The paths a server was asked for, sorted: the two pages arrive in any order.
std::vector<std::string> RequestedPaths(const LocalHttpServer& server) {
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) {
        paths.push_back(request.method.toStdString() + " " + request.path.toStdString());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

const std::vector<std::string> kBothPages = {"GET /", std::string("GET ") + kTimePath};

// What one time check told the world.
struct Reports {
    std::vector<TimeCheckResult> results;
    std::vector<QString> updates;  // "Horvane 1.1" when announced, "" when withdrawn
    int noConnection = 0;
};

class TimeCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        server.SetRoute(kTimePath, Page(kTimePage));
        server.SetRoute("/", Page("<html>Horvane 1.0</html>"));
    }

    // The time page and the maker's page on the test's server; the probe
    // site on `probeSite`, or else on a closed port.
    Endpoints ServerEndpoints(const QString& probeSite = {}) const {
        return PageEndpoints(QUrl(server.Url(kTimePath)), QUrl(server.Url("/")),
                             QUrl(probeSite.isEmpty() ? ClosedPortUrl() : probeSite));
    }
    static Endpoints PageEndpoints(QUrl timePage, QUrl makerPage, QUrl probeSite) {
        Endpoints endpoints;
        endpoints.timePage = std::move(timePage);
        endpoints.makerPage = std::move(makerPage);
        endpoints.probeSite = std::move(probeSite);
        return endpoints;
    }
    static QString ClosedPortUrl() {
        return QString("http://127.0.0.1:%1/").arg(test_support::UnusedLocalPort());
    }

    TimeCheck& Make(Endpoints endpoints, TimeCheckTimings schedule = {}) {
        check = std::make_unique<TimeCheck>(clock, &setter, std::move(endpoints), schedule);
        QObject::connect(check.get(), &TimeCheck::finished,
                         [this](const TimeCheckResult& result) { reports.results.push_back(result); });
        QObject::connect(check.get(), &TimeCheck::updateAnnounced,
                         [this](const QString& announced) { reports.updates.push_back(announced); });
        QObject::connect(check.get(), &TimeCheck::updateWithdrawn,
                         [this] { reports.updates.push_back(QString()); });
        QObject::connect(check.get(), &TimeCheck::noConnection, [this] { ++reports.noConnection; });
        return *check;
    }

    // Waits until `count` results and `updates` update reports have come in all.
    bool WaitFor(std::size_t count, std::size_t updates = 0) {
        return QTest::qWaitFor(
            [&] { return reports.results.size() >= count && reports.updates.size() >= updates; },
            kWaitMs);
    }

    // Checks once against a time page showing `page` and waits for its result.
    TimeCheckResult CheckAgainst(const QByteArray& page) {
        server.SetRoute(kTimePath, Page(page));
        reports = {};
        check->check();
        EXPECT_TRUE(WaitFor(1, 1));
        return reports.results.empty() ? TimeCheckResult{} : reports.results.front();
    }

    LocalHttpServer server;
    FakeTimeSource clock;
    RecordingClockSetter setter;
    Reports reports;
    std::unique_ptr<TimeCheck> check;
};

TEST_F(TimeCheckTest, TimePageSetsTheClockToTheNearestInstantOfItsTimeOfDay) {
    Make(ServerEndpoints());
    // The fake PC shows 15:04:05 UTC: the nearest 03:48:10 is that morning's.
    const TimeCheckResult result = CheckAgainst(kTimePage);
    EXPECT_EQ(result.outcome, TimeCheckOutcome::ClockSet);
    EXPECT_EQ(UtcTexts(setter.calls), std::vector<std::string>{"2009-10-14T03:48:10.500000Z"});
    ASSERT_TRUE(check->lastCheck().has_value());
    EXPECT_EQ(check->lastCheck()->page.toString(), server.Url(kTimePath));
    EXPECT_EQ(check->lastCheck()->result.outcome, TimeCheckOutcome::ClockSet);
    // The PC was 11 h 15 min 54.5 s ahead of the page.
    EXPECT_EQ(check->lastCheck()->difference, std::chrono::microseconds{40554500000});
}

TEST_F(TimeCheckTest, ARightClockIsLeftAloneAndAWrongOneSetToTheNearestInstant) {
    struct Case {
        const char* name;
        std::chrono::sys_seconds pcUtc;
        QByteArray page;
        std::vector<std::string> set;  // empty: the clock was right
    };
    const Case cases[] = {
        {"right to the second", test_support::UtcAt(2026, 12, 13, 12, 0, 0), "<BR>Dec. 13, 12:00:00 UTC",
         {}},
        {"a second ahead of the page", test_support::UtcAt(2026, 12, 13, 12, 0, 1),
         "<BR>Dec. 13, 12:00:00 UTC", {}},
        {"right across midnight", test_support::UtcAt(2026, 12, 14, 0, 0, 0), "<BR>Dec. 13, 23:59:59 UTC",
         {}},
        {"two seconds ahead", test_support::UtcAt(2026, 12, 13, 12, 0, 2), "<BR>Dec. 13, 12:00:00 UTC",
         {"2026-12-13T12:00:00.500000Z"}},
        {"ten seconds slow", test_support::UtcAt(2026, 12, 13, 12, 0, 0), "<BR>Dec. 13, 12:00:10 UTC",
         {"2026-12-13T12:00:10.500000Z"}},
        {"slow before midnight: the next day", test_support::UtcAt(2026, 12, 13, 23, 59, 52),
         "<BR>Dec. 14, 00:00:05 UTC", {"2026-12-14T00:00:05.500000Z"}},
        {"fast after midnight: the day before", test_support::UtcAt(2026, 12, 14, 0, 0, 3),
         "<BR>Dec. 13, 23:59:58 UTC", {"2026-12-13T23:59:58.500000Z"}},
    };
    Make(ServerEndpoints());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setter.calls.clear();
        // Local time is the setter's business; only UTC matters here.
        clock.Set(c.pcUtc, test_support::LocalOf(c.pcUtc, -5h));
        const TimeCheckResult result = CheckAgainst(c.page);
        EXPECT_EQ(UtcTexts(setter.calls), c.set);
        EXPECT_EQ(result.outcome, c.set.empty() ? TimeCheckOutcome::ClockRight : TimeCheckOutcome::ClockSet);
        EXPECT_TRUE(result.reason.empty());
    }
}

TEST_F(TimeCheckTest, ARefusedChangeFailsTheCheckAndIsLoggedOnce) {
    setter.refusal = "the time service refused";
    CaughtWarnings warnings;
    Make(ServerEndpoints());
    for (int round = 0; round < 3; ++round) {
        const TimeCheckResult result = CheckAgainst(kTimePage);
        EXPECT_EQ(result.outcome, TimeCheckOutcome::Failed);
        EXPECT_NE(result.reason.find("the time service refused"), std::string::npos);
    }
    EXPECT_EQ(setter.calls.size(), 3u);
    ASSERT_EQ(warnings.Lines().size(), 1u);
    EXPECT_NE(warnings.Lines()[0].find("the time service refused"), std::string::npos);
    // Another reason is news again.
    setter.refusal = "no system bus";
    CheckAgainst(kTimePage);
    EXPECT_EQ(warnings.Lines().size(), 2u);
}

TEST_F(TimeCheckTest, EveryKindOfFailureFailsTheCheck) {
    struct Case {
        const char* name;
        QByteArray page;      // null: the page cannot be read
        const char* refusal;  // the clock setter's answer
        std::size_t setterCalls;
    };
    const Case cases[] = {
        {"time page not read", {}, "", 0},
        {"empty time page", "", "", 0},
        {"no BR on the page", "<html>Dec. 12, 03:48:10 UTC</html>", "", 0},
        {"no time after the BR", "<BR>Dec. 12, no time here", "", 0},
        {"page ends before the time", "<BR>Dec. 12, ", "", 0},
        {"impossible time", "<BR>Dec. 12, 24:48:10 UTC", "", 0},
        {"lowercase br only", "<br>Dec. 12, 03:48:10 UTC", "", 0},
        {"clock may not be set", kTimePage, "no right to set the time", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setter.calls.clear();
        setter.refusal = c.refusal;
        server.SetRoute(kTimePath, c.page.isNull() ? test_support::Status(404) : Page(c.page));
        reports = {};
        Make(ServerEndpoints()).check();
        ASSERT_TRUE(WaitFor(1, 1));
        QTest::qWait(50);
        EXPECT_EQ(setter.calls.size(), c.setterCalls);
        ASSERT_EQ(reports.results.size(), 1u);
        EXPECT_FALSE(reports.results[0].succeeded());
    }
}

// The maker's page is read for the update check alone: whatever comes of it,
// the notice tells of the time.
TEST_F(TimeCheckTest, AMakersPageThatCannotBeReadIsNoFailureOfTheTime) {
    server.SetRoute("/", test_support::Status(404));
    clock.Set(test_support::UtcAt(2009, 10, 14, 3, 48, 10),
              test_support::LocalAt(2009, 10, 13, 22, 48, 10));
    CaughtWarnings warnings;
    Make(ServerEndpoints());
    for (int round = 0; round < 2; ++round) {
        reports = {};
        check->check();
        ASSERT_TRUE(WaitFor(1));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return server.Requests().size() >= 2u * (round + 1); }, kWaitMs));
        QTest::qWait(100);
        ASSERT_EQ(reports.results.size(), 1u);
        EXPECT_EQ(reports.results[0].outcome, TimeCheckOutcome::ClockRight);
        EXPECT_TRUE(reports.updates.empty());
    }
    ASSERT_TRUE(check->lastCheck());
    EXPECT_EQ(check->lastCheck()->update, UpdateProblem::PageUnreadable);
    EXPECT_EQ(warnings.Count("update check: the page could not be read"), 1);
    // Read again, the trouble is gone from the record.
    server.SetRoute("/", Page("<p>Horvane 1.0</p>"));
    reports = {};
    check->check();
    ASSERT_TRUE(WaitFor(1, 1));
    EXPECT_EQ(check->lastCheck()->update, UpdateProblem::None);
}

TEST_F(TimeCheckTest, WithoutAMakersPageThereIsNoUpdateCheckAndNoRequest) {
    Make(PageEndpoints(QUrl(server.Url(kTimePath)), QUrl(), QUrl(ClosedPortUrl()))).check();
    ASSERT_TRUE(WaitFor(1));
    QTest::qWait(100);
    EXPECT_EQ(RequestedPaths(server), std::vector<std::string>{std::string("GET ") + kTimePath});
    EXPECT_EQ(check->lastCheck()->update, UpdateProblem::None);
}

TEST_F(TimeCheckTest, ACheckWithoutAClockSetterFailsWhenTheClockIsOff) {
    check = std::make_unique<TimeCheck>(clock, nullptr, ServerEndpoints());
    QObject::connect(check.get(), &TimeCheck::finished,
                     [this](const TimeCheckResult& result) { reports.results.push_back(result); });
    check->check();
    ASSERT_TRUE(WaitFor(1));
    EXPECT_EQ(reports.results[0].outcome, TimeCheckOutcome::Failed);
}

TEST_F(TimeCheckTest, AnAnswerTooSlowToSetTheClockByOnlyFailsTheCheck) {
    server.SetRoute(kTimePath, test_support::Drip(kTimePage, 10ms));
    Make(ServerEndpoints());
    // The page takes more than two seconds by the PC's monotonic clock,
    // from its request on.
    QObject::connect(&server, &LocalHttpServer::RequestReceived,
                     [this](const QByteArray&, const QByteArray& path) {
                         if (path == kTimePath) clock.AdvanceSteady(2500ms);
                     });
    check->check();
    ASSERT_TRUE(WaitFor(1));
    EXPECT_EQ(reports.results[0].outcome, TimeCheckOutcome::Failed);
    EXPECT_NE(reports.results[0].reason.find("more than 2 s"), std::string::npos);
    EXPECT_TRUE(setter.calls.empty());
    ASSERT_TRUE(check->lastCheck().has_value());
    EXPECT_TRUE(check->lastCheck()->difference.has_value());
}

TEST_F(TimeCheckTest, MakersPageAnnouncesOrWithdrawsTheUpdate) {
    struct Step {
        QByteArray page;
        const char* reported;  // nullptr: nothing; "": withdrawn
    };
    const Step steps[] = {
        {"<html><h1>Horvane 1.1</h1> is out</html>", "Horvane 1.1"},
        // A page that does not name the product leaves the entry as it was.
        {"<html>Moved elsewhere</html>", nullptr},
        {"<p>Horvane 1.0</p>", ""},
        {"<p>horvane 1.1</p>", nullptr},
        {"Horvane 2.0", "Horvane 2.0"},
        {"Horvane X.Y", ""},
    };
    // The clock is right, so the time page leaves the clock alone.
    clock.Set(test_support::UtcAt(2009, 10, 14, 3, 48, 10), test_support::LocalAt(2009, 10, 13, 22, 48, 10));
    Make(ServerEndpoints());
    for (const Step& s : steps) {
        SCOPED_TRACE(s.page.toStdString());
        server.SetRoute("/", Page(s.page));
        reports = {};
        check->check();
        ASSERT_TRUE(WaitFor(1, s.reported ? 1 : 0));
        QTest::qWait(50);
        if (s.reported) {
            ASSERT_EQ(reports.updates.size(), 1u);
            EXPECT_EQ(reports.updates[0].toStdString(), s.reported);
        } else {
            EXPECT_TRUE(reports.updates.empty());
        }
        // The maker's page is no time check result.
        ASSERT_EQ(reports.results.size(), 1u);
        EXPECT_EQ(reports.results[0].outcome, TimeCheckOutcome::ClockRight);
    }
    EXPECT_TRUE(setter.calls.empty());
}

TEST_F(TimeCheckTest, TheFirstCheckComesOnceAfterStartAndThenOneEachPeriod) {
    Make(ServerEndpoints(), TimeCheckTimings{50ms, 1000ms});
    // When each request arrived, counted from the start: a busy machine may
    // hold any of them up, but none may come early.
    QElapsedTimer sinceStart;
    std::vector<qint64> arrivals;
    QObject arrivalsSeen;
    QObject::connect(&server, &LocalHttpServer::RequestReceived, &arrivalsSeen,
                     [&] { arrivals.push_back(sinceStart.elapsed()); });
    sinceStart.start();
    check->start();
    EXPECT_TRUE(server.Requests().empty());
    ASSERT_TRUE(WaitFor(1));
    EXPECT_EQ(RequestedPaths(server), kBothPages);
    ASSERT_TRUE(WaitFor(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrivals.size() >= 4; }, kWaitMs))
        << arrivals.size() << " requests";
    // Nothing more until the period has passed (a coarse timer may fire up
    // to 5 % early).
    EXPECT_GE(arrivals[2], 950);
    EXPECT_EQ(setter.calls.size(), 2u);
}

TEST_F(TimeCheckTest, TheScheduleIsFiveSecondsThenHalfHourly) {
    const TimeCheckTimings schedule;
    EXPECT_EQ(schedule.firstCheck, 5s);
    EXPECT_EQ(schedule.period, 30min);
}

TEST_F(TimeCheckTest, AnAutomaticCheckOfflineAsksNoProbeAndFails) {
    LocalHttpServer probeSite;
    ASSERT_TRUE(probeSite.Start());
    const QString closed = ClosedPortUrl();
    Make(PageEndpoints(QUrl(closed + "cgi-bin/timer.pl"), QUrl(closed), QUrl(probeSite.Url("/"))));
    check->check();
    ASSERT_TRUE(WaitFor(1));
    QTest::qWait(100);
    EXPECT_EQ(reports.results.size(), 1u);
    for (const TimeCheckResult& result : reports.results) {
        EXPECT_EQ(result.outcome, TimeCheckOutcome::Failed);
    }
    EXPECT_TRUE(probeSite.Requests().empty());
    EXPECT_EQ(reports.noConnection, 0);
    EXPECT_TRUE(setter.calls.empty());
    ASSERT_TRUE(check->lastCheck().has_value());
    EXPECT_FALSE(check->lastCheck()->difference.has_value());
}

TEST_F(TimeCheckTest, TheUsersCheckWithoutAConnectionOnlySaysSo) {
    Make(ServerEndpoints());
    check->checkNow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.noConnection > 0; }, kWaitMs));
    QTest::qWait(100);
    EXPECT_EQ(reports.noConnection, 1);
    EXPECT_TRUE(reports.results.empty());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(TimeCheckTest, TheUsersCheckWithAConnectionReadsBothPages) {
    LocalHttpServer probeSite;
    ASSERT_TRUE(probeSite.Start());
    probeSite.SetRoute("/", Page("<html>up</html>"));
    Make(ServerEndpoints(probeSite.Url("/")));
    check->checkNow();
    // The probe answers first; only then do the downloads start.
    ASSERT_TRUE(WaitFor(1, 1));
    EXPECT_EQ(RequestedPaths(probeSite), std::vector<std::string>{"GET /"});
    EXPECT_EQ(RequestedPaths(server), kBothPages);
    EXPECT_EQ(reports.noConnection, 0);
    EXPECT_EQ(setter.calls.size(), 1u);
}

// Addresses come from the settings; a stored one that is no web page
// disables its request, and a check then sends nothing anywhere.
class TimeCheckAddressesTest : public TimeCheckTest {
  protected:
    void SetUp() override {
        TimeCheckTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        store = std::make_unique<SettingsStore>("Horvane");
#ifdef _WIN32
        ASSERT_TRUE(registry.IsActive());
#else
        ASSERT_TRUE(store->fileName().startsWith(folder.path()));
#endif
    }
    QTemporaryDir folder;
#ifdef _WIN32
    test_support::RegistrySandbox registry;  // the store's place on Windows
#endif
    std::unique_ptr<SettingsStore> store;
};

TEST_F(TimeCheckAddressesTest, AStoredAddressThatIsNotAWebPageDisablesItsRequest) {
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
        {"", kDefaultMakerPage},  // none unless the build names one
        {server.Url("/maker/"), server.Url("/maker/")},
    };
    for (const Case& c : cases) {
        store->setValue("Network", "MakerPage", c.stored);
        EXPECT_EQ(Make(ReadEndpoints(*store)).endpoints().makerPage.toString().toStdString(),
                  c.used.toStdString())
            << c.stored.toStdString();
    }
}

TEST_F(TimeCheckAddressesTest, StoredAddressesWithEscapesAreFetchedExactlyAsWritten) {
    server.SetRoute("/time%20page/timer.pl", Page(kTimePage));
    server.SetRoute("/maker%2Fpage/", Page("<html>Horvane 1.0</html>"));
    store->setValue("Network", "TimePage", server.Url("/time%20page/timer.pl"));
    store->setValue("Network", "MakerPage", server.Url("/maker%2Fpage/"));
    Make(ReadEndpoints(*store)).check();
    ASSERT_TRUE(WaitFor(1, 1));
    EXPECT_EQ(RequestedPaths(server),
              (std::vector<std::string>{"GET /maker%2Fpage/", "GET /time%20page/timer.pl"}));
    EXPECT_EQ(setter.calls.size(), 1u);
}

TEST_F(TimeCheckAddressesTest, DisabledAddressesSendNothingAnywhereAndFailTheCheck) {
    // Every request the check made, to any host, would reach this server as
    // its proxy: it sees nothing only when nothing is sent at all.
    LocalHttpServer proxy;
    ASSERT_TRUE(proxy.Start());
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxy.Port()));
    for (const char* stored : {"ftp://127.0.0.1/cgi-bin/timer.pl", "hello"}) {
        SCOPED_TRACE(stored);
        for (const char* key : {"TimePage", "MakerPage", "ProbeSite"}) store->setValue("Network", key, stored);
        CaughtWarnings warnings;
        Make(ReadEndpoints(*store));
        ASSERT_EQ(warnings.Lines().size(), 3u);
        EXPECT_NE(warnings.Lines()[0].find("Network/TimePage"), std::string::npos);
        EXPECT_NE(warnings.Lines()[1].find("Network/MakerPage"), std::string::npos);
        EXPECT_NE(warnings.Lines()[2].find("Network/ProbeSite"), std::string::npos);

        reports = {};
        check->check();
        // The time page fails without asking anyone; the maker's page is
        // not read at all.
        ASSERT_TRUE(WaitFor(1));
        check->checkNow();
        ASSERT_EQ(reports.results.size(), 2u);
        for (const TimeCheckResult& result : reports.results) {
            EXPECT_EQ(result.outcome, TimeCheckOutcome::Failed);
        }
        QTest::qWait(300);
        EXPECT_TRUE(proxy.Requests().empty()) << proxy.Requests().front().path.toStdString();
        EXPECT_TRUE(server.Requests().empty());
        EXPECT_EQ(reports.noConnection, 0);
        EXPECT_TRUE(setter.calls.empty());
    }
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

}  // namespace
}  // namespace horvane
