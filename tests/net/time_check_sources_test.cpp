// The time check with its own sources: NTP servers of the tests' own, whose
// time HTTPS sites of the tests' own confirm (their certificates signed by an
// authority only the check under test is told to trust), or the sites' Date
// alone. The servers keep the real time, some way off; the PC's clock is a
// fake running 30 seconds behind it, and the clock setter only records.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "caught_warnings.h"
#include "fake_time_source.h"
#include "http/local_http_server.h"
#include "http/recording_clock_setter.h"
#include "http/test_certificates.h"
#include "net/time_check.h"
#include "ntp/local_ntp_server.h"
#include "utc_text.h"

namespace horvane::time_check_sources_tests {
namespace {

using namespace std::chrono_literals;
using std::chrono::abs;
using std::chrono::microseconds;
using std::chrono::milliseconds;
using test_support::CaughtWarnings;
using test_support::LocalHttpServer;
using test_support::LocalNtpServer;

// Upper bound for waiting on a report in CheckOnce. A check that never reports fails its
// expectation after 20 seconds instead of hanging the suite.
constexpr int kWaitMs = 20000;

// Real system time truncated to microseconds, the resolution of UtcInstant. Each LocalNtpServer
// reads its time from here, so the servers keep the real time while the fake PC clock is offset
// from it.
UtcInstant RealNow() {
    return std::chrono::time_point_cast<microseconds>(std::chrono::system_clock::now());
}

class TimeCheckSourcesTest : public ::testing::Test {
  protected:
    // Certificates are made once for the whole suite. If making them fails, the error is stored in
    // skip_, and SetUp then skips every test instead of failing it.
    static void SetUpTestSuite() {
        certificates_ = std::make_unique<test_support::TestCertificates>();
        if (!certificates_->Make())
            skip_ = "no test certificates: " + certificates_->error().toStdString();
    }
    static void TearDownTestSuite() { certificates_.reset(); }

    void SetUp() override {
        if (!skip_.empty()) GTEST_SKIP() << skip_;
        // Every test starts with the PC 30 s behind the real time. A test that needs a right clock
        // calls PcOff(0ms) again.
        PcOff(-30s);
    }

    // The PC's clock `off` from the real time, running.
    void PcOff(milliseconds off) {
        const UtcInstant pc = RealNow() + off;
        // floor splits the instant into whole seconds plus a millisecond remainder that is always
        // in [0, 1000), even before the epoch. For example, pc = 12:00:05.512 gives seconds =
        // 12:00:05 and 512 ms.
        const auto seconds = std::chrono::floor<std::chrono::seconds>(pc);
        clock.Set(seconds, test_support::LocalOf(seconds),
                  static_cast<int>(std::chrono::duration_cast<milliseconds>(pc - seconds).count()));
        clock.Run();
    }

    // An NTP server keeping the real time, `ahead`.
    LocalNtpServer& Ntp(microseconds ahead = 0us,
                        LocalNtpServer::Answer answer = LocalNtpServer::Answer::Good) {
        // Servers are held through unique_ptr, so the reference returned stays valid when later
        // pushes grow the vector.
        ntpServers.push_back(std::make_unique<LocalNtpServer>(RealNow));
        EXPECT_TRUE(ntpServers.back()->Start());
        ntpServers.back()->SetBehaviour({answer, ahead});
        // Endpoints are appended in creation order. All servers must be added before Make, which
        // hands `endpoints` to the TimeCheck.
        endpoints.ntpServers.append({"127.0.0.1", ntpServers.back()->Port()});
        return *ntpServers.back();
    }
    // An HTTPS site whose Date shows the real time, `ahead`.
    LocalHttpServer& DateSite(milliseconds ahead = 0ms) {
        webServers.push_back(std::make_unique<LocalHttpServer>());
        LocalHttpServer& site = *webServers.back();
        // The site presents a certificate from the test authority. Only the check built in Make is
        // given that authority to trust.
        EXPECT_TRUE(site.StartTls(certificates_->ServerTls()));
        site.SetRoute("/", test_support::DatePage(ahead));
        endpoints.dateSites.append(QUrl(site.Url("/")));
        return site;
    }
    // A Date site where nothing listens.
    void ClosedDateSite() {
        // A Date site on a port nothing listens on. It yields no date, so it can neither confirm
        // nor contradict.
        endpoints.dateSites.append(
            QUrl(QString("https://127.0.0.1:%1/").arg(test_support::UnusedLocalPort())));
    }

    TimeCheck& Make() {
        // The probe site is also pointed at a port with no listener.
        endpoints.probeSite =
            QUrl(QString("http://127.0.0.1:%1/").arg(test_support::UnusedLocalPort()));
        // Default timings. The network settings carry the test authority, so the sites'
        // certificates verify only for this check.
        check = std::make_unique<TimeCheck>(clock, &setter, endpoints, TimeCheckTimings{},
                                            TimeCheckNetwork{certificates_->Authority(), {}});
        // Every report is appended to `results`. CheckOnce clears the vector and reads from it.
        QObject::connect(check.get(), &TimeCheck::finished,
                         [this](const TimeCheckResult& result) { results.push_back(result); });
        return *check;
    }

    // One check, until it reports.
    TimeCheckResult CheckOnce() {
        results.clear();
        check->check();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, kWaitMs));
        // The extra 20 ms lets a stray second report arrive, so the size check below can catch it.
        // A default result is returned when none came, so callers never index an empty vector.
        QTest::qWait(20);
        EXPECT_EQ(results.size(), 1u);
        return results.empty() ? TimeCheckResult{} : results.front();
    }

    // How far the instant the setter got was from the real time when it got it.
    microseconds SetError(std::size_t call = 0) const {
        // Positive means the setter was given a later instant than the real time. For example,
        // 12:00:00.010 given at real 12:00:00.000 is +10 ms. at() throws if the call does not
        // exist, so tests assert the call count first.
        return setter.calls.at(call) - setter.realTimes.at(call);
    }

    // static inline members are shared by every test in the suite and live from SetUpTestSuite
    // until TearDownTestSuite.
    static inline std::unique_ptr<test_support::TestCertificates> certificates_;
    static inline std::string skip_;
    test_support::FakeTimeSource clock;
    test_support::RecordingClockSetter setter;
    std::vector<std::unique_ptr<LocalNtpServer>> ntpServers;
    std::vector<std::unique_ptr<LocalHttpServer>> webServers;
    Endpoints endpoints;
    std::vector<TimeCheckResult> results;
    // Declared last, so it is destroyed first, before the clock, setter and servers it was built
    // with.
    std::unique_ptr<TimeCheck> check;
};

TEST_F(TimeCheckSourcesTest, NtpConfirmedOverHttpsSetsThePcToTheTrueTime) {
    // Four servers all keeping the real time, so the reading below counts four agreeing.
    for (int i = 0; i < 4; ++i) Ntp();
    LocalHttpServer& site = DateSite();
    Make();
    const TimeCheckResult result = CheckOnce();
    EXPECT_EQ(result.outcome, TimeCheckOutcome::ClockSet) << result.reason;
    ASSERT_EQ(setter.calls.size(), 1u);
    EXPECT_LT(abs(SetError()), 20ms) << SetError().count() << " us";
    // To confirm, one answer of the site is enough.
    EXPECT_EQ(site.Requests().size(), 1u);
    const LastTimeCheck& last = *check->lastCheck();
    ASSERT_TRUE(last.finding.reading);
    EXPECT_EQ(last.finding.reading->source, TimeSourceKind::Ntp);
    EXPECT_EQ(last.finding.reading->agreeing, 4);
    EXPECT_EQ(last.finding.confirmation, Confirmation::Confirmed);
    EXPECT_TRUE(last.finding.confirmationAuthenticated);
    ASSERT_TRUE(last.difference);
    // The PC runs 30 s behind, so the difference is about -30 s. Adding 30 s should leave under 20
    // ms.
    EXPECT_LT(abs(*last.difference + 30s), 20ms);
}

TEST_F(TimeCheckSourcesTest, ARightClockIsLeftAlone) {
    PcOff(0ms);
    Ntp();
    DateSite();
    Make();
    EXPECT_EQ(CheckOnce().outcome, TimeCheckOutcome::ClockRight);
    EXPECT_TRUE(setter.calls.empty());
}

TEST_F(TimeCheckSourcesTest, AnNtpTimeTheDateContradictsNeverSetsTheClock) {
    struct Case {
        const char* name;
        microseconds ntpAhead;
        milliseconds dateAhead;
    };
    // In the second case NTP matches the PC's -30 s offset, so NTP calls the clock right while the
    // Date, keeping real time, says it is 30 s off.
    const Case cases[] = {
        {"NTP a year off", std::chrono::days{365}, 0ms},
        {"NTP 30 s off, so that it calls the PC right", -30s, 0ms},
        {"the Date a day off", 0us, -24h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Servers, endpoints and the check are rebuilt for each case, so each case has exactly one
        // NTP server and one site.
        ntpServers.clear();
        webServers.clear();
        endpoints = {};
        Ntp(c.ntpAhead);
        DateSite(c.dateAhead);
        Make();
        CaughtWarnings warnings;
        // The steady clock is moved 61 s before each round. Both rounds fail, yet the warning
        // count below expects the reason logged only once.
        for (int round = 0; round < 2; ++round) {
            clock.AdvanceSteady(61s);
            const TimeCheckResult result = CheckOnce();
            EXPECT_EQ(result.outcome, TimeCheckOutcome::Failed);
            EXPECT_EQ(result.reason,
                      "the clock was not set: " + std::string(kSourcesDisagreeReason));
        }
        EXPECT_TRUE(setter.calls.empty());
        EXPECT_EQ(warnings.Count(std::string(kSourcesDisagreeReason)), 1);
        EXPECT_EQ(check->lastCheck()->finding.confirmation, Confirmation::Contradicted);
    }
}

TEST_F(TimeCheckSourcesTest, AForgedNtpAnswerNeverSetsTheClock) {
    // A year off and not an answer to the request: it is never believed. The
    // Date site alone then tells the time.
    LocalNtpServer& forger = Ntp(std::chrono::days{365}, LocalNtpServer::Answer::WrongOrigin);
    LocalHttpServer& site = DateSite();
    Make();
    const TimeCheckResult result = CheckOnce();
    EXPECT_EQ(forger.Requests(), 1);
    EXPECT_EQ(result.outcome, TimeCheckOutcome::ClockSet) << result.reason;
    ASSERT_EQ(setter.calls.size(), 1u);
    EXPECT_LT(abs(SetError()), check->lastCheck()->finding.reading->precision + 1ms);
    EXPECT_EQ(check->lastCheck()->finding.reading->source, TimeSourceKind::DateSites);
    // Telling the time from the Date alone takes more than one request, unlike confirming an NTP
    // time, which took one.
    EXPECT_GT(site.Requests().size(), 1u);
}

TEST_F(TimeCheckSourcesTest, WhereNoNtpServerAnswersTheRefinedDateSetsTheClock) {
    // A silent server gives no NTP time. The two Date sites then agree with each other, and TLS
    // makes the reading authenticated.
    Ntp(0us, LocalNtpServer::Answer::Silent);
    DateSite();
    DateSite();
    Make();
    const TimeCheckResult result = CheckOnce();
    EXPECT_EQ(result.outcome, TimeCheckOutcome::ClockSet) << result.reason;
    const LastTimeCheck& last = *check->lastCheck();
    ASSERT_TRUE(last.finding.reading);
    EXPECT_EQ(last.finding.reading->source, TimeSourceKind::DateSites);
    EXPECT_EQ(last.finding.reading->agreeing, 2);
    EXPECT_TRUE(last.finding.reading->authenticated);
    EXPECT_LT(last.finding.reading->precision, 250ms);
    ASSERT_EQ(setter.calls.size(), 1u);
    EXPECT_LE(abs(SetError()), last.finding.reading->precision + 1ms) << SetError().count();
}

TEST_F(TimeCheckSourcesTest, NtpUnconfirmedTellsTheTimeButNeverSetsIt) {
    Ntp();
    // With no Date site answering, the NTP time stays unconfirmed.
    ClosedDateSite();
    Make();
    const TimeCheckResult off = CheckOnce();
    EXPECT_EQ(off.outcome, TimeCheckOutcome::Failed);
    EXPECT_EQ(off.reason, "the clock was not set: " + std::string(kUnconfirmedReason));
    EXPECT_EQ(check->lastCheck()->finding.confirmation, Confirmation::Unconfirmed);
    EXPECT_TRUE(setter.calls.empty());
    // A right clock is right all the same.
    PcOff(0ms);
    EXPECT_EQ(CheckOnce().outcome, TimeCheckOutcome::ClockRight);
}

TEST_F(TimeCheckSourcesTest, NtpServersThatDisagreeFailTheCheckWithoutAskingTheSites) {
    Ntp(0us);
    // Two servers 30 s apart. The check fails on their disagreement before any site is asked.
    Ntp(30s);
    LocalHttpServer& site = DateSite();
    Make();
    CaughtWarnings warnings;
    const TimeCheckResult result = CheckOnce();
    EXPECT_EQ(result.outcome, TimeCheckOutcome::Failed);
    EXPECT_EQ(result.reason, "the clock was not set: the NTP servers disagree");
    EXPECT_EQ(check->lastCheck()->finding.why, NoTime::NtpServersDisagree);
    EXPECT_TRUE(site.Requests().empty());
    EXPECT_TRUE(setter.calls.empty());
    EXPECT_EQ(warnings.Count("the NTP servers disagree"), 1);
}

TEST_F(TimeCheckSourcesTest, NoTimeAtAllFailsTheCheck) {
    // A stratum 16 answer is unusable and the site is closed, so there is no time and no
    // difference at all.
    Ntp(0us, LocalNtpServer::Answer::Stratum16);
    ClosedDateSite();
    Make();
    const TimeCheckResult result = CheckOnce();
    EXPECT_EQ(result.outcome, TimeCheckOutcome::Failed);
    EXPECT_EQ(result.reason,
              "the clock was not set: no time from NTP (no NTP server gave a usable answer) nor "
              "from the Date sites (no Date site answered with a date)");
    EXPECT_FALSE(check->lastCheck()->difference);
    EXPECT_TRUE(setter.calls.empty());
}

// While the time service holds one change (a password prompt may be open),
// another check sets nothing and says so.
TEST_F(TimeCheckSourcesTest, OneChangeOfTheClockAtATime) {
    Ntp();
    DateSite();
    // With hold set, the recording setter keeps its first call pending until Release.
    setter.hold = true;
    Make();
    check->check();
    ASSERT_TRUE(QTest::qWaitFor([&] { return setter.calls.size() == 1; }, kWaitMs));
    // No report yet: the first check waits on the pending change.
    EXPECT_TRUE(results.empty());
    CaughtWarnings warnings;
    for (int round = 0; round < 2; ++round) {
        const TimeCheckResult meanwhile = CheckOnce();
        EXPECT_EQ(meanwhile.outcome, TimeCheckOutcome::Failed);
        EXPECT_EQ(meanwhile.reason, "the clock was not set: " + std::string(kChangePendingReason));
    }
    EXPECT_EQ(warnings.Count(std::string(kChangePendingReason)), 1);
    EXPECT_EQ(setter.calls.size(), 1u);
    // The service answers the first: that check reports its change.
    results.clear();
    // The test expects the first check's report during Release itself, with no event loop wait
    // before the size check.
    setter.Release();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, TimeCheckOutcome::ClockSet);
    // And the next check may set the clock again.
    setter.hold = false;
    EXPECT_EQ(CheckOnce().outcome, TimeCheckOutcome::ClockSet);
    EXPECT_EQ(setter.calls.size(), 2u);
}

TEST_F(TimeCheckSourcesTest, ACheckWhileOneRunsAddsNone) {
    LocalNtpServer& server = Ntp();
    DateSite();
    Make();
    check->check();
    // A second check() while the first runs adds nothing. After 300 ms more there is still one
    // report, one NTP request and one setter call.
    check->check();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, kWaitMs));
    QTest::qWait(300);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_EQ(setter.calls.size(), 1u);
}

}  // namespace
}  // namespace horvane::time_check_sources_tests
