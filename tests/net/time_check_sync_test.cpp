// The time check on a PC whose system may keep the clock itself: it reads
// the synchronisation from a fake time service on a private D-Bus daemon
// and sets the clock through a setter that only records. DBUS_SYSTEM_BUS_ADDRESS
// points at the private daemon before anything asks for the system bus, and
// every test checks it still does: no test reaches the machine's time service.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "caught_warnings.h"
#include "dbus/private_system_bus_test.h"
#include "fake_time_source.h"
#include "http/local_http_server.h"
#include "http/recording_clock_setter.h"
#include "net/time_check.h"
#include "platform/system_clock_setter.h"
#include "platform/time_sync_status.h"

namespace horvane {
namespace {

using namespace std::chrono_literals;
using test_support::CaughtWarnings;
using test_support::FakeTimeService;
using test_support::FakeTimeServiceOptions;
using test_support::LocalAt;
using test_support::LocalHttpServer;
using test_support::Page;
using test_support::UtcAt;

constexpr char kTimePath[] = "/cgi-bin/timer.pl";
// 03:48:10 UTC; the fake PC shows 15:04:05 unless a test puts it there.
const QByteArray kTimePage = "<BR>Dec. 12, 03:48:10 UTC";
constexpr int kWaitMs = 10000;

class TimeCheckSyncTest : public test_support::PrivateSystemBusTest {
  protected:
    void SetUp() override {
        PrivateSystemBusTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(server.Start());
        server.SetRoute(kTimePath, Page(kTimePage));
        server.SetRoute("/", Page("<html>Horvane 1.0</html>"));
    }

    static FakeTimeServiceOptions Synchronisation(bool ntp, bool synchronized) {
        FakeTimeServiceOptions options;
        options.ntp = ntp;
        options.ntpSynchronized = synchronized;
        return options;
    }

    void PutTheClockOnThePagesTime() {
        clock.Set(UtcAt(2009, 10, 14, 3, 48, 10), LocalAt(2009, 10, 13, 23, 48, 10));
    }

    TimeCheck& Make(ClockSetter* clockSetter = nullptr) {
        Endpoints endpoints;
        endpoints.timePage = QUrl(server.Url(kTimePath));
        endpoints.makerPage = QUrl(server.Url("/"));
        endpoints.probeSite = QUrl(server.Url("/"));
        check = std::make_unique<TimeCheck>(clock, clockSetter ? clockSetter : &setter, endpoints);
        QObject::connect(check.get(), &TimeCheck::finished,
                         [this](const TimeCheckResult& result) { results.push_back(result); });
        QObject::connect(check.get(), &TimeCheck::lastCheckChanged,
                         [this](const LastTimeCheck& last) { records.push_back(last); });
        return *check;
    }

    // One check, until the time page's result has come.
    TimeCheckResult CheckOnce() {
        results.clear();
        check->check();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, kWaitMs));
        QTest::qWait(50);  // no second result follows
        EXPECT_EQ(results.size(), 1u);
        return results.empty() ? TimeCheckResult{} : results.front();
    }

    FakeTimeService service{*bus_, HORVANE_FAKE_TIMEDATE};
    LocalHttpServer server;
    test_support::FakeTimeSource clock;
    test_support::RecordingClockSetter setter;
    std::vector<TimeCheckResult> results;
    std::vector<LastTimeCheck> records;
    std::unique_ptr<TimeCheck> check;
};

TEST_F(TimeCheckSyncTest, FollowsHowTheSystemKeepsTheClock) {
    struct Case {
        const char* name;
        bool serviceRuns;
        bool ntp;
        bool synchronized;
        bool hasCanNtp;
        bool clockRight;
        TimeCheckOutcome outcome;
        bool asksToSet;      // the check asks the clock setter (today's way)
        const char* reason;  // part of the failure's reason
        TimeService readAs;
    };
    const char* notSynchronised = "automatic time synchronisation is on but not synchronised";
    const Case cases[] = {
        {"kept by the system, right", true, true, true, true, true, TimeCheckOutcome::ClockRight,
         false, "", TimeService::Answered},
        {"kept by the system, off", true, true, true, true, false, TimeCheckOutcome::Failed, false,
         "keeps the clock, and the time found differs", TimeService::Answered},
        // What decides is NTP and NTPSynchronized; a service may leave CanNTP out.
        {"kept by the system without CanNTP, off", true, true, true, false, false,
         TimeCheckOutcome::Failed, false, "keeps the clock, and the time found differs",
         TimeService::Answered},
        {"synchronisation on but not synchronised, off", true, true, false, true, false,
         TimeCheckOutcome::Failed, false, notSynchronised, TimeService::Answered},
        {"synchronisation on but not synchronised, right", true, true, false, true, true,
         TimeCheckOutcome::ClockRight, false, "", TimeService::Answered},
        {"synchronisation off, off", true, false, false, true, false, TimeCheckOutcome::ClockSet,
         true, "", TimeService::Answered},
        {"synchronisation off without CanNTP, off", true, false, false, false, false,
         TimeCheckOutcome::ClockSet, true, "", TimeService::Answered},
        {"synchronisation off, right", true, false, false, true, true, TimeCheckOutcome::ClockRight,
         false, "", TimeService::Answered},
        {"no time service, off", false, false, false, true, false, TimeCheckOutcome::Failed, true,
         "the clock was not set", TimeService::Absent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.Stop();
        if (c.serviceRuns) {
            FakeTimeServiceOptions options = Synchronisation(c.ntp, c.synchronized);
            options.hasCanNtp = c.hasCanNtp;
            ASSERT_TRUE(service.Start(options));
        }
        setter.calls.clear();
        // Without the service the clock cannot be set.
        setter.refusal = c.serviceRuns ? "" : "no time service";
        records.clear();
        if (c.clockRight) {
            PutTheClockOnThePagesTime();
        } else {
            clock.Set(UtcAt(2009, 10, 14, 15, 4, 5), LocalAt(2009, 10, 14, 11, 4, 5));
        }
        Make();
        const TimeCheckResult result = CheckOnce();
        EXPECT_EQ(result.outcome, c.outcome) << result.reason;
        EXPECT_NE(result.reason.find(c.reason), std::string::npos) << result.reason;
        EXPECT_EQ(setter.calls.size(), c.asksToSet ? 1u : 0u);
        if (c.serviceRuns) {
            // The synchronisation is never switched off to set the clock.
            EXPECT_TRUE(service.NtpCalls().isEmpty());
        }
        // The record tells how the system kept the clock.
        ASSERT_TRUE(check->lastCheck());
        EXPECT_EQ(check->lastCheck()->sync.service, c.readAs);
        EXPECT_EQ(check->lastCheck()->sync.systemKeepsTime(), c.ntp && c.synchronized);
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.back().sync, check->lastCheck()->sync);
        EXPECT_EQ(records.back().difference, check->lastCheck()->difference);
    }
}

TEST_F(TimeCheckSyncTest, SynchronisationOnButNotSynchronisedIsLoggedOnce) {
    ASSERT_TRUE(service.Start(Synchronisation(true, false)));
    CaughtWarnings warnings;
    Make();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(CheckOnce().outcome, TimeCheckOutcome::Failed);
    }
    ASSERT_EQ(warnings.Lines().size(), 1u);
    EXPECT_EQ(warnings.Lines()[0],
              "Horvane: the clock was not set: automatic time synchronisation is on but not "
              "synchronised");
    EXPECT_TRUE(setter.calls.empty());
}

// While the service holds one SetTime call (a password prompt may wait up to
// two minutes), a check sends no second one: it says so and sets nothing.
TEST_F(TimeCheckSyncTest, OneSetTimeCallAtATime) {
    FakeTimeServiceOptions prompting;
    prompting.setTimeAnswerMs = 1500;
    ASSERT_TRUE(service.Start(prompting));
    SystemClockSetter serviceSetter(
        PrivateConnection, {[] { return false; }, [](UtcInstant, std::string*) { return false; }});
    Make(&serviceSetter);
    check->check();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.Calls().size() == 1; }, kWaitMs));
    EXPECT_TRUE(results.empty());
    CaughtWarnings warnings;
    for (int round = 0; round < 2; ++round) {
        const TimeCheckResult meanwhile = CheckOnce();
        EXPECT_EQ(meanwhile.outcome, TimeCheckOutcome::Failed);
        EXPECT_EQ(meanwhile.reason, "the clock was not set: " + std::string(kChangePendingReason));
    }
    EXPECT_EQ(warnings.Count(std::string(kChangePendingReason)), 1);
    // The service answers the one call; its check reports the clock set.
    results.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, kWaitMs));
    EXPECT_EQ(results[0].outcome, TimeCheckOutcome::ClockSet);
    EXPECT_EQ(service.Calls().size(), 1);
    // Then a check may ask again.
    EXPECT_EQ(CheckOnce().outcome, TimeCheckOutcome::ClockSet);
    EXPECT_EQ(service.Calls().size(), 2);
}

TEST_F(TimeCheckSyncTest, TheTimePageIsAskedOnlyOnceTheSynchronisationIsRead) {
    // A service that never answers a read: the check waits for the reader's
    // bounded wait, with the event loop turning, then goes on as it always
    // has; the request's round trip leaves the wait out.
    FakeTimeServiceOptions hanging = Synchronisation(true, true);
    hanging.hangProperties = true;
    ASSERT_TRUE(service.Start(hanging));
    Make();
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(100);
    QElapsedTimer waited;
    std::optional<qint64> timePageAskedAfter;
    QObject::connect(&server, &LocalHttpServer::RequestReceived,
                     [&](const QByteArray&, const QByteArray& path) {
                         if (path == kTimePath) timePageAskedAfter = waited.elapsed();
                     });
    waited.start();
    check->check();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, kWaitMs));
    ASSERT_TRUE(timePageAskedAfter);
    EXPECT_GE(*timePageAskedAfter, TimeSyncReader::kMaxWait.count() - 100);
    EXPECT_LE(*timePageAskedAfter, TimeSyncReader::kMaxWait.count() + 1500);
    EXPECT_GE(ticks, 10);
    // Unreadable counts as no synchronisation: the clock is set as always.
    EXPECT_EQ(results.front().outcome, TimeCheckOutcome::ClockSet);
    EXPECT_EQ(setter.calls.size(), 1u);
    EXPECT_EQ(check->lastCheck()->sync.service, TimeService::Unreadable);
}

TEST_F(TimeCheckSyncTest, ReadingAgainRenewsTheRecordsSynchronisation) {
    ASSERT_TRUE(service.Start(Synchronisation(false, false)));
    Make();
    // Nothing to renew before the first check.
    check->readSyncState();
    QTest::qWait(300);
    EXPECT_TRUE(records.empty());

    EXPECT_EQ(CheckOnce().outcome, TimeCheckOutcome::ClockSet);
    const LastTimeCheck checked = *check->lastCheck();
    EXPECT_FALSE(checked.sync.ntp);

    // Synchronisation switched on since: the next read (the menu opening) tells.
    service.Stop();
    ASSERT_TRUE(service.Start(Synchronisation(true, true)));
    records.clear();
    check->readSyncState();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !records.empty(); }, kWaitMs));
    EXPECT_TRUE(records.back().sync.systemKeepsTime());
    EXPECT_TRUE(check->lastCheck()->sync.systemKeepsTime());
    // The check itself is as it was.
    EXPECT_EQ(records.back().answeredAt, checked.answeredAt);
    EXPECT_EQ(records.back().difference, checked.difference);
    EXPECT_EQ(records.back().page, checked.page);
    EXPECT_EQ(records.back().result.outcome, TimeCheckOutcome::ClockSet);
    EXPECT_EQ(setter.calls.size(), 1u);
}

}  // namespace
}  // namespace horvane
