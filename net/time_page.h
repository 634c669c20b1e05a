#pragma once
// The public time page: the UTC time of day, eight characters "hh:mm:ss",
// begins 12 characters after the "B" of the page's first "BR".

#include <optional>
#include <string_view>

#include "platform/date_time.h"

namespace horvane {

// Reads the UTC time of day from the page's raw bytes. Nothing is returned
// when the page has no "BR" or the text at the expected place is not a valid
// time of day: a guess there would set the clock wrong.
std::optional<TimeOfDay> ReadUtcTimeOfDay(std::string_view page);

// Local time of day from UTC, `UTCBias` being the minutes to add to local time
// to obtain UTC. Only the time of day is kept; it wraps around midnight.
TimeOfDay ToLocalTimeOfDay(const TimeOfDay& utc, int UTCBias);

}  // namespace horvane
