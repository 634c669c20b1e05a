// The Date sites as a source: local HTTPS servers with a certificate of the
// tests' own authority, which only the source under test is told to trust,
// and plain HTTP servers. Their Date headers show the real clock, some way
// off; the source times its requests on the real monotonic clock.
#include "net/date_source.h"

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "caught_warnings.h"
#include "fake_time_source.h"
#include "http/local_http_server.h"
#include "http/test_certificates.h"
#include "utc_text.h"

namespace horvane::date_source_tests {
namespace {

using namespace std::chrono_literals;
using std::chrono::abs;
using std::chrono::microseconds;
using std::chrono::milliseconds;
using test_support::CaughtWarnings;
using test_support::LocalHttpServer;
using Mode = DateSource::Mode;

// Reads go to real TLS servers, so the wait is generous for a loaded machine.
constexpr int kWaitMs = 20000;

UtcInstant RealNow() {
    // Cut to microseconds to match the resolution of UtcInstant.
    return std::chrono::time_point_cast<microseconds>(std::chrono::system_clock::now());
}

// The test certificates are made once for the whole suite. If they cannot be made, each test skips
// with the stored reason instead of failing.
class DateSourceTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        certificates_ = std::make_unique<test_support::TestCertificates>();
        if (!certificates_->Make()) {
            skip_ = "no test certificates: " + certificates_->error().toStdString();
        }
    }
    static void TearDownTestSuite() { certificates_.reset(); }

    void SetUp() override {
        if (!skip_.empty()) GTEST_SKIP() << skip_;
        clock.Run();
    }

    // A site on its own server whose Date shows the real clock `ahead`
    // (or the route given), over HTTPS unless `plain`.
    QUrl Site(test_support::Route route, bool plain = false) {
        // Each site has its own server, kept in the fixture so it lives as long as the test does.
        servers.push_back(std::make_unique<LocalHttpServer>());
        LocalHttpServer& server = *servers.back();
        // EXPECT rather than ASSERT, because this helper returns a value.
        EXPECT_TRUE(plain ? server.Start() : server.StartTls(certificates_->ServerTls()));
        server.SetRoute("/", std::move(route));
        return QUrl(server.Url("/"));
    }
    // The default route answers with a Date header running `ahead` of the real clock.
    QUrl Site(milliseconds ahead = 0ms) { return Site(test_support::DatePage(ahead)); }

    DateSource& Make(QList<QUrl> sites) {
        // Each call replaces the previous source. The test authority goes only to this source, so
        // its trust reaches no other code.
        source = std::make_unique<DateSource>(clock, std::move(sites), certificates_->Authority());
        return *source;
    }

    // Returns the single report of one read, and a default SourceAnswer if none arrives within the
    // wait.
    SourceAnswer Read(Mode mode) {
        std::optional<SourceAnswer> answer;
        int reports = 0;
        const auto connection =
            QObject::connect(source.get(), &DateSource::finished, [&](const SourceAnswer& a) {
                answer = a;
                ++reports;
            });
        source->read(mode);
        // A report delivered inside read itself would already have filled `answer` here.
        EXPECT_FALSE(answer) << "reported before the event loop ran";
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, kWaitMs));
        // The extra 20 ms lets a duplicate report show up in the count.
        QTest::qWait(20);
        EXPECT_EQ(reports, 1);
        // The lambda captures locals by reference, so it must be disconnected before they go out
        // of scope.
        QObject::disconnect(connection);
        return answer.value_or(SourceAnswer{});
    }

    // How far the reading is from the real clock, now.
    microseconds Error(const TimeReading& reading) const {
        // The real clock is read first, then the reading's estimate for the current monotonic time
        // is subtracted from it.
        const UtcInstant real = RealNow();
        return reading.trueTimeAt(clock.steadyNow()) - real;
    }

    // Shared by every test in the suite, made in SetUpTestSuite and freed in TearDownTestSuite.
    static inline std::unique_ptr<test_support::TestCertificates> certificates_;
    static inline std::string skip_;
    test_support::FakeTimeSource clock;
    std::vector<std::unique_ptr<LocalHttpServer>> servers;
    std::unique_ptr<DateSource> source;
};

TEST_F(DateSourceTest, OneAnswerOverHttpsConfirmsToASecondAndTheRoundTrip) {
    const QUrl site = Site();
    Make({site});
    const SourceAnswer answer = Read(Mode::Confirm);
    ASSERT_TRUE(answer.reading) << answer.reason;
    EXPECT_EQ(answer.reading->source, TimeSourceKind::DateSites);
    EXPECT_TRUE(answer.reading->authenticated);
    EXPECT_EQ(answer.reading->agreeing, 1);
    // Half of a second plus the round trip (each end taken to the microsecond).
    EXPECT_LE(abs(answer.reading->precision - (500ms + answer.reading->roundTrip / 2)), 1us);
    EXPECT_LE(abs(Error(*answer.reading)), answer.reading->precision + 1ms);
    ASSERT_EQ(servers[0]->Requests().size(), 1u);
    // One HEAD request, asked not to be served from a cache, is all a confirm needs.
    EXPECT_EQ(servers[0]->Requests()[0].method, "HEAD");
    EXPECT_EQ(servers[0]->Requests()[0].headers.value("cache-control"), "no-cache");
}

TEST_F(DateSourceTest, RequestsAcrossTheSecondRefineTheDateBelowTheSecond) {
    Make({Site()});
    const SourceAnswer answer = Read(Mode::Refine);
    ASSERT_TRUE(answer.reading) << answer.reason;
    // Bounded by the round trips on this machine, whatever its load.
    EXPECT_LT(answer.reading->precision, 250ms);
    // A refine makes more than two requests, but never more than kMostRequests.
    EXPECT_GT(servers[0]->Requests().size(), 2u);
    EXPECT_LE(servers[0]->Requests().size(), std::size_t{DateSource::kMostRequests});
    // The true time lies within the precision the reading gives.
    EXPECT_LE(abs(Error(*answer.reading)), answer.reading->precision + 1ms)
        << "precision " << answer.reading->precision.count() << " us";
}

TEST_F(DateSourceTest, AMissingMalformedOrUntrustedDateIsNoReadingAndToldOnce) {
    struct Case {
        const char* name;
        test_support::Route route;
        QSslConfiguration tls;
        const char* told;
    };
    // Every bad case gives the same reason to the caller, and only the warning names the specific
    // fault.
    const Case cases[] = {
        {"no Date header", test_support::Page("<html>no date</html>"), certificates_->ServerTls(),
         "its answer has no Date header"},
        {"a malformed Date", test_support::DateText("Tomorrow, 25:00 GMT"),
         certificates_->ServerTls(), "its Date header is not a date"},
        {"a Date of another form", test_support::DateText("2026-03-05T12:00:00Z"),
         certificates_->ServerTls(), "its Date header is not a date"},
        {"a certificate no authority it trusts signed", test_support::DatePage(),
         certificates_->UntrustedServerTls(), "it could not be asked"},
        {"a certificate for another host", test_support::DatePage(),
         certificates_->OtherHostServerTls(), "it could not be asked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroys the previous case's server before a new one starts.
        servers.clear();
        servers.push_back(std::make_unique<LocalHttpServer>());
        LocalHttpServer& server = *servers.back();
        ASSERT_TRUE(server.StartTls(c.tls));
        server.SetRoute("/", c.route);
        Make({QUrl(server.Url("/"))});
        CaughtWarnings warnings;
        // Two reads but only one expected warning: a site's fault is told once, not on every read.
        for (int round = 0; round < 2; ++round) {
            const SourceAnswer answer = Read(Mode::Refine);
            EXPECT_FALSE(answer.reading);
            EXPECT_EQ(answer.reason, "no Date site answered with a date");
        }
        ASSERT_EQ(warnings.Lines().size(), 1u);
        EXPECT_NE(warnings.Lines()[0].find("Date site " + server.Url("/").toStdString()),
                  std::string::npos)
            << warnings.Lines()[0];
        EXPECT_NE(warnings.Lines()[0].find(c.told), std::string::npos) << warnings.Lines()[0];
    }
}

// A PC whose clock is far off sees the site's certificate as not yet valid
// (or expired): its Date is what puts that right, so only that is let pass.
TEST_F(DateSourceTest, ACertificateOutsideItsPeriodOfValidityStillServes) {
    const QSslConfiguration future = certificates_->FutureServerTls();
    // A null configuration means the future-dated certificate could not be made, so the test
    // skips.
    if (future.isNull()) GTEST_SKIP() << "no libfaketime to make a certificate of tomorrow";
    servers.push_back(std::make_unique<LocalHttpServer>());
    ASSERT_TRUE(servers.back()->StartTls(future));
    servers.back()->SetRoute("/", test_support::DatePage());
    Make({QUrl(servers.back()->Url("/"))});
    const SourceAnswer answer = Read(Mode::Confirm);
    ASSERT_TRUE(answer.reading) << answer.reason;
    EXPECT_TRUE(answer.reading->authenticated);
}

TEST_F(DateSourceTest, ASiteADayOffIsOutvotedAndTwoThatDisagreeGiveNoReading) {
    // The site a day behind is the odd one out, and the other two agree within 300 ms.
    Make({Site(), Site(-24h), Site(300ms)});
    const SourceAnswer majority = Read(Mode::Confirm);
    ASSERT_TRUE(majority.reading) << majority.reason;
    EXPECT_EQ(majority.reading->agreeing, 2);
    EXPECT_LT(abs(Error(*majority.reading)), 1500ms);

    servers.clear();
    // With only two sites that differ by a day there is no majority, so no reading comes back.
    Make({Site(), Site(-24h)});
    const SourceAnswer split = Read(Mode::Confirm);
    EXPECT_FALSE(split.reading);
    EXPECT_EQ(split.why, NoReading::Disagree);
    EXPECT_EQ(split.reason, "the Date sites disagree");
}

TEST_F(DateSourceTest, APlainHttpSiteIsAskedButNotAuthenticated) {
    Make({Site(test_support::DatePage(), true)});
    const SourceAnswer answer = Read(Mode::Confirm);
    ASSERT_TRUE(answer.reading) << answer.reason;
    EXPECT_FALSE(answer.reading->authenticated);

    servers.clear();
    Make({Site(), Site(test_support::DatePage(), true)});
    const SourceAnswer mixed = Read(Mode::Confirm);
    ASSERT_TRUE(mixed.reading) << mixed.reason;
    EXPECT_EQ(mixed.reading->agreeing, 2);
    // One plain HTTP site among the agreeing ones makes the whole reading unauthenticated.
    EXPECT_FALSE(mixed.reading->authenticated);
}

TEST_F(DateSourceTest, AnyStatusCarriesTheDateAndRedirectsAreNotFollowed) {
    // Port 9 on the loopback address is not served by these tests, so following this redirect
    // would fail. Two agreeing sites therefore show it was not followed.
    test_support::Route moved = test_support::Redirect("https://127.0.0.1:9/elsewhere");
    // Gives the redirect and 404 routes a Date header showing the real clock.
    moved.dateAhead = 0ms;
    test_support::Route missing = test_support::Status(404);
    missing.dateAhead = 0ms;
    Make({Site(moved), Site(missing)});
    const SourceAnswer answer = Read(Mode::Confirm);
    ASSERT_TRUE(answer.reading) << answer.reason;
    EXPECT_EQ(answer.reading->agreeing, 2);
}

TEST_F(DateSourceTest, WithoutSitesThereIsNothingToRead) {
    // With an empty site list the read still reports once, with its own reason.
    Make({});
    const SourceAnswer answer = Read(Mode::Confirm);
    EXPECT_FALSE(answer.reading);
    EXPECT_EQ(answer.reason, "no Date site is configured");
}

}  // namespace
}  // namespace horvane::date_source_tests
