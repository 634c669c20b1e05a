#pragma once
// The PC's own clock. On Linux the system's time service
// (org.freedesktop.timedate1 on the system bus, found through
// DBUS_SYSTEM_BUS_ADDRESS when that is set) sets it, so a desktop user needs
// no special right: the service may ask for a password. Only when the service
// refuses, and the process already holds CAP_SYS_TIME, does the program set
// the clock itself. On Windows SetLocalTime sets it, which needs the
// "Change the system time" privilege.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "clock_setter.h"

#ifdef _WIN32
struct _SYSTEMTIME;
#else
#include <QDBusConnection>
#include <QObject>
#endif

namespace horvane {

class SystemClockSetter final : public ClockSetter {
  public:
#ifndef _WIN32
    // Setting the clock without the time service. Tests replace it, so that
    // no test can change the machine's clock even when it runs as root.
    struct DirectSetting {
        std::function<bool()> permitted;                            // holds CAP_SYS_TIME
        std::function<bool(UtcInstant, std::string* error)> apply;  // clock_settime
    };
    // The bus the time service is asked on, when it is asked: the system bus.
    // Tests give a connection to a private daemon of their own, so that no
    // test can reach the machine's time service, whatever the environment.
    using ServiceBus = std::function<QDBusConnection()>;
    SystemClockSetter();
    SystemClockSetter(ServiceBus serviceBus, DirectSetting direct);
#endif

#ifdef _WIN32
    // Sets the local time (SetLocalTime): 0 when set, else the system's error
    // code. Tests replace it, so that no test can reach the real one.
    using LocalTimeSetting = std::function<unsigned long(const _SYSTEMTIME& local)>;
    SystemClockSetter();
    explicit SystemClockSetter(LocalTimeSetting setLocalTime);
#endif

    void changeClockTo(UtcInstant instant, Outcome outcome) override;

#ifdef _WIN32
  private:
    LocalTimeSetting setLocalTime_;
#else
  private:
    void serviceRefused(UtcInstant instant, std::chrono::steady_clock::time_point asked,
                        const std::string& reason, const Outcome& outcome);

    ServiceBus serviceBus_;
    DirectSetting direct_;
    QObject calls_;  // parent of the service calls still waiting for an answer
#endif
};

#ifndef _WIN32
// Whether the "CapEff:" line of a /proc/<pid>/status text grants CAP_SYS_TIME.
bool StatusGrantsClockSetting(std::string_view procStatus);
#endif

}  // namespace horvane
