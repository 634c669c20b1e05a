#include "net/downloader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <optional>

#include "http/local_http_server.h"

namespace horvane {
namespace {

using namespace std::chrono_literals;
using namespace test_support;


// The keys of reads in progress, as the downloader lists them.
QList<int> Keys(std::initializer_list<int> keys) {
    return QList<int>(keys);
}

// This process's resident memory in KiB, as the kernel counts it.
qint64 ResidentKiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

class DownloaderTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(server.Start()); }

    bool WaitForReports(qsizetype count) {
        return QTest::qWaitFor([&] { return finished.count() + failed.count() >= count; }, kWaitMs);
    }
    int KeyOf(const QSignalSpy& spy, qsizetype i) const { return spy.at(i).last().toInt(); }
    QByteArray DataOf(qsizetype i) const { return finished.at(i).at(1).toByteArray(); }

    LocalHttpServer server;
    Downloader downloader;
    QSignalSpy finished{&downloader, &Downloader::finished};
    QSignalSpy failed{&downloader, &Downloader::failed};
    QSignalSpy progress{&downloader, &Downloader::progress};
};

TEST_F(DownloaderTest, ReportsThePageUnderItsKeyAndAsksForAFreshCopy) {
    server.SetRoute("/cgi-bin/timer.pl", Page("<BR>Nov. 14, 03:48:10 UTC"));
    const QString url = server.Url("/cgi-bin/timer.pl");
    downloader.download(url, Downloader::kReadNewest, 1);
    EXPECT_EQ(downloader.pendingKeys(), Keys({1}));

    ASSERT_TRUE(WaitForReports(1));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(finished.at(0).at(0).toString(), url);
    EXPECT_EQ(DataOf(0), "<BR>Nov. 14, 03:48:10 UTC");
    EXPECT_EQ(KeyOf(finished, 0), 1);
    EXPECT_TRUE(downloader.pendingKeys().isEmpty());
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].headers.value("cache-control"), "no-cache");
}

TEST_F(DownloaderTest, TwoKeysReportInTheOrderTheyFinish) {
    server.SetRoute("/slow", Drip("slow", 30ms));
    server.SetRoute("/fast", Page("fast"));
    downloader.download(server.Url("/slow"), Downloader::kReadNewest, 1);
    downloader.download(server.Url("/fast"), Downloader::kReadNewest, 2);

    ASSERT_TRUE(WaitForReports(2));
    ASSERT_EQ(finished.count(), 2);
    EXPECT_EQ(KeyOf(finished, 0), 2);
    EXPECT_EQ(DataOf(0), "fast");
    EXPECT_EQ(KeyOf(finished, 1), 1);
    EXPECT_EQ(DataOf(1), "slow");
}

TEST_F(DownloaderTest, SameKeyAgainCancelsTheRunningReadSoOnlyTheNewOneReports) {
    server.SetRoute("/first", Drip("first", 20ms));
    server.SetRoute("/second", Page("second"));
    downloader.download(server.Url("/first"), Downloader::kReadNewest, 1);
    downloader.download(server.Url("/second"), Downloader::kReadNewest, 1);
    EXPECT_EQ(downloader.pendingKeys(), Keys({1}));

    ASSERT_TRUE(WaitForReports(1));
    QTest::qWait(300);  // longer than the first read would have taken
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(DataOf(0), "second");
}

TEST_F(DownloaderTest, KeysAreComparedExactly) {
    server.SetRoute("/one", Drip("one", 20ms));
    server.SetRoute("/eleven", Page("eleven"));
    downloader.download(server.Url("/one"), Downloader::kReadNewest, 1);
    downloader.download(server.Url("/eleven"), Downloader::kReadNewest, 11);
    EXPECT_EQ(downloader.pendingKeys(), Keys({1, 11}));

    ASSERT_TRUE(WaitForReports(2));
    ASSERT_EQ(finished.count(), 2);
    EXPECT_EQ(KeyOf(finished, 0), 11);
    EXPECT_EQ(DataOf(0), "eleven");
    EXPECT_EQ(KeyOf(finished, 1), 1);
    EXPECT_EQ(DataOf(1), "one");
}

TEST_F(DownloaderTest, AnEmptyAnswerFinishesWithEmptyData) {
    server.SetRoute("/empty", Page(""));
    server.SetRoute("/no-content", Status(204));
    for (const char* path : {"/empty", "/no-content"}) {
        SCOPED_TRACE(path);
        finished.clear();
        downloader.download(server.Url(path), Downloader::kReadNewest, 1);
        ASSERT_TRUE(WaitForReports(1));
        ASSERT_EQ(finished.count(), 1);
        EXPECT_TRUE(DataOf(0).isEmpty());
    }
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(DownloaderTest, ARefusedConnectionFails) {
    const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(UnusedLocalPort());
    downloader.download(url, Downloader::kReadNewest, 1);
    ASSERT_TRUE(WaitForReports(1));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(KeyOf(failed, 0), 1);
    EXPECT_TRUE(downloader.pendingKeys().isEmpty());
}

// What each kind of answer becomes, with a short timeout and a small body bound.
TEST_F(DownloaderTest, EachKindOfAnswerEndsInOneReport) {
    struct Case {
        const char* name;
        Route route;
        std::optional<QByteArray> data;  // nothing: failed
    };
    const QByteArray atBound(1000, 'x');
    const Case cases[] = {
        {"not found", Status(404, "no such page"), std::nullopt},
        {"server error", Status(500, "<BR>Nov. 14, 03:48:10"), std::nullopt},
        {"redirect once", Redirect("/target"), QByteArray("target")},
        {"redirect loop", Redirect("/case"), std::nullopt},
        {"never answers", Silent(), std::nullopt},
        {"slow drip past the timeout", Drip(QByteArray(100, 'x'), 20ms), std::nullopt},
        {"closed mid-body", Page("0123456789", Route::Delivery::kCloseMidBody), std::nullopt},
        {"length larger than the body", LyingLength(100, "short"), std::nullopt},
        {"length smaller than the body", LyingLength(5, "hello world"), QByteArray("hello")},
        {"chunked", Page("split into chunks", Route::Delivery::kChunked),
         QByteArray("split into chunks")},
        {"gzip", Page("unpacked text", Route::Delivery::kGzip), QByteArray("unpacked text")},
        {"body at the bound", Page(atBound), atBound},
        {"body over the bound", Page(atBound + "x"), std::nullopt},
        {"gzip expanding over the bound", Page(QByteArray(100000, 'x'), Route::Delivery::kGzip),
         std::nullopt},
    };
    downloader.setTransferTimeout(400ms);
    downloader.setMaxBodyBytes(atBound.size());
    server.SetRoute("/target", Page("target"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finished.clear();
        failed.clear();
        server.SetRoute("/case", c.route);
        const QString url = server.Url("/case");
        downloader.download(url, Downloader::kReadNewest, 1);
        ASSERT_TRUE(WaitForReports(1));
        if (c.data) {
            ASSERT_EQ(finished.count(), 1);
            EXPECT_EQ(finished.at(0).at(0).toString(), url);
            EXPECT_EQ(DataOf(0), *c.data);
        } else {
            ASSERT_EQ(failed.count(), 1);
            EXPECT_EQ(KeyOf(failed, 0), 1);
        }
        EXPECT_TRUE(downloader.pendingKeys().isEmpty());
    }
}

int ThreadCount() {
    return static_cast<int>(
        QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// The test server in a process of its own: it sends as fast as the
// downloader takes, whatever this process is busy with, and what it holds
// does not count in this process's memory.
class ServerProcess {
  public:
    ~ServerProcess() {
        process_.kill();
        process_.waitForFinished();
    }
    bool Start(const QStringList& routes) {
        QStringList arguments;
        for (const QString& route : routes) arguments << "--route" << route;
        process_.start(HORVANE_TEST_HTTP_SERVER, arguments);
        if (!process_.waitForReadyRead(kWaitMs)) return false;
        port_ = process_.readLine().trimmed().toUShort();
        return port_ != 0;
    }
    QString Url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path);
    }
    // Lines the server has logged so far: one per request, one per closed connection.
    QByteArray Log() {
        log_ += process_.readAllStandardError();
        return log_;
    }

  private:
    QProcess process_;
    quint16 port_ = 0;
    QByteArray log_;
};

// A body without end, however it is framed, fails the read once the bound is
// passed or the time is up; its connection is closed, memory stays where it
// was and the next read works.
// AddressSanitizer holds freed memory back for a while, so resident memory
// says nothing there; the plain build runs this test for the bound too.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryIsMeaningful = false;
#else
constexpr bool kResidentMemoryIsMeaningful = true;
#endif

TEST_F(DownloaderTest, ABodyWithoutEndFailsWithinBoundedMemoryAndClosesItsConnection) {
    ServerProcess endless;
    ASSERT_TRUE(endless.Start({"/plain=!endless:plain", "/chunked=!endless:chunked",
                               "/gzip=!endless:gzip", "/trickle=!trickle:20"}));
    const char* paths[] = {"/plain", "/chunked", "/gzip", "/trickle"};
    // A body without end would take in hundreds of megabytes in the time
    // allowed. The allowance is the body at the bound and the connection's
    // buffers, with room for them to be caught at their largest on a busy
    // machine (2.1 MiB was seen there).
    constexpr qint64 kAllowedGrowthKiB = 4 * Downloader::kDefaultMaxBodyBytes / 1024;
    downloader.setTransferTimeout(1500ms);
    // First reads set up, once, what every read needs: inflating, and the
    // heap for the largest body allowed. A body without end must then cost
    // no more than a page at the bound.
    const QByteArray largest(Downloader::kDefaultMaxBodyBytes, 'x');
    server.SetRoute("/largest", Page(largest));
    server.SetRoute("/page", Page("<BR>Nov. 14, 03:48:10 UTC", Route::Delivery::kGzip));
    downloader.download(server.Url("/largest"), Downloader::kReadNewest, 1);
    ASSERT_TRUE(WaitForReports(1));
    downloader.download(server.Url("/page"), Downloader::kReadNewest, 1);
    ASSERT_TRUE(WaitForReports(2));
    ASSERT_EQ(finished.count(), 2);
    EXPECT_EQ(DataOf(0), largest);
    // So does a first body without end: the network thread's socket buffers
    // grow once to their working size.
    downloader.download(endless.Url("/plain"), Downloader::kReadNewest, 1);
    ASSERT_TRUE(WaitForReports(3));
    ASSERT_EQ(failed.count(), 1);
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        finished.clear();
        failed.clear();
        const qint64 before = ResidentKiB();
        ASSERT_GT(before, 0);
        qint64 peak = before;
        downloader.download(endless.Url(path), Downloader::kReadNewest, 1);
        const bool ended = QTest::qWaitFor(
            [&] {
                peak = std::max(peak, ResidentKiB());
                // Far past the allowance: no need to wait for worse.
                return failed.count() + finished.count() > 0 ||
                       (kResidentMemoryIsMeaningful && peak - before > 32 * 1024);
            },
            kWaitMs);
        ASSERT_TRUE(ended);
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(finished.count(), 0);
        const QByteArray closed = "closed " + QByteArray(path) + "\n";
        // The server's note comes from another process: a busy machine may
        // take a while to deliver it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return endless.Log().contains(closed); }, 5000));
        // Nothing more is taken in after the failure.
        QTest::qWait(500);
        peak = std::max(peak, ResidentKiB());
        if (kResidentMemoryIsMeaningful) {
            EXPECT_LE(peak - before, kAllowedGrowthKiB) << "KiB before: " << before;
        }
        RecordProperty(std::string("growthKiB") + path, static_cast<int>(peak - before));

        downloader.download(server.Url("/page"), Downloader::kReadNewest, 1);
        ASSERT_TRUE(WaitForReports(2));
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(DataOf(0), "<BR>Nov. 14, 03:48:10 UTC");
    }
}

TEST_F(DownloaderTest, NetworkThreadRunsOnlyWhileReadsArePending) {
    server.SetRoute("/page", Page("page"));
    server.SetRoute("/slow", Drip("slow", 20ms));
    const int idle = ThreadCount();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        finished.clear();
        downloader.download(server.Url("/slow"), Downloader::kReadNewest, 1);
        downloader.download(server.Url("/page"), Downloader::kReadNewest, 2);
        EXPECT_GT(ThreadCount(), idle);
        ASSERT_TRUE(WaitForReports(2));
        ASSERT_EQ(finished.count(), 2);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ThreadCount() == idle; }, 1000));
    }
}

TEST_F(DownloaderTest, ProgressCarriesTheKeyTheTotalAndTheBytesSoFar) {
    const QByteArray body(50000, 'x');
    server.SetRoute("/big", Page(body));
    downloader.download(server.Url("/big"), Downloader::kReadNewest, 2);
    ASSERT_TRUE(WaitForReports(1));
    ASSERT_EQ(finished.count(), 1);
    ASSERT_FALSE(progress.isEmpty());
    qint32 done = 0;
    for (const QList<QVariant>& report : std::as_const(progress)) {
        EXPECT_EQ(report.at(0).toInt(), 2);
        EXPECT_EQ(report.at(1).toInt(), body.size());
        EXPECT_GE(report.at(2).toInt(), done);
        done = report.at(2).toInt();
    }
    EXPECT_EQ(done, body.size());
}

TEST_F(DownloaderTest, AReadThatCannotStartReportsBeforeDownloadReturns) {
    server.SetRoute("/page", Page("page"));
    const char* urls[] = {
        "",
        "not a url",
        "ftp://127.0.0.1/file",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "http://",
        "http://exa mple.org/",
    };
    for (const char* url : urls) {
        SCOPED_TRACE(url);
        failed.clear();
        downloader.download(QUrl(url, QUrl::StrictMode), Downloader::kReadNewest, 1);
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(KeyOf(failed, 0), 1);
        EXPECT_TRUE(downloader.pendingKeys().isEmpty());
    }
    QTest::qWait(100);
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(DownloaderTest, AFailedRestartAlsoEndsTheRunningRead) {
    server.SetRoute("/slow", Drip("slow", 20ms));
    downloader.download(server.Url("/slow"), Downloader::kReadNewest, 1);
    downloader.download(QUrl("ftp://127.0.0.1/file"), Downloader::kReadNewest, 1);
    ASSERT_EQ(failed.count(), 1);
    QTest::qWait(300);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(failed.count(), 1);
}

TEST_F(DownloaderTest, AFinishedHandlerCanStartTheNextReadUnderTheSameKey) {
    server.SetRoute("/first", Page("first"));
    server.SetRoute("/second", Drip("second", 20ms));
    QObject::connect(&downloader, &Downloader::finished, [&](QString, QByteArray data, int key) {
        if (data == "first")
            downloader.download(server.Url("/second"), Downloader::kReadNewest, key);
    });
    downloader.download(server.Url("/first"), Downloader::kReadNewest, 1);
    ASSERT_TRUE(WaitForReports(1));
    // The second read is running, so its key must still be pending.
    EXPECT_EQ(downloader.pendingKeys(), Keys({1}));
    ASSERT_TRUE(WaitForReports(2));
    ASSERT_EQ(finished.count(), 2);
    EXPECT_EQ(DataOf(1), "second");
    EXPECT_TRUE(downloader.pendingKeys().isEmpty());
}

TEST_F(DownloaderTest, ADownloaderDestroyedMidReadStaysSilent) {
    server.SetRoute("/silent", Silent());
    auto doomed = std::make_unique<Downloader>();
    QSignalSpy reports(doomed.get(), &Downloader::failed);
    doomed->download(server.Url("/silent"), Downloader::kReadNewest, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.Requests().empty(); }, kWaitMs));
    doomed.reset();
    QTest::qWait(100);
    EXPECT_EQ(reports.count(), 0);
}

}  // namespace
}  // namespace horvane
