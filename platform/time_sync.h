#pragma once
// How the system keeps the PC's clock (its time service's automatic
// synchronisation), and what a time check does about a clock it found right
// or off. The program never switches the synchronisation off to set the
// clock itself.

#include <string>
#include <string_view>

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
    bool canNtp = false;           // the system has a way to synchronise
    bool ntpSynchronized = false;  // the clock is synchronised now

    // Synchronisation on and synchronised: the system keeps the time.
    bool systemKeepsTime() const {
        return service == TimeService::Answered && ntp && ntpSynchronized;
    }
    friend bool operator==(const TimeSyncStatus&, const TimeSyncStatus&) = default;
};

enum class TimeCheckAction {
    Right,              // the clock agrees with the time page
    RightKeptBySystem,  // it agrees, and the system keeps it
    SetClock,           // set the clock as always: the system does not keep it
    Refuse,             // leave the clock alone and say why (the reason)
};

struct TimeCheckDecision {
    TimeCheckAction action = TimeCheckAction::Right;
    std::string reason;  // for Refuse

    friend bool operator==(const TimeCheckDecision&, const TimeCheckDecision&) = default;
};

inline constexpr std::string_view kNotSynchronisedReason =
    "automatic time synchronisation is on but not synchronised";
inline constexpr std::string_view kKeptButDiffersReason =
    "automatic time synchronisation keeps the clock, and the time page differs from it";

// What the check does after comparing the time page with the PC's clock.
// While synchronisation is on the service refuses to set the time, so the
// check never asks it; off, or without a readable service, it sets the clock
// as it always has.
TimeCheckDecision DecideTimeCheck(bool clockIsOff, const TimeSyncStatus& sync);

}  // namespace horvane
