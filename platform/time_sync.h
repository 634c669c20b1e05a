#pragma once
// How the system keeps the PC's clock: its time service's automatic
// synchronisation, as the service last told it.

namespace horvane {

enum class TimeService {
    Absent,      // no system bus or no time service on it (Windows, a system without one)
    Unreadable,  // the service did not answer in time, or not as expected
    Answered,
};

struct TimeSyncStatus {
    TimeService service = TimeService::Absent;
    // As the service answered; false unless it did.
    bool ntp = false;              // automatic synchronisation is on
    bool ntpSynchronized = false;  // the clock is synchronised now

    // Synchronisation on and synchronised: the system keeps the time.
    bool systemKeepsTime() const {
        return service == TimeService::Answered && ntp && ntpSynchronized;
    }
    friend bool operator==(const TimeSyncStatus&, const TimeSyncStatus&) = default;
};

}  // namespace horvane
