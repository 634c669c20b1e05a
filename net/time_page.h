#pragma once
// The public time page: the UTC time of day, eight characters "hh:mm:ss",
// begins 12 characters after the "B" of the page's first "BR". The page
// gives no date; the PC's clock supplies it.

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/time_of_day.h"
#include "platform/utc_instant.h"

namespace horvane {

// Reads the UTC time of day from the page's raw bytes. Nothing is returned
// when the page has no "BR" or the text at the expected place is not a valid
// time of day: a guess there would set the clock wrong.
std::optional<TimeOfDay> ReadUtcTimeOfDay(std::string_view page);

// The instant with UTC time of day `utc` nearest to `pcNow`, within twelve
// hours of it (later by exactly twelve hours counts, earlier does not). A PC a
// few seconds off near midnight thus keeps its date instead of losing or
// gaining a day.
UtcInstant NearestInstantAt(const TimeOfDay& utc, UtcInstant pcNow);

// The page shows whole seconds and was made somewhere during the request, so
// the true time at the answer lies in [page, page + 1 s + round trip). The
// estimate, returned, is the middle of that span.
UtcInstant TrueTimeOnPage(const TimeOfDay& pageUtc, UtcInstant pcNow,
                          std::chrono::microseconds roundTrip);

}  // namespace horvane
