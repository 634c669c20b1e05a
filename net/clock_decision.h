#pragma once
// Where the time check's findings become an action on the PC's clock. It
// is decided here alone: which time the check goes by, and whether the
// clock is left alone as right, set, or left alone with the reason why.
//
// The clock is set only from a time that is authenticated or configured by
// the user: NTP answers travel unprotected, so NTP's time must be confirmed
// by the Date headers of web sites (over HTTPS unless the user named plain
// HTTP sites) within one second plus their round trip. Where no NTP server
// answers at all, the Date headers, refined below the second, are the time
// on their own. The time page, when the settings name one, is the one
// source of its check, as it always was.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "net/time_reading.h"
#include "platform/time_sync.h"

namespace horvane {

// How the Date sites stood to the NTP servers' time.
enum class Confirmation {
    NotNeeded,     // the time is the time page's or the Date sites' own
    Confirmed,     // they agree with it
    Unconfirmed,   // none answered
    Contradicted,  // they disagree with it
};

// Why a check found no time.
enum class NoTime {
    NoAnswer,            // nothing usable came back
    NtpServersDisagree,  // no majority of the NTP servers agrees
    DateSitesDisagree,   // no NTP server answered, and no majority of the Date sites agrees
};

// The time a check goes by, or why it has none.
struct TimeFinding {
    TimeSourceKind asked = TimeSourceKind::Ntp;  // the time page, or NTP with the Date sites
    std::optional<TimeReading> reading;
    Confirmation confirmation = Confirmation::NotNeeded;
    bool confirmationAuthenticated = false;  // the Date sites of the confirmation came over HTTPS
    NoTime why = NoTime::NoAnswer;           // without a reading
    std::string reason;                      // without a reading, or contradicted
};

// A time page and a Date header show whole seconds. The Date sites' time
// must agree with the NTP servers' within that plus their round trip.
inline constexpr std::chrono::seconds kWholeSecond{1};
// The most a precise time may differ from the PC's clock, beyond its own
// precision, for the clock to count as right: a smaller step is not worth
// the time service's password prompt.
inline constexpr std::chrono::milliseconds kRightWithin{100};
// The longest round trip of a time page whose answer may set the clock: the
// estimate is then at most about a second and a half from the truth.
inline constexpr std::chrono::seconds kLongestTimePageRoundTrip{2};

inline constexpr std::string_view kTooImpreciseReason =
    "the time page took more than 2 s to answer, too long to tell the time precisely enough to "
    "set the clock";
inline constexpr std::string_view kNotSynchronisedReason =
    "automatic time synchronisation is on but not synchronised";
inline constexpr std::string_view kKeptButDiffersReason =
    "automatic time synchronisation keeps the clock, and the time found differs from it";
inline constexpr std::string_view kChangePendingReason =
    "an earlier change of the clock still waits for the time service's answer";
inline constexpr std::string_view kSourcesDisagreeReason =
    "the NTP servers and the Date sites disagree";
inline constexpr std::string_view kUnconfirmedReason =
    "no Date site confirmed the NTP servers' time";

// The time of a check that asked the NTP servers and then the Date sites.
TimeFinding FindTime(const SourceAnswer& ntp, const SourceAnswer& date);
// The time of a check that asked the time page.
TimeFinding FindTimeOnPage(const SourceAnswer& page);

enum class ClockAction {
    LeaveRight,  // the clock agrees with the time found
    Set,         // set the clock to the time found
    LeaveOff,    // the clock is off or no time was found; leave it (the reason says why)
};

struct ClockDecision {
    ClockAction action = ClockAction::LeaveOff;
    std::string reason;  // for LeaveOff

    friend bool operator==(const ClockDecision&, const ClockDecision&) = default;
};

// What to do about a PC whose clock is `pcMinusTrue` from the time found.
// While the system's automatic synchronisation is on, the time service
// refuses to set the time, so the clock is never set then; nor while an
// earlier change still waits for an answer (a password prompt may be open).
ClockDecision DecideClock(const TimeFinding& finding, std::chrono::microseconds pcMinusTrue,
                          const TimeSyncStatus& sync, bool changePending);

}  // namespace horvane
