#include "net/connectivity_probe.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "http/local_http_server.h"

namespace horvane {
namespace {

using namespace std::chrono_literals;
using namespace test_support;

constexpr int kWaitMs = 5000;

class ConnectivityProbeTest : public ::testing::Test {
  protected:
    // The probe's single verdict, or a failed test when none or several arrive.
    bool Probe(const QUrl& site) {
        probe.Check(site);
        EXPECT_EQ(finished.count(), 0) << "the verdict must not arrive before Check returns";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, kWaitMs));
        QTest::qWait(50);
        EXPECT_EQ(finished.count(), 1);
        return !finished.isEmpty() && finished.first().first().toBool();
    }

    ConnectivityProbe probe;
    QSignalSpy finished{&probe, &ConnectivityProbe::Finished};
};

TEST_F(ConnectivityProbeTest, AnyHttpAnswerFromTheRootPageMeansConnected) {
    LocalHttpServer server;
    ASSERT_TRUE(server.Start());
    const Route answers[] = {Page("welcome"), Status(404), Status(500), Redirect("/elsewhere")};
    for (const Route& answer : answers) {
        SCOPED_TRACE(answer.status);
        finished.clear();
        server.SetRoute("/", answer);
        EXPECT_TRUE(Probe(QUrl(server.Url("/some/page?x=1"))));
        EXPECT_EQ(server.Requests().back().path, "/");
    }
}

TEST_F(ConnectivityProbeTest, NoAnswerMeansNotConnected) {
    EXPECT_FALSE(Probe(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(UnusedLocalPort()))));
}

TEST_F(ConnectivityProbeTest, ASilentSiteTimesOut) {
    LocalHttpServer server;
    ASSERT_TRUE(server.Start());
    server.SetRoute("/", Silent());
    probe.SetTimeout(300ms);
    EXPECT_FALSE(Probe(QUrl(server.Url("/"))));
}

TEST_F(ConnectivityProbeTest, AnAddressThatIsNotAWebSiteIsNotProbed) {
    EXPECT_FALSE(Probe(QUrl("file:///etc/hostname")));
}

}  // namespace
}  // namespace horvane
