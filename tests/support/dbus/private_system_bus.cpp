/*
 * Runs a dbus-daemon from a configuration written into a temporary folder, points
 * DBUS_SYSTEM_BUS_ADDRESS at the address it prints, and runs the fake time service as a child
 * process on that bus. The fake starts only while the environment still names this bus, and it
 * counts as started once it prints ready. The fake appends every call to a file in its own folder,
 * which the readers split by prefix into SetTime and SetNTP lines.
 */
#include "private_system_bus.h"

#include <QFile>
#include <cstdlib>

namespace horvane::test_support {

namespace {

constexpr int kStartMs = 10000;
// SetNTP lines carry this prefix, trailing space included; SetTime lines start with a number, so
// the prefix alone tells them apart.
constexpr QStringView kNtpCall = u"SetNTP ";

// Anyone on this bus may own any name and call anything: it holds only the test's fakes.
QByteArray BusConfiguration(const QString& socket) {
    return R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <listen>unix:path=)" +
           socket.toUtf8() + R"(</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
}

// A child that is not running is left alone; otherwise it is terminated, then killed, with each
// wait capped at three seconds.
void End(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

}  // namespace

PrivateSystemBus::~PrivateSystemBus() {
    End(daemon_);
}

bool PrivateSystemBus::Start() {
    if (!folder_.isValid()) return false;
    const QString configFile = folder_.filePath("bus.conf");
    QFile config(configFile);
    if (!config.open(QIODevice::WriteOnly) ||
        config.write(BusConfiguration(folder_.filePath("bus"))) < 0) {
        return false;
    }
    config.close();
    // --print-address=1 writes the bus address to standard output, where it is read below as the
    // first line.
    daemon_.start("dbus-daemon",
                  {"--nofork", "--nopidfile", "--print-address=1", "--config-file=" + configFile});
    if (!daemon_.waitForStarted(kStartMs)) return false;
    while (!daemon_.canReadLine()) {
        if (!daemon_.waitForReadyRead(kStartMs)) return false;
    }
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    // Only a socket inside this folder is accepted, so the environment is never pointed at another
    // bus.
    if (!address_.startsWith("unix:path=" + folder_.path())) return false;
    return setenv("DBUS_SYSTEM_BUS_ADDRESS", address_.toUtf8().constData(), 1) == 0;
}

bool PrivateSystemBus::IsTheSystemBus() const {
    // An empty address means Start never got this far, so an empty environment variable cannot
    // match.
    return !address_.isEmpty() && qgetenv("DBUS_SYSTEM_BUS_ADDRESS") == address_.toUtf8();
}

FakeTimeService::FakeTimeService(const PrivateSystemBus& bus, QString program)
    : bus_(bus), program_(std::move(program)) {}

FakeTimeService::~FakeTimeService() {
    Stop();
}

bool FakeTimeService::Start(const QString& refusal) {
    return Start(FakeTimeServiceOptions{refusal});
}

bool FakeTimeService::Start(const FakeTimeServiceOptions& options) {
    if (!folder_.isValid() || !bus_.IsTheSystemBus()) return false;
    auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    QStringList arguments{"--bus",
                          bus_.Address(),
                          "--record",
                          folder_.filePath("calls"),
                          "--ntp",
                          flag(options.ntp),
                          "--can-ntp",
                          options.hasCanNtp ? flag(options.canNtp) : QStringLiteral("absent"),
                          "--ntp-synchronized",
                          flag(options.ntpSynchronized)};
    if (!options.refusal.isEmpty()) arguments << "--refuse" << options.refusal;
    if (options.hangProperties) arguments << "--hang-properties";
    if (options.setTimeAnswerMs > 0) {
        arguments << "--answer-after" << QString::number(options.setTimeAnswerMs);
    }
    service_.start(program_, arguments);
    if (!service_.waitForStarted(kStartMs)) return false;
    while (!service_.canReadLine()) {
        if (!service_.waitForReadyRead(kStartMs)) return false;
    }
    // The fake prints ready only after owning its name; any other first line means failure.
    return service_.readLine().trimmed() == "ready";
}

void FakeTimeService::Stop() {
    End(service_);
}

QStringList FakeTimeService::Calls() const {
    QStringList setTime;
    for (const QString& line : RecordedLines()) {
        if (!line.startsWith(kNtpCall)) setTime << line;
    }
    return setTime;
}

QStringList FakeTimeService::NtpCalls() const {
    QStringList setNtp;
    for (const QString& line : RecordedLines()) {
        // The prefix is cut off: "SetNTP false true 123" becomes "false true 123".
        if (line.startsWith(kNtpCall)) setNtp << line.mid(kNtpCall.size());
    }
    return setNtp;
}

QStringList FakeTimeService::RecordedLines() const {
    QFile record(folder_.filePath("calls"));
    // Before the first call there is no file, which reads as no calls; SkipEmptyParts drops the
    // empty part after the last newline.
    if (!record.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace horvane::test_support
