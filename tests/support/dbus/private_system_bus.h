#pragma once
// A private D-Bus daemon for tests, and the fake time service on it. Starting
// the bus points DBUS_SYSTEM_BUS_ADDRESS at it, before anything in the
// process has asked for the system bus, so that no test can reach the
// machine's own time service.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace horvane::test_support {

class PrivateSystemBus {
  public:
    PrivateSystemBus() = default;
    ~PrivateSystemBus();
    PrivateSystemBus(const PrivateSystemBus&) = delete;
    PrivateSystemBus& operator=(const PrivateSystemBus&) = delete;

    // Starts the daemon and sets DBUS_SYSTEM_BUS_ADDRESS; false when it could not.
    bool Start();
    QString Address() const { return address_; }
    // True while DBUS_SYSTEM_BUS_ADDRESS names this bus and nothing else.
    bool IsTheSystemBus() const;

  private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
};

// How the fake time service answers.
struct FakeTimeServiceOptions {
    QString refusal;  // non-empty ("NAME:MESSAGE"): every SetTime and SetNTP is refused
    bool ntp = false;
    bool canNtp = true;
    bool hasCanNtp = true;  // false: the service has no CanNTP property at all
    bool ntpSynchronized = false;
    bool hangProperties = false;  // a property read is never answered
    int setTimeAnswerMs = 0;      // how long SetTime waits before it answers (a password prompt)
};

// The fake org.freedesktop.timedate1 (horvane_fake_timedate) on a private bus.
class FakeTimeService {
  public:
    FakeTimeService(const PrivateSystemBus& bus, QString program);
    ~FakeTimeService();
    FakeTimeService(const FakeTimeService&) = delete;
    FakeTimeService& operator=(const FakeTimeService&) = delete;

    // Starts the service; `refusal` non-empty ("NAME:MESSAGE") makes it refuse every call.
    bool Start(const QString& refusal = {});
    bool Start(const FakeTimeServiceOptions& options);
    void Stop();
    // The SetTime calls so far, one "usec_utc relative interactive received_usec" line each.
    QStringList Calls() const;
    // The SetNTP calls so far, one "use_ntp interactive received_usec" line each.
    QStringList NtpCalls() const;

  private:
    QStringList RecordedLines() const;

    const PrivateSystemBus& bus_;
    QString program_;
    QTemporaryDir folder_;
    QProcess service_;
};

}  // namespace horvane::test_support
