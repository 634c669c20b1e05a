// Reading the system's synchronisation from a fake time service on a private
// D-Bus daemon. DBUS_SYSTEM_BUS_ADDRESS points at that daemon before
// anything asks for the system bus, and every test checks it still does: no
// test reaches the machine's time service.
#include "platform/time_sync_status.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

#include "dbus/private_system_bus_test.h"

namespace horvane {
namespace {

using test_support::FakeTimeService;
using test_support::FakeTimeServiceOptions;

constexpr int kWaitMs = 10000;

class TimeSyncReaderTest : public test_support::PrivateSystemBusTest {
  protected:
    // One read, answered from the event loop, never before read() returns.
    static std::optional<TimeSyncStatus> Read(TimeSyncReader& reader) {
        std::optional<TimeSyncStatus> status;
        int answers = 0;
        const auto connection =
            QObject::connect(&reader, &TimeSyncReader::answered, [&](const TimeSyncStatus& s) {
                status = s;
                ++answers;
            });
        reader.read();
        EXPECT_FALSE(status) << "answered before the event loop ran";
        EXPECT_TRUE(QTest::qWaitFor([&] { return status.has_value(); }, kWaitMs));
        QTest::qWait(50);  // no second answer follows
        EXPECT_EQ(answers, 1);
        QObject::disconnect(connection);
        return status;
    }

    FakeTimeService service{*bus_, HORVANE_FAKE_TIMEDATE};
};

TEST_F(TimeSyncReaderTest, ReadsNtpAndNtpSynchronizedWhateverCanNtpSays) {
    struct Case {
        bool ntp;
        bool synchronized;
        bool hasCanNtp;
        bool canNtp;
    };
    const Case cases[] = {{true, true, true, true},    {true, false, true, true},
                          {false, false, true, true},  {false, false, true, false},
                          // A service without CanNTP is read by the two that decide.
                          {true, true, false, false},  {false, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ntp << c.synchronized << c.hasCanNtp << c.canNtp);
        service.Stop();
        FakeTimeServiceOptions options;
        options.ntp = c.ntp;
        options.canNtp = c.canNtp;
        options.hasCanNtp = c.hasCanNtp;
        options.ntpSynchronized = c.synchronized;
        ASSERT_TRUE(service.Start(options));
        TimeSyncReader reader;
        const auto status = Read(reader);
        const TimeSyncStatus expected{TimeService::Answered, c.ntp, c.synchronized};
        EXPECT_EQ(status, expected);
        EXPECT_EQ(reader.last(), expected);
    }
    // Reading changes nothing on the service.
    EXPECT_TRUE(service.Calls().isEmpty());
    EXPECT_TRUE(service.NtpCalls().isEmpty());
}

TEST_F(TimeSyncReaderTest, NoServiceIsAStateOfItsOwn) {
    service.Stop();
    TimeSyncReader reader;
    EXPECT_EQ(reader.last().service, TimeService::Absent);
    const auto status = Read(reader);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->service, TimeService::Absent);
    EXPECT_FALSE(status->ntp);
}

TEST_F(TimeSyncReaderTest, AHangingReadNeverBlocksAndEndsUnreadable) {
    FakeTimeServiceOptions options;
    options.ntp = true;
    options.ntpSynchronized = true;
    options.hangProperties = true;
    ASSERT_TRUE(service.Start(options));

    TimeSyncReader reader;
    std::optional<TimeSyncStatus> status;
    QObject::connect(&reader, &TimeSyncReader::answered,
                     [&](const TimeSyncStatus& s) { status = s; });
    // The event loop keeps turning while the service does not answer.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(100);
    QElapsedTimer waited;
    waited.start();
    reader.read();
    reader.read();  // a second read while one is under way adds none
    EXPECT_FALSE(status);
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.has_value(); }, kWaitMs));
    EXPECT_EQ(status->service, TimeService::Unreadable);
    EXPECT_FALSE(status->systemKeepsTime());
    // The answer came by the D-Bus timeout, and the loop ran all along.
    EXPECT_GE(waited.elapsed(), TimeSyncReader::kMaxWait.count() - 100);
    EXPECT_GE(ticks, 10);
}

TEST_F(TimeSyncReaderTest, TheFakeRecordsSetNtp) {
    // The fake's record, which the time check's tests rely on to show that
    // the synchronisation is never switched off. (Its record of clock
    // settings is shown by the clock setter's own tests.)
    ASSERT_TRUE(service.Start(FakeTimeServiceOptions{}));
    QDBusConnection bus = PrivateConnection();
    ASSERT_TRUE(bus.isConnected());
    const QString name = "org.freedesktop.timedate1";
    QDBusMessage setNtp =
        QDBusMessage::createMethodCall(name, "/org/freedesktop/timedate1", name, "SetNTP");
    setNtp << false << true;
    EXPECT_EQ(bus.call(setNtp, QDBus::Block, kWaitMs).type(), QDBusMessage::ReplyMessage);
    ASSERT_EQ(service.NtpCalls().size(), 1);
    EXPECT_TRUE(service.NtpCalls()[0].startsWith("false true "))
        << service.NtpCalls()[0].toStdString();
    EXPECT_TRUE(service.Calls().empty());
}

}  // namespace
}  // namespace horvane
