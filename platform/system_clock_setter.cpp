/*
 * Sets the system clock to a UTC instant and reports success, or failure with a reason, through
 * the `Outcome` callback. On Windows the instant becomes FILETIME ticks, then a UTC SYSTEMTIME,
 * then local time in the active time zone, and goes to the setter injected through the second
 * constructor. On Linux an asynchronous `SetTime` call goes to the time service on the bus that
 * `serviceBus_` yields. When there is no bus or the call is refused, `serviceRefused` sets
 * CLOCK_REALTIME directly, but only if `direct_` reports the right to do so.
 */
#include "system_clock_setter.h"

#include <utility>

#include "platform/printable_text.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <linux/capability.h>

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>

#include "platform/timedate_service.h"
#endif

namespace horvane {

#ifdef _WIN32

namespace {

// 0 means the clock was set, as `changeClockTo` expects; any other value is the system's error
// code.
unsigned long SetLocalTimeOrError(const SYSTEMTIME& local) {
    return SetLocalTime(&local) ? 0 : GetLastError();
}

}  // namespace

SystemClockSetter::SystemClockSetter() : SystemClockSetter(SetLocalTimeOrError) {}

SystemClockSetter::SystemClockSetter(LocalTimeSetting setLocalTime)
    : setLocalTime_(std::move(setLocalTime)) {}

void SystemClockSetter::changeClockTo(UtcInstant instant, Outcome outcome) {
    using namespace std::chrono;
    // FILETIME counts 100 ns steps from 1601-01-01 UTC.
    constexpr sys_days kFileTimeEpoch = sys_days{year{1601} / January / 1};
    // For example, an instant one second after 1601-01-01 gives 10,000,000 ticks.
    const auto ticks =
        duration_cast<duration<long long, std::ratio<1, 10000000>>>(instant - kFileTimeEpoch);
    ULARGE_INTEGER value;
    value.QuadPart = static_cast<ULONGLONG>(ticks.count());
    // FILETIME holds the 64-bit count as two 32-bit halves, low first.
    const FILETIME fileTime{value.LowPart, value.HighPart};
    SYSTEMTIME utc;
    SYSTEMTIME local;
    // With a null zone argument the conversion uses the currently active time zone.
    if (!FileTimeToSystemTime(&fileTime, &utc) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) {
        outcome(false, "the instant has no local time, error " + std::to_string(GetLastError()));
        return;
    }
    const unsigned long error = setLocalTime_(local);
    if (error == 0) {
        outcome(true, {});
        return;
    }
    outcome(false, "SetLocalTime failed, error " + std::to_string(error));
}

#else

namespace {

// Long enough for the user to answer a password prompt.
constexpr int kCallTimeoutMs = 120000;

// A status file that cannot be opened counts as lacking the right, so no direct setting is tried.
bool ProcessHoldsClockRight() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = status.readAll();
    return StatusGrantsClockSetting(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

bool SetRealtimeClock(UtcInstant instant, std::string* error) {
    using namespace std::chrono;
    const auto sinceEpoch = instant.time_since_epoch();
    // `floor` keeps the nanosecond part non-negative before 1970: -0.5 s becomes tv_sec -1 and
    // tv_nsec 500000000.
    const auto whole = floor<seconds>(sinceEpoch);
    const timespec value{static_cast<std::time_t>(whole.count()),
                         static_cast<long>(duration_cast<nanoseconds>(sinceEpoch - whole).count())};
    if (clock_settime(CLOCK_REALTIME, &value) == 0) return true;
    *error = std::string("clock_settime: ") + std::strerror(errno);
    return false;
}

}  // namespace

// Looks for "CapEff:" only after a line end, then parses the effective capability mask as
// hexadecimal. For example, "CapEff:\t0000000002000000" has only bit 25 set, which is
// CAP_SYS_TIME.
bool StatusGrantsClockSetting(std::string_view procStatus) {
    constexpr std::string_view kField = "\nCapEff:";
    const std::size_t field = procStatus.find(kField);
    if (field == std::string_view::npos) return false;
    std::string_view rest = procStatus.substr(field + kField.size());
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    unsigned long long mask = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), mask, 16);
    // Parsing fails on no hex digits, and on a mask too large for 64 bits (out of range); both
    // count as lacking the right.
    if (error != std::errc() || end == rest.data()) return false;
    return (mask >> CAP_SYS_TIME) & 1U;
}

SystemClockSetter::SystemClockSetter()
    : SystemClockSetter(QDBusConnection::systemBus,
                        DirectSetting{ProcessHoldsClockRight, SetRealtimeClock}) {}

SystemClockSetter::SystemClockSetter(ServiceBus serviceBus, DirectSetting direct)
    : serviceBus_(std::move(serviceBus)), direct_(std::move(direct)) {}

void SystemClockSetter::changeClockTo(UtcInstant instant, Outcome outcome) {
    // Taken before the bus is even fetched, so the time later added covers every delay from this
    // moment.
    const auto asked = std::chrono::steady_clock::now();
    QDBusConnection bus = serviceBus_();
    if (!bus.isConnected()) {
        serviceRefused(
            instant, asked,
            "no system bus: " + EscapeControlCharacters(bus.lastError().message().toStdString()),
            outcome);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        timedate_service::kName, timedate_service::kPath, timedate_service::kName, "SetTime");
    // usec_utc, relative = false, interactive = true: the desktop may ask for a
    // password. The service itself allows for the time its answer took.
    call << qlonglong{instant.time_since_epoch().count()} << false << true;
    // Parented to `calls_`, the watcher is destroyed with the setter if no answer ever comes; the
    // lambda's context is `calls_` too, so it cannot run after that.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs), &calls_);
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, &calls_,
        [this, instant, asked, outcome = std::move(outcome)](QDBusPendingCallWatcher* answered) {
            answered->deleteLater();
            const QDBusPendingReply<> reply = *answered;
            if (reply.isError()) {
                // The service's words go to the error output: no terminal escapes.
                serviceRefused(instant, asked,
                               EscapeControlCharacters(reply.error().name().toStdString() + ": " +
                                                       reply.error().message().toStdString()),
                               outcome);
            } else {
                outcome(true, {});
            }
        });
}

void SystemClockSetter::serviceRefused(UtcInstant instant,
                                       std::chrono::steady_clock::time_point asked,
                                       const std::string& reason, const Outcome& outcome) {
    // Permission is checked only after a refusal, so a process lacking the right still gets the
    // service's reason in its message.
    if (!direct_.permitted()) {
        outcome(false, "the time service refused (" + reason +
                           ") and the program may not set the clock itself");
        return;
    }
    // A refusal can come after a long password prompt: the true time has moved on since.
    const auto waited = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - asked);
    std::string error;
    if (direct_.apply(instant + waited, &error)) {
        outcome(true, {});
        return;
    }
    outcome(false, "the time service refused (" + reason + "); " + error);
}

#endif

}  // namespace horvane
