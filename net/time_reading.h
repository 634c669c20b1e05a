#pragma once
// What one source of the time check found: the true time, how precisely it
// is known and whether it came authenticated, or why the source has none.
// The true time is tied to the monotonic clock, which nothing that sets the
// PC's clock moves, so a reading stays good while the check goes on.

#include <chrono>
#include <optional>
#include <string>

#include "platform/utc_instant.h"

namespace horvane {

enum class TimeSourceKind {
    TimePage,   // the page named in the settings, which shows the time of day
    Ntp,        // NTP servers
    DateSites,  // the Date headers of web sites
};

struct TimeReading {
    using Steady = std::chrono::steady_clock::time_point;

    TimeSourceKind source = TimeSourceKind::Ntp;
    UtcInstant trueTime;  // the true time at `at`
    Steady at;
    std::chrono::microseconds precision{0};  // the true time lies within ± this
    std::chrono::microseconds roundTrip{0};  // the longest of the requests it comes from
    int agreeing = 1;                        // servers or sites whose answers it joins
    bool authenticated = false;              // every answer came over HTTPS

    UtcInstant trueTimeAt(Steady when) const {
        return trueTime + std::chrono::duration_cast<std::chrono::microseconds>(when - at);
    }
};

// Why a source has no reading.
enum class NoReading {
    NoAnswer,  // nothing usable came back (or the source is not configured)
    Disagree,  // answers came, but no majority of them agrees
};

struct SourceAnswer {
    std::optional<TimeReading> reading;
    NoReading why = NoReading::NoAnswer;  // when there is no reading
    std::string reason;                   // in English, for the error output
};

}  // namespace horvane
