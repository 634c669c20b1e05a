// The NTP source against servers of the tests' own on loopback addresses,
// well-behaved and hostile. The PC's clock is a fake that stands still, and
// the servers' clocks are that clock, some way ahead: an answer takes no
// time at all unless a test moves the monotonic clock on.
#include "net/ntp_source.h"

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "caught_warnings.h"
#include "fake_time_source.h"
#include "ntp/local_ntp_server.h"
#include "utc_text.h"

namespace horvane::ntp_source_tests {
namespace {

using namespace std::chrono_literals;
using std::chrono::microseconds;
using test_support::CaughtWarnings;
using test_support::LocalNtpServer;
using Answer = LocalNtpServer::Answer;

// Upper bound, in milliseconds, on how long Read waits for the finished signal.
constexpr int kWaitMs = 10000;

// Members are destroyed in reverse order: the source goes first, then the servers, and the fake
// clock that both use goes last.
class NtpSourceTest : public ::testing::Test {
  protected:
    // A server on 127.0.0.1, or on `address`, its clock `ahead` of the PC's.
    LocalNtpServer& Server(microseconds ahead = 0us, Answer answer = Answer::Good,
                           const QHostAddress& address = QHostAddress::LocalHost,
                           quint16 port = 0) {
        // Each server reads the fixture's fake clock through this callback, offset by the `ahead`
        // set below. unique_ptr keeps the returned reference valid as the vector grows.
        servers.push_back(
            std::make_unique<LocalNtpServer>([this] { return clock.nowUtcInstant(); }));
        LocalNtpServer& server = *servers.back();
        // The default port 0 is passed to Start; AllServers later reads each server's actual port
        // back through Port().
        EXPECT_TRUE(server.Start(address, port)) << address.toString().toStdString();
        server.SetBehaviour({answer, ahead});
        return server;
    }

    NtpSource& Make(QList<NtpServer> names, NtpSource::Resolver resolve = {}) {
        // Replaces any earlier source; an empty resolver is passed on as given.
        source = std::make_unique<NtpSource>(clock, std::move(names), std::move(resolve));
        return *source;
    }
    QList<NtpServer> AllServers() const {
        QList<NtpServer> names;
        for (const auto& server : servers) names.append({"127.0.0.1", server->Port()});
        return names;
    }

    // One read, until it reports; nothing is reported before read() returns.
    SourceAnswer Read() {
        std::optional<SourceAnswer> answer;
        int reports = 0;
        const auto connection =
            QObject::connect(source.get(), &NtpSource::finished, [&](const SourceAnswer& a) {
                answer = a;
                ++reports;
            });
        // Connected before read() so that no report can slip past.
        source->read();
        EXPECT_FALSE(answer) << "reported before the event loop ran";
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, kWaitMs));
        // A short extra wait gives a second, unwanted finished signal time to arrive, so the count
        // below can catch it.
        QTest::qWait(20);
        EXPECT_EQ(reports, 1);
        // The lambda captures this call's locals by reference, so it must not stay connected after
        // the return.
        QObject::disconnect(connection);
        // After a timeout an empty SourceAnswer comes back, and the test fails on its checks
        // rather than on a missing value.
        return answer.value_or(SourceAnswer{});
    }

    std::string TrueTimeText(const SourceAnswer& answer) const {
        // The reading is projected to the fake steady clock's current time, so moving that clock
        // moves the true time with it.
        return answer.reading ? test_support::UtcText(answer.reading->trueTimeAt(clock.steadyNow()))
                              : "none";
    }
    std::string PcPlus(microseconds ahead) const {
        // The fake UTC clock never moves, so this is the time reported by a server that is `ahead`
        // of the PC.
        return test_support::UtcText(clock.nowUtcInstant() + ahead);
    }

    test_support::FakeTimeSource clock;
    std::vector<std::unique_ptr<LocalNtpServer>> servers;
    std::unique_ptr<NtpSource> source;
};

TEST_F(NtpSourceTest, AGoodAnswerGivesTheServersTimeAndItsPrecision) {
    LocalNtpServer& server = Server(30s + 250ms);
    Make(AllServers());
    const SourceAnswer answer = Read();
    ASSERT_TRUE(answer.reading) << answer.reason;
    EXPECT_EQ(TrueTimeText(answer), PcPlus(30s + 250ms));
    EXPECT_EQ(answer.reading->source, TimeSourceKind::Ntp);
    EXPECT_EQ(answer.reading->agreeing, 1);
    EXPECT_FALSE(answer.reading->authenticated);
    // No round trip; half the server's root delay and its root dispersion,
    // 16/65536 s each.
    EXPECT_EQ(answer.reading->precision, 122us + 244us);
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(NtpSourceTest, EveryHostileOrBrokenAnswerIsRejectedAndToldOnce) {
    struct Case {
        const char* name;
        Answer answer;
        const char* told;    // the line on the error output
        const char* reason;  // why the source has no reading
    };
    // Answers never taken as ours give "no NTP server answered"; those taken but refused give "no
    // NTP server gave a usable answer".
    const Case cases[] = {
        {"wrong origin", Answer::WrongOrigin, "does not echo our request",
         "no NTP server answered"},
        {"client mode", Answer::ClientMode, "not a server's (wrong mode)",
         "no NTP server gave a usable answer"},
        {"version 3", Answer::Version3, "not NTP version 4", "no NTP server gave a usable answer"},
        {"stratum 16", Answer::Stratum16, "not synchronised", "no NTP server gave a usable answer"},
        {"leap indicator 3", Answer::LeapAlarm, "not synchronised",
         "no NTP server gave a usable answer"},
        {"zero transmit time", Answer::ZeroTransmit, "no transmit time",
         "no NTP server gave a usable answer"},
        {"from another port", Answer::FromAnotherPort, "from another address or port",
         "no NTP server answered"},
        {"a flood of forgeries", Answer::FloodOfForgeries, "does not echo our request",
         "no NTP server answered"},
        {"silence", Answer::Silent, "did not answer within a second", "no NTP server answered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with one fresh server.
        servers.clear();
        // A year off: whatever of it got through would show.
        LocalNtpServer& server = Server(std::chrono::days{365}, c.answer);
        Make(AllServers());
        CaughtWarnings warnings;
        // Two reads a minute apart cause the server to be asked twice, yet its warning must appear
        // only once.
        for (int round = 0; round < 2; ++round) {
            const SourceAnswer answer = Read();
            EXPECT_FALSE(answer.reading);
            EXPECT_EQ(answer.why, NoReading::NoAnswer);
            EXPECT_EQ(answer.reason, c.reason);
            clock.AdvanceSteady(61s);  // past the pool's minute
        }
        EXPECT_EQ(server.Requests(), 2);
        ASSERT_EQ(warnings.Lines().size(), 1u);
        EXPECT_NE(warnings.Lines()[0].find(c.told), std::string::npos) << warnings.Lines()[0];
        EXPECT_NE(warnings.Lines()[0].find("NTP server " + server.HostAndPort().toStdString()),
                  std::string::npos)
            << warnings.Lines()[0];
    }
}

TEST_F(NtpSourceTest, AnAnswerFromAnotherAddressIsIgnored) {
    QUdpSocket probe;
    // Binding a probe shows whether the second loopback address is usable; if it is not, the test
    // is skipped.
    if (!probe.bind(QHostAddress("127.0.0.2"), 0)) GTEST_SKIP() << "no 127.0.0.2 here";
    Server(0us, Answer::FromAnotherAddress);
    Make(AllServers());
    CaughtWarnings warnings;
    const SourceAnswer answer = Read();
    EXPECT_FALSE(answer.reading);
    EXPECT_EQ(warnings.Count("from another address or port"), 1);
}

TEST_F(NtpSourceTest, AKissOfDeathRateOrDenyLeavesTheServerAloneForTheRun) {
    struct Case {
        QByteArray code;
        int laterRequests;  // after the kiss, in two more reads
    };
    // RATE, DENY and RSTR stop all later requests to the server. INIT does not, so that server is
    // asked in both later reads.
    const Case cases[] = {{"RATE", 0}, {"DENY", 0}, {"RSTR", 0}, {"INIT", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        servers.clear();
        LocalNtpServer& server = Server(0us);
        // Set after Server() so the kiss code can be given as the third behaviour field.
        server.SetBehaviour({Answer::KissOfDeath, 0us, c.code});
        Make(AllServers());
        CaughtWarnings warnings;
        EXPECT_FALSE(Read().reading);
        // Good answers afterwards do not bring a banned server back.
        server.SetBehaviour({Answer::Good, 0us});
        for (int round = 0; round < 2; ++round) {
            clock.AdvanceSteady(61s);
            Read();
        }
        EXPECT_EQ(server.Requests(), 1 + c.laterRequests);
        EXPECT_EQ(warnings.Count("kiss-o'-death " + c.code.toStdString()), 1);
    }
}

TEST_F(NtpSourceTest, AServerIsAskedAtMostOnceAMinuteAndItsAnswerStandsMeanwhile) {
    LocalNtpServer& server = Server(5s);
    Make(AllServers());
    ASSERT_TRUE(Read().reading);
    // 59 s is inside the minute, so no new request goes out and the earlier answer is reused.
    clock.AdvanceSteady(59s);
    const SourceAnswer again = Read();
    EXPECT_EQ(server.Requests(), 1);
    // The answer of a minute ago, carried on by the monotonic clock (the
    // fake PC's own clock stood still meanwhile).
    ASSERT_TRUE(again.reading);
    // The server was 5 s ahead; 59 s on the steady clock, with the UTC clock standing still, makes
    // 64 s.
    EXPECT_EQ(TrueTimeText(again), PcPlus(5s + 59s));
    // At exactly 60 s after the last request, the server is asked again.
    clock.AdvanceSteady(1s);
    EXPECT_TRUE(Read().reading);
    EXPECT_EQ(server.Requests(), 2);
}

TEST_F(NtpSourceTest, AnAnswerAfterMoreThanASecondIsRejected) {
    LocalNtpServer& server = Server(0us);
    // Moves the steady clock 1001 ms while the request is in flight, so the answer arrives past
    // its time limit.
    QObject::connect(&server, &LocalNtpServer::RequestReceived,
                     [this] { clock.AdvanceSteady(1001ms); });
    Make(AllServers());
    CaughtWarnings warnings;
    const SourceAnswer answer = Read();
    EXPECT_FALSE(answer.reading);
    // The packet was read, so this counts as an unusable answer rather than no answer.
    EXPECT_EQ(answer.reason, "no NTP server gave a usable answer");
    EXPECT_EQ(warnings.Count("took more than a second"), 1);
}

TEST_F(NtpSourceTest, TheMedianOfTheMajorityThatAgrees) {
    struct Case {
        const char* name;
        std::vector<microseconds> aheads;
        std::optional<microseconds> agreed;  // none: they disagree
        int agreeing;
    };
    const microseconds year = std::chrono::days{365};
    // With four that agree, the median of 1, 2, 3 and 4 ms is 2.5 ms. When one server is a year
    // behind, it is left out and the median of the other three is 2 ms. Two pairs 30 s apart form
    // no majority, and two servers 200 ms apart also give no reading.
    const Case cases[] = {
        {"four that agree", {30s + 1ms, 30s + 4ms, 30s + 2ms, 30s + 3ms}, 30s + 2500us, 4},
        {"one bad among four", {30s + 1ms, -year, 30s + 3ms, 30s + 2ms}, 30s + 2ms, 3},
        {"two against two", {0us, 1ms, 30s, 30s + 1ms}, std::nullopt, 0},
        {"two that disagree", {0us, 200ms}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        servers.clear();
        // All servers share the fake clock and differ only by their offsets.
        for (microseconds ahead : c.aheads) Server(ahead);
        Make(AllServers());
        const SourceAnswer answer = Read();
        if (!c.agreed) {
            EXPECT_FALSE(answer.reading);
            EXPECT_EQ(answer.why, NoReading::Disagree);
            EXPECT_EQ(answer.reason, "the NTP servers disagree");
            continue;
        }
        ASSERT_TRUE(answer.reading) << answer.reason;
        EXPECT_EQ(TrueTimeText(answer), PcPlus(*c.agreed));
        EXPECT_EQ(answer.reading->agreeing, c.agreeing);
    }
}

TEST_F(NtpSourceTest, AFloodAfterTheGoodAnswerCountsOnce) {
    // The median of 2 ms and 3 ms is 2.5 ms. The extra packets after the flooding server's good
    // answer neither add to the count nor raise a warning.
    LocalNtpServer& flooding = Server(2ms, Answer::GoodThenFlood);
    Server(3ms);
    Make(AllServers());
    CaughtWarnings warnings;
    const SourceAnswer answer = Read();
    ASSERT_TRUE(answer.reading);
    EXPECT_EQ(answer.reading->agreeing, 2);
    EXPECT_EQ(TrueTimeText(answer), PcPlus(2500us));
    EXPECT_EQ(flooding.Requests(), 1);
    EXPECT_TRUE(warnings.Lines().empty());
}

TEST_F(NtpSourceTest, UpToFourAddressesOfANameAreAsked) {
    // Six servers on one port of six loopback addresses, all under one name.
    LocalNtpServer& first = Server(1ms);
    // Every extra server shares the first one's port, so one name and port cover all six.
    QList<QHostAddress> addresses{first.Address()};
    for (int i = 2; i <= 6; ++i) {
        const QHostAddress address(QStringLiteral("127.0.0.%1").arg(i));
        QUdpSocket probe;
        // Skips where a needed loopback address cannot be bound.
        if (!probe.bind(address, 0)) GTEST_SKIP() << "no " << address.toString().toStdString();
        // Closing frees the probe before the server binds that address.
        probe.close();
        Server(1ms, Answer::Good, address, first.Port());
        addresses.append(address);
    }
    QStringList asked;
    // The resolver answers at once with all six addresses, and only the first four should be
    // asked.
    Make({{"pool.test", first.Port()}},
         [&](const QString& name, QObject*, std::function<void(const QList<QHostAddress>&)> done) {
             asked.append(name);
             done(addresses);
         });
    const SourceAnswer answer = Read();
    ASSERT_TRUE(answer.reading);
    EXPECT_EQ(answer.reading->agreeing, 4);
    EXPECT_EQ(asked, QStringList{"pool.test"});
    int serversAsked = 0;
    for (const auto& server : servers) serversAsked += server->Requests();
    EXPECT_EQ(serversAsked, 4);
    EXPECT_EQ(servers[4]->Requests() + servers[5]->Requests(), 0);
}

TEST_F(NtpSourceTest, ANameThatCannotBeResolvedIsToldOnce) {
    Make({{"no-such-server.invalid", 123}},
         [](const QString&, QObject*, std::function<void(const QList<QHostAddress>&)> done) {
             // An empty address list is how a failed lookup reaches the source.
             done({});
         });
    CaughtWarnings warnings;
    // Both reads fail without the clock moving, yet the warning is printed only once.
    for (int round = 0; round < 2; ++round) {
        const SourceAnswer answer = Read();
        EXPECT_FALSE(answer.reading);
        EXPECT_EQ(answer.reason, "no NTP server answered");
    }
    ASSERT_EQ(warnings.Lines().size(), 1u);
    // The line starts with the program name and names the server as configured.
    EXPECT_EQ(warnings.Lines()[0],
              "Horvane: NTP server no-such-server.invalid: the name could not be resolved");
}

TEST_F(NtpSourceTest, WithoutServersThereIsNothingToRead) {
    // An empty list is allowed, and the source still reports through finished with its own reason.
    Make({});
    const SourceAnswer answer = Read();
    EXPECT_FALSE(answer.reading);
    EXPECT_EQ(answer.reason, "no NTP server is configured");
}

}  // namespace
}  // namespace horvane::ntp_source_tests
