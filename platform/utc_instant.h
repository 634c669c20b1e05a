#pragma once
// An instant on the UTC time line, to the microsecond: what the time check
// compares and what the PC's clock is set to.

#include <chrono>

#include "date_time.h"

namespace horvane {

using UtcInstant = std::chrono::sys_time<std::chrono::microseconds>;

// A date-time value read as UTC, to the whole second.
inline UtcInstant UtcInstantOf(DateTime utc) {
    using namespace std::chrono;
    constexpr sys_days kDateTimeEpoch = sys_days{year{1899} / December / 30};
    return UtcInstant{kDateTimeEpoch + seconds{ToSeconds(utc)}};
}

}  // namespace horvane
