/*
 * Drives ConnectivityProbe against a local HTTP server, an unused port, a silent route and a
 * non-web address, and reads its verdict from the finished signal. The fixture's Probe helper
 * holds the rule each test relies on. The verdict arrives once, and only after check has returned.
 * The tests also catch Qt warnings while probes run and watch holdsNetwork, so that network
 * objects exist only while a check is in flight.
 */
#include "net/connectivity_probe.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "http/local_http_server.h"

namespace horvane {
namespace {

using namespace std::chrono_literals;
using namespace test_support;

class ConnectivityProbeTest : public ::testing::Test {
  protected:
    // The probe's single verdict, or a failed test when none or several arrive.
    bool Probe(const QUrl& site) {
        // The spy must still be empty right after check returns, which proves the verdict comes
        // later from the event loop.
        probe.check(site);
        EXPECT_EQ(finished.count(), 0) << "the verdict must not arrive before Check returns";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, kWaitMs));
        // The extra 50 ms gives a second, unwanted finished signal time to arrive before the count
        // is checked.
        QTest::qWait(50);
        EXPECT_EQ(finished.count(), 1);
        // The verdict is the first argument of the first emission, and false when none came.
        return !finished.isEmpty() && finished.first().first().toBool();
    }

    ConnectivityProbe probe;
    QSignalSpy finished{&probe, &ConnectivityProbe::finished};
};

// Qt's complaints while a probe runs: a reply ended twice shows up here.
std::vector<std::string> qtWarnings;

TEST_F(ConnectivityProbeTest, AnyHttpAnswerFromTheRootPageMeansConnectedAndEndsCleanly) {
    LocalHttpServer server;
    ASSERT_TRUE(server.Start());
    qtWarnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            qtWarnings.push_back(text.toStdString());
        });
    const Route answers[] = {Page("welcome"), Status(404), Status(500), Redirect("/elsewhere")};
    for (const Route& answer : answers) {
        SCOPED_TRACE(answer.status);
        finished.clear();
        server.SetRoute("/", answer);
        // Whatever path the probe is given, the server is expected to see a request for the root
        // page.
        EXPECT_TRUE(Probe(QUrl(server.Url("/some/page?x=1"))));
        EXPECT_EQ(server.Requests().back().path, "/");
    }
    qInstallMessageHandler(previous);
    // The streamed message is built only when the expectation fails, so front() is reached only on
    // a non-empty vector.
    EXPECT_TRUE(qtWarnings.empty()) << qtWarnings.front();
}

// An idle clock holds no network objects (and so no network threads).
TEST_F(ConnectivityProbeTest, NetworkObjectsLiveOnlyWhileAProbeRuns) {
    LocalHttpServer server;
    ASSERT_TRUE(server.Start());
    server.SetRoute("/", Status(404));
    EXPECT_FALSE(probe.holdsNetwork());
    // A second round shows the network objects are made again after being let go.
    for (int round = 0; round < 2; ++round) {
        probe.check(QUrl(server.Url("/")));
        probe.check(QUrl(server.Url("/")));
        EXPECT_TRUE(probe.holdsNetwork());
        // The spy is never cleared, so the total grows by two per round: 2 after the first, 4
        // after the second.
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 2 * (round + 1); }, kWaitMs));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !probe.holdsNetwork(); }, kWaitMs));
    }
}

TEST_F(ConnectivityProbeTest, NoAnswerMeansNotConnected) {
    // Nothing listens on the port, so the connection is refused and the verdict is false.
    EXPECT_FALSE(Probe(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(UnusedLocalPort()))));
}

TEST_F(ConnectivityProbeTest, ASilentSiteTimesOut) {
    LocalHttpServer server;
    ASSERT_TRUE(server.Start());
    server.SetRoute("/", Silent());
    // The short timeout makes the silent route fail well inside the wait.
    probe.setTimeout(300ms);
    EXPECT_FALSE(Probe(QUrl(server.Url("/"))));
}

TEST_F(ConnectivityProbeTest, AnAddressThatIsNotAWebSiteIsNotProbed) {
    // A file address still gets exactly one finished signal, carrying false.
    EXPECT_FALSE(Probe(QUrl("file:///etc/hostname")));
}

}  // namespace
}  // namespace horvane
